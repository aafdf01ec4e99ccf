#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <vector>

namespace Orvex::TechArt::Tools::Gizmos {

// What an authoring tool draws over the scene, recorded in order so tests can read it back.
class GizmoRecorder {
public:
    enum class Kind { Line, WireCube, Sphere };

    struct Shape {
        Kind kind;
        glm::vec3 a;      // line start, box or sphere centre
        glm::vec3 b;      // line end, box size
        float radius;     // spheres only
        engine::Color color;
    };

    // The colour of the shapes drawn after it; white at first.
    void SetColor(const engine::Color& color) { m_color = color; }
    void DrawLine(const glm::vec3& from, const glm::vec3& to) { m_shapes.push_back({Kind::Line, from, to, 0.0f, m_color}); }
    void DrawWireCube(const glm::vec3& center, const glm::vec3& size)
    {
        m_shapes.push_back({Kind::WireCube, center, size, 0.0f, m_color});
    }
    void DrawSphere(const glm::vec3& center, float radius) { m_shapes.push_back({Kind::Sphere, center, {}, radius, m_color}); }

    const std::vector<Shape>& Shapes() const { return m_shapes; }
    void Clear() { m_shapes.clear(); }

private:
    std::vector<Shape> m_shapes;
    engine::Color m_color = engine::Color::White();
};

// A component that draws gizmos; `selected` tells whether its object is selected in the editor.
class IGizmoDrawer {
public:
    virtual ~IGizmoDrawer() = default;
    virtual void DrawGizmos(GizmoRecorder& gizmos, bool selected) = 0;
};

} // namespace Orvex::TechArt::Tools::Gizmos
