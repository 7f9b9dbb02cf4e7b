#pragma once

#include <QImage>
#include <QWidget>

namespace ui {
class PictureBox;
class Ticker;
} // namespace ui

/// The bottom panel `Panel5`: the news line `kayanyazi` (40 pixels) and, above it, the
/// picture ticker `RealTimeMarquee1` of the bottom banner, hidden until a banner arrives,
/// with the hidden holder `Image3` of that banner's picture, which the picture ticker draws
/// as its one item.
class TickerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TickerPanel(QWidget* parent = nullptr);

    /// Height of the news line, and of the panel while there is no bottom banner.
    static constexpr int NewsHeight = 40;
    /// A bottom banner of fewer bytes than this is no picture.
    static constexpr int SmallestBanner = 11;

    /// The news line anew: switched off, emptied, given `text` as one HTML item unless it is
    /// blank, switched on again.
    void KayanYaziGoster(const QString& text);
    /// Shows a Windows bitmap as the bottom banner above the news line, the panel growing by
    /// the picture's height. False (nothing changed) for a too short or undecodable picture.
    bool AltBannerGoster(const QByteArray& bitmap);
    /// The server has no bottom banner: the panel is the news line alone.
    void AltBannerYok();

private:
    /// Copies the banner's picture into the bitmap the picture ticker paints for its item.
    void RealTimeMarquee1DrawItem(int item, QImage& bitmap) const;

    ui::Ticker* kayanyazi;
    ui::Ticker* RealTimeMarquee1;
    ui::PictureBox* Image3;
};
