/*
 * Paints a grid's summary texts under the columns they belong to, lined up with the table view's
 * horizontal header and scrolled with it. setTexts and setAlignments store per-column values and
 * repaint. The height follows the column with the most summary lines, and a summary is drawn
 * smaller rather than cut when its column is too narrow. neededWidth lets the owner size a column
 * to fit its summaries.
 */
#include "GridFooter.h"

#include "DataSetModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace ui {

namespace {

constexpr int linePadding = 8;
constexpr int cellMargin = 4; // between a summary's box and its text

} // namespace

GridFooter::GridFooter(QTableView* view, const DataSetModel* model, QWidget* parent)
    : QWidget(parent), m_view(view), m_model(model)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void GridFooter::setAlignments(QHash<int, Qt::Alignment> alignments)
{
    m_alignments = std::move(alignments);
    update();
}

Qt::Alignment GridFooter::alignmentOf(int column) const
{
    const auto it = m_alignments.constFind(column);
    // A given alignment wins; otherwise the model column's alignment is used with its vertical
    // bits dropped, since painting adds AlignVCenter.
    return it != m_alignments.cend()
               ? it.value()
               : m_model->column(column).alignment & Qt::AlignHorizontal_Mask;
}

void GridFooter::setTexts(QHash<int, QString> texts)
{
    // Equal texts return early, so repeated updates cause no relayout or repaint.
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    updateGeometry();
    update();
}

int GridFooter::lineCount() const
{
    int lines = 1;
    for (const QString& text : m_texts)
        lines = std::max(lines, static_cast<int>(text.count(u'\n')) + 1);
    return lines;
}

QSize GridFooter::sizeHint() const
{
    // Each line takes the font height plus linePadding: two lines at a font height of 14 give 2 *
    // 22 + 2 = 46 pixels.
    return {100, lineCount() * (fontMetrics().height() + linePadding) + 2};
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(226, 229, 234));
    p.setPen(QColor(190, 195, 204));
    p.drawLine(rect().topLeft(), rect().topRight());
    const QHeaderView* header = m_view->horizontalHeader();
    // The viewport's left edge in footer coordinates, so a cell starts where its column starts
    // past the view's frame and row indicator; the clip keeps cells scrolled left of it from
    // painting there.
    const int left = mapFromGlobal(m_view->viewport()->mapToGlobal(QPoint(0, 0))).x();
    p.setClipRect(QRect(left, 0, m_view->viewport()->width(), height()));
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        const int column = it.key();
        if (header->isSectionHidden(column) || it.value().isEmpty())
            continue;
        const QRect cell(left + header->sectionViewportPosition(column), 3,
                         header->sectionSize(column), height() - 6);
        p.setPen(QColor(190, 195, 204));
        p.setBrush(QColor(246, 247, 249));
        p.drawRect(cell.adjusted(1, 0, -2, -1));
        p.setPen(QColor(30, 34, 40));
        const QRect textRect = cell.adjusted(cellMargin, 0, -cellMargin, 0);
        p.setFont(fittingFont(it.value(), textRect.width()));
        p.drawText(textRect, int(alignmentOf(column) | Qt::AlignVCenter), it.value());
    }
}

int GridFooter::neededWidth(int column) const
{
    return textWidth(m_texts.value(column)) + 2 * cellMargin + 1;
}

int GridFooter::textWidth(const QString& text) const
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, fontMetrics().horizontalAdvance(line));
    return widest;
}

QFont GridFooter::fittingFont(const QString& text, int width) const
{
    // A sum must be read whole: rather than cut its digits, draw it a little smaller.
    QFont f = font();
    const int needed = textWidth(text);
    if (needed <= width || width <= 0)
        return f;
    // Shrinking stops at 70 percent: a text needing 100 pixels in a width of 80 scales by 0.8, but
    // in a width of 50 it still scales by only 0.7.
    const double scale = std::max(double(width) / needed, 0.7);
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(f.pixelSize() * scale)));
    else
        f.setPointSizeF(f.pointSizeF() * scale);
    return f;
}

} // namespace ui
