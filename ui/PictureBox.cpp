/*
 * Each setter stores its flag and schedules a repaint. paintEvent fills the background unless the
 * control is transparent, then draws the picture into the rectangle that placement computes from
 * the picture's size and the widget's rectangle.
 */
#include "PictureBox.h"

#include <QPainter>

namespace ui {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
    emit pictureChanged();
}

void PictureBox::setStretch(bool on)
{
    m_stretch = on;
    update();
}

void PictureBox::setProportional(bool on)
{
    m_proportional = on;
    update();
}

void PictureBox::setCenter(bool on)
{
    m_center = on;
    update();
}

void PictureBox::setTransparent(bool on)
{
    m_transparent = on;
    setAttribute(Qt::WA_TranslucentBackground, on);
    update();
}

QRect PictureBox::placement(QSize size, const QRect& area, bool stretch, bool proportional,
                            bool center)
{
    const bool tooBig = size.width() > area.width() || size.height() > area.height();
    // Stretch without proportion fills the whole area. With proportion, the picture is scaled with
    // its aspect ratio kept when stretching or when it is larger than the area, so a small picture
    // is only enlarged when stretch is on. For example, 400×200 in a 100×100 area with proportion
    // gives 100×50.
    if (stretch && !proportional)
        size = area.size();
    else if (proportional && (stretch || tooBig))
        size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(area.topLeft(), size);
    // Without center the picture stays at the area's top left, including after scaling.
    if (center)
        target.moveCenter(area.center());
    return target;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_transparent)
        p.fillRect(rect(), palette().color(backgroundRole()));
    if (m_picture.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(placement(m_picture.size(), rect(), m_stretch, m_proportional, m_center),
                m_picture);
}

} // namespace ui
