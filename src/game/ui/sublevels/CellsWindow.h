#pragma once

#include "game/ui/weapons/ImageSprites.h"

#include "engine/core/Object.h"

#include <cstddef>
#include <vector>

namespace Game::UI {

// What one cell of a numbered strip shows when there are more numbers than cells.
struct WindowCell {
    enum class Kind { Number, Dots, Off };
    Kind kind = Kind::Off;
    // The number shown; for "..." the hidden number next to it, whose look it takes.
    int number = 0;
};

// Lays `count` numbers (1 ... count) out over `cellCount` cells around the current number: with
// enough cells every number shows and the rest are off; otherwise a run of numbers ends a few
// past the current one, with "..." at the end(s) where numbers are hidden. Fills `cells` with
// one entry per cell, in strip order.
void LayOutCellsWindow(int cellCount, int count, int current, std::vector<WindowCell>& cells);

// Switches each cell on or off by its entry of the laid-out window and hands those that show,
// with their entry, to `show`.
template <class Cell, class Show>
void ShowCellsWindow(const std::vector<engine::Ref<Cell>>& cells, const std::vector<WindowCell>& window, Show&& show)
{
    for (std::size_t i = 0; i < cells.size() && i < window.size(); ++i) {
        Cell* cell = cells[i].Get();
        const bool shown = window[i].kind != WindowCell::Kind::Off;
        SetShown(cell, shown);
        if (cell && shown) show(*cell, window[i]);
    }
}

} // namespace Game::UI
