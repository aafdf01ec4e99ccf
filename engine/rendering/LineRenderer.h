#pragma once

#include "engine/rendering/Renderer.h"
#include "engine/serialization/FieldTable.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// A polyline through its points, in world space or in the object's own.
class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count) { m_positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0u, glm::vec3(0.0f)); }
    // Out of range: zero, or nothing set.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& position);
    void SetPositions(std::vector<glm::vec3> positions) { m_positions = std::move(positions); }
    bool UseWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    Bounds LocalBounds() const override;

    static const FieldTable<LineRenderer>& Fields();

private:
    std::vector<glm::vec3> m_positions;
    bool m_useWorldSpace = true;
};

} // namespace engine
