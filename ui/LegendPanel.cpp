/*
 * Builds a fixed-height strip with a bold 11-pixel font. It holds a caption, then for each status
 * code an icon and its text. Each icon comes from the grid image list through the table that maps
 * status codes to image indexes, scaled to 20 pixels. A final stretch keeps the entries packed at
 * the left.
 */
#include "LegendPanel.h"

#include "UiPictures.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ui {

namespace {

/// Status codes in legend order, with their texts.
const QList<QPair<int, QString>> Entries{
    {1, QStringLiteral(" Stok mevcut  ")},  {2, QStringLiteral(" Telefon Açınız  ")},
    {3, QStringLiteral(" Yolda  ")},        {5, QStringLiteral(" Tedarik Sürecinde ")},
    {4, QStringLiteral(" Özel Sipariş  ")}, {0, QStringLiteral(" Yok  ")},
};

} // namespace

LegendPanel::LegendPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel3"));
    // Without this attribute a plain QWidget subclass does not paint a style-sheet background,
    // such as one set for Panel3.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(27);
    QFont legendFont(QStringLiteral("MS Sans Serif"));
    legendFont.setPixelSize(11);
    legendFont.setBold(true);
    setFont(legendFont);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(67, 76, 88));
    setPalette(palette);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("Durum Açıklaması:    "), this));
    const ImageList icons = UiPictures::gridImages();
    const QHash<int, int> indexes = UiPictures::durumIndexes();
    for (const auto& [code, text] : Entries) {
        auto* icon = new QLabel(this);
        // A code missing from the index table maps to image 0, the default that QHash::value
        // returns.
        icon->setPixmap(icons.at(indexes.value(code))
                            .scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        layout->addWidget(icon);
        layout->addWidget(new QLabel(text, this));
    }
    layout->addStretch();
}

} // namespace ui
