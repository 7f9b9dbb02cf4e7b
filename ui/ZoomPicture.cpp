/*
 * Draws the picture where the PictureBox settings place it, then scales that rectangle about its
 * own centre by the slider's percentage, so zooming enlarges from the middle and not from the
 * top-left corner. The slider is a child kept in the bottom-right corner on every resize, and each
 * change of its value repaints the widget.
 */
#include "ZoomPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

namespace ui {

namespace {

constexpr int SliderWidth = 140;
constexpr int SliderHeight = 22;
constexpr int Margin = 6;

} // namespace

ZoomPicture::ZoomPicture(QWidget* parent) : PictureBox(parent), m_slider(new QSlider(this))
{
    m_slider->setObjectName(QStringLiteral("zoom"));
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setRange(100, 400);
    m_slider->setFocusPolicy(Qt::NoFocus);
    m_slider->setCursor(Qt::ArrowCursor);
    setProportional(true);
    setCenter(true);
    connect(m_slider, &QSlider::valueChanged, this, qOverload<>(&QWidget::update));
}

int ZoomPicture::zoom() const
{
    return m_slider->value();
}

void ZoomPicture::setZoom(int percent)
{
    m_slider->setValue(percent);
}

void ZoomPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent())
        p.fillRect(rect(), palette().color(backgroundRole()));
    if (picture().isNull())
        return;
    QRect target = placement(picture().size(), rect(), stretch(), proportional(), center());
    const QPoint middle = target.center();
    // Integer arithmetic: a 200 × 100 target at zoom 150 becomes 300 × 150, and moveCenter puts it
    // back on the old centre so it overflows each edge equally.
    target.setSize(target.size() * zoom() / 100);
    target.moveCenter(middle);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture());
}

void ZoomPicture::resizeEvent(QResizeEvent* event)
{
    PictureBox::resizeEvent(event);
    m_slider->setGeometry(width() - SliderWidth - Margin, height() - SliderHeight - Margin,
                          SliderWidth, SliderHeight);
}

void ZoomPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    PictureBox::mouseReleaseEvent(event);
}

} // namespace ui
