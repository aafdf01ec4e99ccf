/*
 * Works out which numbers a strip shows when it may have fewer cells than numbers.
 */
#include "game/ui/sublevels/CellsWindow.h"

namespace Game::UI {

void LayOutCellsWindow(int cellCount, int count, int current, std::vector<WindowCell>& cells)
{
    using Kind = WindowCell::Kind;
    // A negative cell count is treated as zero, and cells start as Off, so those not set below
    // stay hidden.
    cells.assign(static_cast<std::size_t>(cellCount < 0 ? 0 : cellCount), WindowCell{});
    if (cells.empty()) return;
    const auto set = [&cells](int cell, Kind kind, int number) { cells[static_cast<std::size_t>(cell)] = {kind, number}; };

    if (count <= cellCount) {
        for (int i = 0; i < count; ++i) set(i, Kind::Number, i + 1);
        return;
    }
    // With 7 cells, 20 numbers and current 10, ahead is 2, so the run is 8 to 12, between dots
    // standing for 7 and 13.
    const int ahead = (cellCount - 2) / 2;
    const int last = current + ahead;
    const int first = last - (cellCount - 3);
    const int lastCell = cellCount - 1;
    // Here at most number 1 would be hidden in front, so the strip starts at 1 instead: in the
    // same example, current 4 gives 1 to 6, then dots for 7.
    if (first <= 2) {
        for (int i = 0; i < lastCell; ++i) set(i, Kind::Number, i + 1);
        set(lastCell, Kind::Dots, cellCount);
    } else if (last >= count - 1) {
        // The window is pinned to the end: current 18 of 20 in 7 cells gives dots for 14, then 15
        // to 20.
        const int shownFirst = count - cellCount + 2;
        set(0, Kind::Dots, shownFirst - 1);
        for (int i = 1; i < cellCount; ++i) set(i, Kind::Number, shownFirst + i - 1);
    } else {
        set(0, Kind::Dots, first - 1);
        for (int i = 1; i < lastCell; ++i) set(i, Kind::Number, first + i - 1);
        set(lastCell, Kind::Dots, last + 1);
    }
}

} // namespace Game::UI
