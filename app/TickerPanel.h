#pragma once

#include <QWidget>

namespace ui {
class PictureBox;
class Ticker;
} // namespace ui

/// The bottom panel `Panel5`: the news line `kayanyazi` (40 pixels) and, above it, the
/// picture ticker of the bottom banner, hidden until a banner arrives, with the hidden
/// holder of that banner's picture.
class TickerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TickerPanel(QWidget* parent = nullptr);

    /// Height of the news line, and of the panel while there is no bottom banner.
    static constexpr int NewsHeight = 40;

private:
    ui::Ticker* kayanyazi;
    ui::Ticker* RealTimeMarquee1;
    ui::PictureBox* Image3;
};
