#include "ColumnWidths.h"

#include <algorithm>

namespace ui {

std::optional<QList<int>> ColumnWidths::weighted(const QList<int>& weights, int gridWidth,
                                                 const QList<int>& floors)
{
    long long sum = 0;
    for (int w : weights)
        sum += std::max(0, w);
    if (sum <= 0)
        return std::nullopt;
    const auto floorOf = [&floors](qsizetype i) { return i < floors.size() ? floors[i] : 0; };
    // Columns pinned to their floors leave the rest to the weights; pinning one may shrink
    // the unit enough to pin another, so repeat until the unit holds for every column.
    QList<bool> pinned(weights.size(), false);
    long long room = gridWidth - 30LL;
    long long unit = 0;
    for (bool changed = true; changed;) {
        changed = false;
        unit = sum > 0 ? std::max(0LL, room / sum) : 0;
        for (qsizetype i = 0; i < weights.size(); ++i) {
            const long long share = std::max(0, weights[i]) * unit;
            if (!pinned[i] && floorOf(i) > share) {
                pinned[i] = true;
                room -= floorOf(i);
                sum -= std::max(0, weights[i]);
                changed = true;
            }
        }
    }
    QList<int> widths;
    for (qsizetype i = 0; i < weights.size(); ++i)
        widths << (pinned[i] ? floorOf(i) : static_cast<int>(std::max(0, weights[i]) * unit));
    return widths;
}

} // namespace ui
