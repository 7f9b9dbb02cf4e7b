/*
 * Builds the cell styles the grids paint with: a set of named shared styles, a whole look per skin
 * name, and the choice of style for one row between selection, alternating and content styles.
 * shared() assembles its set from named(), and skin() falls back to shared(true) for every name
 * but one.
 */
#include "GridStyleSet.h"

namespace ui {

namespace {

QFont headerFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

CellStyle cell(QColor background, QColor text = Qt::black, std::optional<QFont> font = {})
{
    CellStyle style;
    style.background = background;
    style.text = text;
    style.font = std::move(font);
    return style;
}

} // namespace

// Selection wins only when its style is set. Otherwise positions 1, 3, 5… use odd and 0, 2, 4… use
// even, and an unset alternate falls back to content. For example, position 3, not selected, with
// odd unset, gives content.
const CellStyle& GridStyleSet::rowStyle(int position, bool selected) const
{
    if (selected && selection.isSet())
        return selection;
    const CellStyle& alternate = position % 2 == 1 ? odd : even;
    return alternate.isSet() ? alternate : content;
}

CellStyle GridStyleSet::named(const QString& name)
{
    if (name == QLatin1String("cxStyle1"))
        return cell(QColor(239, 239, 239));
    if (name == QLatin1String("cxStyle2"))
        return cell(Qt::white);
    if (name == QLatin1String("cxStyle3"))
        return cell(QColor(61, 65, 74), Qt::white, headerFont());
    if (name == QLatin1String("cxStyle4"))
        return cell(QColor(210, 240, 249));
    if (name == QLatin1String("cxStyle5"))
        return cell(QColor(66, 66, 66), Qt::white);
    return {};
}

GridStyleSet GridStyleSet::shared(bool whiteOdd)
{
    GridStyleSet s;
    s.content = named(QStringLiteral("cxStyle1"));
    (whiteOdd ? s.odd : s.even) = named(QStringLiteral("cxStyle2"));
    s.header = named(QStringLiteral("cxStyle3"));
    s.selection = named(QStringLiteral("cxStyle4"));
    s.indicator = named(QStringLiteral("cxStyle5"));
    return s;
}

GridStyleSet GridStyleSet::skin(const QString& name)
{
    // Any other name gives the shared set with the styled alternate on the odd rows.
    if (name != QLatin1String("VS2010"))
        return shared(true);
    QFont header(QStringLiteral("Tahoma"));
    header.setPixelSize(12);
    header.setBold(true);
    GridStyleSet s;
    // Even is left unset here, so even rows use this content style and odd rows use their own.
    s.content = cell(Qt::white);
    s.odd = cell(QColor(241, 245, 251));
    s.header = cell(QColor(214, 222, 236), QColor(30, 42, 66), header);
    s.selection = cell(QColor(255, 232, 166));
    s.indicator = cell(QColor(188, 199, 216), QColor(30, 42, 66));
    return s;
}

} // namespace ui
