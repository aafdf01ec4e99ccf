/*
 * Turns the child count and the constraint into columns and rows, reports the space they take, and
 * then puts each child into its cell. Cells fill row by row, so the column count settles both
 * coordinates of a child. A flexible grid's height depends on its current width, so the width must
 * be set before the vertical axis is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int CeilDiv(int count, int per)
{
    // Rounds up: 7 children by 3 give (7 + 2) / 3 = 3. `per` must be at least 1.
    return (count + per - 1) / per;
}

} // namespace

void GridLayoutGroup::SetConstraintCount(int count)
{
    if (count < 1) {
        Log::Warning("Grid '{}' needs at least one column or row, not {}; using 1", GetSceneObject().Name(), count);
        count = 1;
    }
    SetProperty(m_constraintCount, count);
}

int GridLayoutGroup::ColumnsFitting(float width) const
{
    const float step = m_cellSize.x + m_spacing.x;
    // Cells that take no room would make the division below meaningless, so all children go in one
    // row.
    if (step <= 0.0f) return std::max(1, static_cast<int>(Children().size()));
    // A row has one gap fewer than cells, hence the added spacing. Width 320 without padding,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns; the small extra keeps rounding from
    // losing the last one.
    return std::max(1, static_cast<int>(std::floor((width - GetPadding().Total(Axis::Horizontal) + m_spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::CalculateAxis(Axis axis)
{
    const int count = static_cast<int>(Children().size());
    const float padding = GetPadding().Total(axis);
    const int i = AxisIndex(axis);
    const auto span = [&](int cells) { return padding + (m_cellSize[i] + m_spacing[i]) * static_cast<float>(cells) - m_spacing[i]; };

    if (axis == Axis::Horizontal) {
        int minColumns = 1;
        // Without a constraint the preferred shape is close to a square: 10 children ask for 4
        // columns.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (m_constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = m_constraintCount;
        } else if (m_constraint == Constraint::FixedRowCount) {
            minColumns = preferredColumns = CeilDiv(count, m_constraintCount);
        }
        SetLayoutInput(axis, span(minColumns), span(preferredColumns), -1.0f);
        return;
    }
    // Stands as it is for a fixed row count, even if the children fill fewer rows.
    int rows = m_constraintCount;
    if (m_constraint == Constraint::FixedColumnCount) rows = CeilDiv(count, m_constraintCount);
    else if (m_constraint == Constraint::Flexible) rows = CeilDiv(count, ColumnsFitting(OwnRect().Size().x));
    SetLayoutInput(axis, span(rows), span(rows), -1.0f);
}

int GridLayoutGroup::CountAlong(Axis axis, float width) const
{
    // Counting at least one child keeps the bounds of the clamp below in order.
    const int count = std::max(1, static_cast<int>(Children().size()));
    int columns = ColumnsFitting(width);
    if (m_constraint == Constraint::FixedColumnCount) columns = m_constraintCount;
    else if (m_constraint == Constraint::FixedRowCount) columns = CeilDiv(count, m_constraintCount);
    // With 5 fixed columns but 3 children, only 3 columns count, so alignment works on the cells
    // in use.
    columns = std::clamp(columns, 1, count);
    return axis == Axis::Horizontal ? columns : CeilDiv(count, columns);
}

void GridLayoutGroup::SetLayout(Axis axis)
{
    const int i = AxisIndex(axis);
    const int columns = CountAlong(Axis::Horizontal, OwnRect().Size().x);
    const int cells = CountAlong(axis, OwnRect().Size().x);
    const float required = static_cast<float>(cells) * m_cellSize[i] + static_cast<float>(cells - 1) * m_spacing[i];
    const float start = StartOffset(axis, required);
    const auto& children = Children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const int column = static_cast<int>(index) % columns;
        const int row = static_cast<int>(index) / columns;
        const int cell = axis == Axis::Horizontal ? column : row;
        SetChildAlongAxis(*children[index], axis, start + (m_cellSize[i] + m_spacing[i]) * static_cast<float>(cell), m_cellSize[i]);
    }
}

} // namespace engine
