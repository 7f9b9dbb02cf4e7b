#pragma once

#include "PictureBox.h"

class QSlider;

namespace ui {

/// A picture box fitting its picture into its area, with a zoom slider at its bottom edge
/// that enlarges the picture around the centre (100 to 400 %), and a click signal. The
/// slider takes no keyboard focus, so the window's keys stay with the window.
class ZoomPicture : public PictureBox
{
    Q_OBJECT

public:
    explicit ZoomPicture(QWidget* parent = nullptr);

    int zoom() const;
    void setZoom(int percent);
    QSlider* zoomSlider() const { return m_slider; }

signals:
    /// The left mouse button was released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSlider* m_slider;
};

} // namespace ui
