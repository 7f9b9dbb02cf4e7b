/*
 * Builds GridColumn values for the screens' column lists, setting only a few fields and leaving
 * the rest at their defaults. icon and durum build on col and centred, so each result keeps the
 * fields set by the steps before it.
 */
#include "GridColumns.h"

#include "UiPictures.h"

namespace ui {

GridColumn col(const QString& field, const QString& caption, int weight, bool visible,
               bool offered)
{
    // The weight is stored in Tag, the field the weighted-width rule reads.
    return GridColumn{.fieldName = field,
                      .caption = caption,
                      .Tag = weight,
                      .visible = visible,
                      .offered = offered};
}

GridColumn bare(const QString& field, int weight, bool offered)
{
    // Without a caption, headerText falls back to the field name. The column always starts hidden.
    return col(field, QString(), weight, false, offered);
}

GridColumn centred(GridColumn c)
{
    // Only the cell alignment changes, since headerAlignment is already centred by default.
    c.alignment = Qt::AlignCenter;
    return c;
}

GridColumn icon(GridColumn c, const QHash<int, int>& indexes, const QHash<int, QString>& captions)
{
    c.kind = CellKind::Icon;
    c.imageIndexes = indexes;
    c.valueCaptions = captions;
    return centred(c);
}

GridColumn durum(int weight)
{
    return icon(col(QStringLiteral("DURUM"), QStringLiteral("Durum"), weight, true),
                UiPictures::durumIndexes(), UiPictures::durumCaptions());
}

} // namespace ui
