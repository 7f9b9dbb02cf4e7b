/*
 * Paints each grid cell after asking the GridProxy what kind of row holds it. Data rows take a
 * CellStyle from the paint options. A column's custom-draw callback may paint them; otherwise they
 * are drawn by their GridColumn's kind. Group headers and footers use fixed colours and a bold
 * font. Grid lines are drawn last, on the right and bottom edges only, so neighbouring cells share
 * single lines. sizeHint measures with the same fonts and padding that painting uses. drawFitted
 * and linesThatFit are static and need only a painter and a rectangle.
 */
#include "GridCellDelegate.h"

#include "DataSetModel.h"
#include "GridPaintOptions.h"
#include "GridProxy.h"
#include "GridRole.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace ui {

namespace {

// Horizontal inset of content inside a cell. sizeHint adds it to both sides.
constexpr int padding = 4;

QFont fontOf(const CellStyle& style, const QFont& fallback)
{
    return style.font.value_or(fallback);
}

QColor groupBackground()
{
    return QColor(220, 224, 231);
}

} // namespace

GridCellDelegate::GridCellDelegate(const GridProxy* proxy, const GridPaintOptions* options,
                                   QObject* parent)
    : QStyledItemDelegate(parent), m_proxy(proxy), m_options(options)
{
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    // Whatever the row painters set (font, pen, clip, render hints) is undone before the next
    // cell.
    painter->save();
    switch (m_proxy->rowKind(index.row())) {
    case GridProxy::RowKind::GroupHeader:
        paintGroupHeader(painter, option, index);
        break;
    case GridProxy::RowKind::GroupFooter:
        paintGroupFooter(painter, option, index);
        break;
    case GridProxy::RowKind::Data:
        paintDataCell(painter, option, index);
        break;
    }
    painter->restore();
    // Grid lines come after the restore, so the clip set by paintText cannot cut them off.
    paintGridLines(painter, option.rect);
}

void GridCellDelegate::paintDataCell(QPainter* p, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // rowStyle picks the row's style with selection taken into account. An unset style falls back
    // to the palette's Base and Text colours.
    const CellStyle& style = m_options->styles.rowStyle(index.row(), selected);
    p->fillRect(option.rect,
                style.isSet() ? style.background : option.palette.color(QPalette::Base));
    // The callback paints over the filled background. When it reports done, the rest is skipped,
    // including the focus rectangle.
    if (paintCustom(p, option, index, style))
        return;
    p->setFont(fontOf(style, option.font));
    p->setPen(style.isSet() ? style.text : option.palette.color(QPalette::Text));
    const QRect inner = option.rect.adjusted(padding, 1, -padding, -1);
    const GridColumn& column = m_proxy->dataModel()->column(index.column());
    switch (column.kind) {
    case CellKind::Text:
        // Text wraps only when the column allows it and the model's showsFigures is false for that
        // column.
        paintText(p, inner, index,
                  column.wordWrap && !m_proxy->dataModel()->showsFigures(index.column()));
        break;
    case CellKind::Memo:
        paintText(p, inner, index, true);
        break;
    case CellKind::CheckBox:
        paintCheck(p, option, index);
        break;
    case CellKind::Icon:
    case CellKind::Picture:
        paintPicture(p, inner, index);
        break;
    case CellKind::Custom:
        break;
    }
    if (m_options->focusRect && (option.state & QStyle::State_HasFocus)) {
        p->setPen(QPen(style.text, 1, Qt::DotLine));
        p->drawRect(option.rect.adjusted(1, 1, -2, -2));
    }
}

bool GridCellDelegate::paintCustom(QPainter* p, const QStyleOptionViewItem& option,
                                   const QModelIndex& index, const CellStyle& style) const
{
    // A column with no entry, or with an empty callback, gets the built-in painting.
    const auto callback = m_options->customDraw.constFind(index.column());
    if (callback == m_options->customDraw.cend() || !callback.value())
        return false;
    CustomDrawCell cell;
    cell.painter = p;
    cell.rect = option.rect;
    // The row values come from the data set row that sourceRow maps the proxy row to, while
    // position keeps the proxy row.
    cell.row = RowValues(m_proxy->dataModel()->dataSet(), m_proxy->sourceRow(index.row()));
    cell.selected = option.state & QStyle::State_Selected;
    cell.position = index.row();
    cell.styles = &m_options->styles;
    cell.style = style;
    cell.font = fontOf(style, option.font);
    // Anything the callback changes on the painter is undone before the grid carries on.
    p->save();
    p->setFont(cell.font);
    p->setPen(style.text);
    callback.value()(cell);
    p->restore();
    // The callback's value of cell.done decides whether built-in painting still follows.
    return cell.done;
}

void GridCellDelegate::paintText(QPainter* p, const QRect& rect, const QModelIndex& index,
                                 bool wrap) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    // Clipping to the padded rectangle keeps long text out of neighbouring cells.
    p->setClipRect(rect);
    drawFitted(p, rect, alignment, text, wrap);
}

QString GridCellDelegate::linesThatFit(const QPainter* p, const QRect& rect, const QString& text)
{
    // Wrapped as the cell wraps it; the last line that fits ends in an ellipsis, rather than
    // the first and last lines being cut in half.
    const QFontMetrics metrics = p->fontMetrics();
    // Counts the lines the height holds, at least one: a 40-pixel rectangle with 15-pixel line
    // spacing gives 2.
    const int room = std::max(1, rect.height() / metrics.lineSpacing());
    QTextLayout layout(text, p->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        // On the last line that fits, all text from that line on is collapsed to one line and
        // elided. With room for 2, the first line is kept whole and the second ends in an
        // ellipsis, whatever followed.
        if (lines.size() + 1 == room) {
            lines << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight,
                                        rect.width());
            break;
        }
        // Trimming drops the spaces left at wrap points.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(u'\n');
}

void GridCellDelegate::drawFitted(QPainter* p, const QRect& rect, Qt::Alignment alignment,
                                  const QString& text, bool wrap)
{
    const QFontMetrics metrics = p->fontMetrics();
    if (wrap) {
        // Measured with word wrap. A result wider than the rectangle means some word cannot be
        // broken to fit.
        const QRect needed = metrics.boundingRect(rect, int(alignment) | Qt::TextWordWrap, text);
        if (needed.width() <= rect.width()) {
            if (needed.height() <= rect.height())
                p->drawText(rect, int(alignment) | Qt::TextWordWrap, text);
            else
                p->drawText(rect, int(alignment), linesThatFit(p, rect, text));
            return;
        }
    }
    // A word wider than the cell: one line ending in an ellipsis rather than cut letters.
    const QString line =
        metrics.elidedText(QString(text).replace(u'\n', u' '), Qt::ElideRight, rect.width());
    p->drawText(rect, int(alignment) | Qt::TextSingleLine, line);
}

void GridCellDelegate::paintCheck(QPainter* p, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const QWidget* widget = option.widget;
    // The view's own style is used when there is a widget, so the indicator matches the view.
    // Otherwise the application style is used.
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem box = option;
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    box.rect = QRect(0, 0, side, side);
    box.rect.moveCenter(option.rect.center());
    // The indicator copy drops focus. paintDataCell draws the cell's focus rectangle itself.
    box.state &= ~QStyle::State_HasFocus;
    const auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    // Checked maps to On and Unchecked to Off. Any other state maps to NoChange, the greyed
    // indicator.
    box.state |= state == Qt::Checked     ? QStyle::State_On
                 : state == Qt::Unchecked ? QStyle::State_Off
                                          : QStyle::State_NoChange;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, p, widget);
}

void GridCellDelegate::paintPicture(QPainter* p, const QRect& rect, const QModelIndex& index) const
{
    const QVariant picture = index.data(Qt::DecorationRole);
    // The decoration may be a QPixmap or a QImage. Anything else yields a null image, and nothing
    // is drawn.
    QImage image = picture.typeId() == QMetaType::QPixmap ? picture.value<QPixmap>().toImage()
                                                          : picture.value<QImage>();
    if (image.isNull())
        return;
    QSize size = image.size();
    // Only an image larger than the rectangle shrinks, keeping its aspect ratio. A 200×100 image
    // in a 50×40 rectangle becomes 50×25, while smaller images keep their size.
    if (size.width() > rect.width() || size.height() > rect.height())
        size.scale(rect.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect.center());
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawImage(target, image);
}

void GridCellDelegate::paintGroupHeader(QPainter* p, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    const CellStyle& selection = m_options->styles.selection;
    // Selection colours apply only when the selection style is set. Otherwise the group background
    // shows, selected or not.
    p->fillRect(option.rect,
                selected && selection.isSet() ? selection.background : groupBackground());
    const int g = m_proxy->groupOf(index.row());
    // The mark fills the first groupMarkWidth pixels. Its triangle points down for an expanded
    // group and right for a collapsed one.
    const QRect mark(option.rect.left(), option.rect.top(), groupMarkWidth, option.rect.height());
    QPainterPath triangle;
    const QPointF c = QRectF(mark).center();
    if (m_proxy->isGroupExpanded(g)) {
        triangle.moveTo(c + QPointF(-5, -3));
        triangle.lineTo(c + QPointF(5, -3));
        triangle.lineTo(c + QPointF(0, 4));
    } else {
        triangle.moveTo(c + QPointF(-3, -5));
        triangle.lineTo(c + QPointF(4, 0));
        triangle.lineTo(c + QPointF(-3, 5));
    }
    p->setRenderHint(QPainter::Antialiasing);
    p->fillPath(triangle, QColor(61, 65, 74));
    QFont font = option.font;
    font.setBold(true);
    p->setFont(font);
    p->setPen(QColor(30, 34, 40));
    // The caption starts after the mark plus padding.
    const QRect text = option.rect.adjusted(groupMarkWidth + padding, 0, -padding, 0);
    p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                index.data(Qt::DisplayRole).toString());
}

void GridCellDelegate::paintGroupFooter(QPainter* p, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    p->fillRect(option.rect, QColor(232, 235, 240));
    QFont font = option.font;
    font.setBold(true);
    p->setFont(font);
    p->setPen(QColor(30, 34, 40));
    // Summaries are numbers: they line up on the right like amounts.
    p->drawText(option.rect.adjusted(padding, 0, -padding, 0), Qt::AlignRight | Qt::AlignVCenter,
                index.data(Qt::DisplayRole).toString());
}

void GridCellDelegate::paintGridLines(QPainter* p, const QRect& rect) const
{
    if (!m_options->gridLines)
        return;
    p->save();
    p->setPen(m_options->gridLineColor);
    p->drawLine(rect.topRight(), rect.bottomRight());
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    p->restore();
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const GridProxy::RowKind kind = m_proxy->rowKind(index.row());
    if (kind == GridProxy::RowKind::GroupHeader)
        return {0, option.fontMetrics.height()};
    const GridColumn& column = m_proxy->dataModel()->column(index.column());
    QFont font = option.font;
    font.setBold(kind == GridProxy::RowKind::GroupFooter); // footers are painted bold
    const QFontMetrics metrics(font);
    int width = 0;
    if (kind == GridProxy::RowKind::GroupFooter || column.kind == CellKind::Text ||
        column.kind == CellKind::Memo) {
        for (const QString& line : index.data(Qt::DisplayRole).toString().split(u'\n'))
            width = std::max(width, metrics.horizontalAdvance(line));
    } else if (column.kind == CellKind::CheckBox) {
        // Check boxes take a fixed width of 16 pixels.
        width = 16;
    } else if (column.kind != CellKind::Custom) {
        // Icon and picture cells take the picture's own width. Custom cells add no width.
        const QVariant picture = index.data(Qt::DecorationRole);
        width = picture.typeId() == QMetaType::QPixmap ? picture.value<QPixmap>().width()
                                                       : picture.value<QImage>().width();
    }
    // Padding on both sides plus 2, and one line plus 2. A 60-pixel line gives a width of 60 + 8 +
    // 2 = 70.
    return {width + 2 * padding + 2, metrics.height() + 2};
}

} // namespace ui
