#include "game/ui/sublevels/CellsWindow.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::UI {
namespace {

// The strip as text: numbers, "...(n)" for a hidden run standing next to n, "-" for a cell off.
std::string Strip(int cells, int count, int current)
{
    std::vector<WindowCell> window;
    LayOutCellsWindow(cells, count, current, window);
    std::string text;
    for (const WindowCell& cell : window) {
        if (!text.empty()) text += ' ';
        switch (cell.kind) {
        case WindowCell::Kind::Number: text += std::to_string(cell.number); break;
        case WindowCell::Kind::Dots: text += fmt::format("...({})", cell.number); break;
        case WindowCell::Kind::Off: text += '-'; break;
        }
    }
    return text;
}

TEST(CellsWindowTest, ShowsAWindowAroundTheCurrentNumberWithDotsStandingForTheirHiddenNeighbour)
{
    struct Case {
        int cells, count, current;
        const char* strip;
    };
    const Case cases[] = {
        {7, 20, 1, "1 2 3 4 5 6 ...(7)"},
        {7, 20, 4, "1 2 3 4 5 6 ...(7)"},
        {7, 20, 5, "...(2) 3 4 5 6 7 ...(8)"},
        {7, 20, 16, "...(13) 14 15 16 17 18 ...(19)"},
        {7, 20, 17, "...(14) 15 16 17 18 19 20"},
        {7, 20, 20, "...(14) 15 16 17 18 19 20"},
        // Enough cells: every number, surplus cells off.
        {7, 3, 2, "1 2 3 - - - -"},
        {7, 7, 7, "1 2 3 4 5 6 7"},
        {5, 0, 1, "- - - - -"},
        // The fewest cells a strip has.
        {2, 5, 1, "1 ...(2)"},
        {2, 5, 4, "...(4) 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(Strip(c.cells, c.count, c.current), c.strip) << "N " << c.cells << ", C " << c.count << ", k " << c.current;
}

} // namespace
} // namespace Game::UI
