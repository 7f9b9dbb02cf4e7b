#include "ColumnWidths.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

/// A column's floor; columns beyond the list have none.
int floorAt(const QList<int>& floors, qsizetype i)
{
    return i < floors.size() ? floors[i] : 0;
}

/// Widths by weight × unit, the unit being the room over the sum of the weights (whole
/// pixels when `wholeUnits`). Columns pinned to their floors leave the rest to the others;
/// pinning one may shrink the unit enough to pin another, so this repeats until the unit
/// holds for every column.
QList<int> share(const QList<int>& weights, long long room, const QList<int>& floors,
                 bool wholeUnits)
{
    const auto weightOf = [&weights](qsizetype i) { return std::max(0, weights[i]); };
    const auto floorOf = [&floors](qsizetype i) { return floorAt(floors, i); };
    long long sum = 0;
    for (qsizetype i = 0; i < weights.size(); ++i)
        sum += weightOf(i);
    QList<bool> pinned(weights.size(), false);
    double unit = 0;
    for (bool changed = true; changed;) {
        changed = false;
        unit = sum > 0 ? std::max(0.0, double(room) / double(sum)) : 0.0;
        if (wholeUnits)
            unit = std::floor(unit);
        for (qsizetype i = 0; i < weights.size(); ++i) {
            if (!pinned[i] && floorOf(i) > weightOf(i) * unit) {
                pinned[i] = true;
                room -= floorOf(i);
                sum -= weightOf(i);
                changed = true;
            }
        }
    }
    QList<int> widths;
    for (qsizetype i = 0; i < weights.size(); ++i)
        widths << (pinned[i] ? floorOf(i) : static_cast<int>(weightOf(i) * unit));
    return widths;
}

} // namespace

std::optional<QList<int>> ColumnWidths::weighted(const QList<int>& weights, int gridWidth,
                                                 const QList<int>& floors)
{
    if (std::none_of(weights.cbegin(), weights.cend(), [](int w) { return w > 0; }))
        return std::nullopt;
    return share(weights, gridWidth - 30LL, floors, true);
}

QList<int> ColumnWidths::proportional(const QList<int>& widths, int available,
                                      const QList<int>& floors)
{
    QList<int> fitted = share(widths, available, floors, false);
    // What rounding down left over goes to the last column above its floor.
    long long used = 0;
    for (int w : fitted)
        used += w;
    for (qsizetype i = fitted.size() - 1; i >= 0 && used < available; --i) {
        if (fitted[i] > floorAt(floors, i)) {
            fitted[i] += static_cast<int>(available - used);
            break;
        }
    }
    return fitted;
}

} // namespace ui
