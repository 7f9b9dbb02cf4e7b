/*
 * Builds the bottom panel from two tickers stacked in a vertical layout: the news line and, above
 * it, a picture ticker for the bottom banner. The banner's picture is kept in a hidden picture
 * box, and the picture ticker's single owner-drawn item copies that picture each time it is drawn.
 * The panel's fixed height is the news line's height alone, or that plus the banner's height while
 * a banner is shown.
 */
#include "TickerPanel.h"

#include "PictureBox.h"
#include "Ticker.h"

#include <QVBoxLayout>
#include <algorithm>

using namespace ui;

namespace {

/// A ticker with the panel's settings: Arial 24 pixels, items 5 pixels apart, off.
Ticker* ticker(QWidget* parent)
{
    auto* t = new Ticker(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    t->setFont(font);
    t->setItemSpacing(5);
    return t;
}

/// Blank for the news line: nothing but blanks and control characters.
bool bos(const QString& text)
{
    // Code points 0 to 32 count as blank, so "\t \r\n" is blank while a non-breaking space (160)
    // is not.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

} // namespace

TickerPanel::TickerPanel(QWidget* parent)
    : QWidget(parent), kayanyazi(ticker(this)), RealTimeMarquee1(ticker(this)),
      Image3(new PictureBox(this))
{
    setObjectName(QStringLiteral("Panel5"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(NewsHeight);
    kayanyazi->setObjectName(QStringLiteral("kayanyazi"));
    kayanyazi->setFixedHeight(NewsHeight);
    RealTimeMarquee1->setObjectName(QStringLiteral("RealTimeMarquee1"));
    // The banner ticker takes no height and stays hidden until `AltBannerGoster` gives it the
    // picture's height.
    RealTimeMarquee1->setFixedHeight(0);
    RealTimeMarquee1->hide();
    RealTimeMarquee1->setDrawItem(
        [this](int item, QImage& bitmap) { RealTimeMarquee1DrawItem(item, bitmap); });
    RealTimeMarquee1->addItem({.style = TickerItem::Style::OwnerDraw});
    Image3->setObjectName(QStringLiteral("Image3"));
    // `Image3` is never put in the layout; it only holds the picture.
    Image3->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(RealTimeMarquee1, 1);
    layout->addWidget(kayanyazi);
}

void TickerPanel::KayanYaziGoster(const QString& text)
{
    // The ticker is stopped while its items change and started again afterwards.
    kayanyazi->setActive(false);
    kayanyazi->clearItems();
    // The whole line is one item: its markup is rendered, its leading blanks kept.
    if (!bos(text))
        kayanyazi->addItem({.text = text, .style = TickerItem::Style::Html});
    kayanyazi->setActive(true);
}

bool TickerPanel::AltBannerGoster(const QByteArray& bitmap)
{
    // The size is checked before any decoding is tried.
    if (bitmap.size() < SmallestBanner)
        return false;
    const QImage picture = QImage::fromData(bitmap, "BMP");
    if (picture.isNull())
        return false;
    Image3->setPicture(picture);
    RealTimeMarquee1->setFixedHeight(picture.height());
    // For a picture 60 pixels high the banner ticker gets 60 and the panel 60 + 40 = 100.
    setFixedHeight(picture.height() + NewsHeight);
    RealTimeMarquee1->show();
    RealTimeMarquee1->setActive(true);
    return true;
}

void TickerPanel::AltBannerYok()
{
    // Only the panel's height is reset to the news line's height.
    setFixedHeight(NewsHeight);
}

void TickerPanel::RealTimeMarquee1DrawItem(int, QImage& bitmap) const
{
    bitmap = Image3->picture();
}
