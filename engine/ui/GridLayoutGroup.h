#pragma once

#include "engine/ui/LayoutGroup.h"

#include <glm/glm.hpp>

namespace engine {

// Places the children in cells of one size, row by row from the top-left corner. The number of
// columns comes from the constraint: fixed, worked out from a fixed number of rows, or as many as
// fit the group's width. The cells as a block are placed by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    const glm::vec2& CellSize() const { return m_cellSize; }
    void SetCellSize(const glm::vec2& size) { SetProperty(m_cellSize, size); }
    const glm::vec2& Spacing() const { return m_spacing; }
    void SetSpacing(const glm::vec2& spacing) { SetProperty(m_spacing, spacing); }
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(m_constraint, constraint); }
    int ConstraintCount() const { return m_constraintCount; }
    // At least 1.
    void SetConstraintCount(int count);

    void SetLayout(Axis axis) override;

protected:
    void CalculateAxis(Axis axis) override;

private:
    // Columns that fit the given width (at least one).
    int ColumnsFitting(float width) const;
    int CountAlong(Axis axis, float width) const;

    glm::vec2 m_cellSize{100.0f, 100.0f};
    glm::vec2 m_spacing{0.0f, 0.0f};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace engine
