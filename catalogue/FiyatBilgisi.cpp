/*
 * Builds the stacked price summary of a stock row and paints it into one grid cell. The row
 * overload of Metin reads four numeric fields and passes them to the four-value Metin. That
 * function joins one "caption: amount\r\n" line per price and skips the campaign line unless its
 * price is above zero. The draw handler fills the row style and splits that text back into lines.
 * It then shrinks the font until the widest line fits or the size floor is reached, and draws each
 * amount whole with its caption shortened to the room left.
 */
#include "FiyatBilgisi.h"

#include "CustomDrawCell.h"
#include "DisplayFormat.h"
#include "RowValues.h"

#include <QFontInfo>
#include <QPainter>
#include <algorithm>

using namespace remote;
using namespace ui;

namespace {

/// The price summary's letters shrink down to this size before its captions are shortened.
constexpr int MinimumPixelSize = 10;

QString tutar(double value)
{
    return DisplayFormat::format(QStringLiteral("#,###,##0.00"), value);
}

QString satir(const QString& baslik, double value)
{
    return baslik + tutar(value) + QStringLiteral("\r\n");
}

} // namespace

QString FiyatBilgisi::Metin(double liste, double kampanya, double net, double kdvDahil)
{
    QString text = satir(QStringLiteral("Liste Fiyatı: "), liste);
    if (kampanya > 0)
        text += satir(QStringLiteral("Kampanyalı Fiyat: "), kampanya);
    return text + satir(QStringLiteral("NetFiyat: "), net) +
           satir(QStringLiteral("KDV li Fiyat: "), kdvDahil);
}

QString FiyatBilgisi::Metin(const RowValues& row)
{
    return Metin(row.number(QStringLiteral("LISTEFIYAT1")),
                 row.number(QStringLiteral("KAMPFIYAT")), row.number(QStringLiteral("NETFIYAT")),
                 row.number(QStringLiteral("KDVDAHIL")));
}

void FiyatBilgisi::cxGrid1DBTableView1FiyatBilgisiCustomDrawCell(CustomDrawCell& cell)
{
    const CellStyle& style = cell.styles->rowStyle(cell.position, cell.selected);
    if (style.isSet())
        cell.painter->fillRect(cell.rect, style.background);
    QStringList lines = Metin(cell.row).split(QStringLiteral("\r\n"));
    // Splitting on "\r\n" leaves an empty string after the last break, so dropping it keeps
    // exactly one entry per drawn line.
    lines.removeLast(); // every line ends in a break
    const QRect area = cell.rect.adjusted(10, 2, -10, -2);
    // Each line is its caption and its amount; the amount is drawn whole, right-aligned,
    // and the caption gives way (smaller letters first, then an ellipsis).
    QFont font = cell.painter->font();
    auto widest = [&](const QFontMetrics& m) {
        int w = 0;
        for (const QString& line : lines)
            w = std::max(w, m.horizontalAdvance(line));
        return w;
    };
    // Each pass measures at the current size and steps down by one pixel only when the text is too
    // wide. For example, a 14 px font is tried at 14, 13, 12 and 11, and may end at 10. The loop
    // never sets a size below MinimumPixelSize, even when the text still does not fit.
    for (int px = QFontInfo(font).pixelSize(); px > MinimumPixelSize; --px) {
        if (widest(QFontMetrics(font)) <= area.width())
            break;
        font.setPixelSize(px - 1);
    }
    cell.painter->setFont(font);
    const QFontMetrics m(font);
    const int lineHeight = m.height();
    // Centres the block vertically; the clamp to 0 makes a block taller than the area start at its
    // top rather than above it.
    int y = area.top() + std::max(0, (area.height() - lineHeight * int(lines.size())) / 2);
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        // The amount is everything after the first ": ", and the caption keeps that ": " at its
        // end.
        const QString amount = line.mid(colon + 2);
        const QRect row(area.left(), y, area.width(), lineHeight);
        cell.painter->drawText(row, Qt::AlignRight | Qt::AlignVCenter, amount);
        // The caption box ends where the right-aligned amount begins, so the caption is elided in
        // the middle to that width and never overlaps the amount.
        const int room = area.width() - m.horizontalAdvance(amount);
        cell.painter->drawText(QRect(area.left(), y, std::max(0, room), lineHeight),
                               Qt::AlignRight | Qt::AlignVCenter,
                               m.elidedText(line.left(colon + 2), Qt::ElideMiddle, room));
        y += lineHeight;
    }
    cell.done = true;
}
