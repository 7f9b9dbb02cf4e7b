#pragma once

#include <QList>
#include <optional>

namespace ui {

/// The weighted-width rule of the main window's and the detail windows' grids, and the
/// scaling of the grids whose columns fill their width.
class ColumnWidths
{
public:
    /// Reference width above which the main window uses weighted widths rather than best
    /// fit.
    static constexpr int wideScreen = 1152;

    /// Widths for the visible columns' weights: unit = truncated (gridWidth − 30) / sum of
    /// the weights, width = weight × unit. Returns nothing when the weights add up to 0 or
    /// less, where the caller falls back to best fit; a grid narrower than 30 pixels gives
    /// zero widths rather than negative ones.
    ///
    /// A column whose share would fall below its floor (the narrowest width that shows its
    /// caption) gets the floor, and the others share what is left by the same rule; when
    /// even the floors do not fit, every column gets its floor and the grid scrolls.
    static std::optional<QList<int>> weighted(const QList<int>& weights, int gridWidth,
                                              const QList<int>& floors = {});

    /// `widths` scaled to fill `available` pixels in their proportions, with the same
    /// floors; what rounding leaves over goes to the last column above its floor.
    static QList<int> proportional(const QList<int>& widths, int available,
                                   const QList<int>& floors);
};

} // namespace ui
