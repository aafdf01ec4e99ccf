#pragma once

#include "engine/ui/UIVertex.h"

#include <array>
#include <vector>

namespace engine {

// The geometry a UI graphic hands to the canvas: vertices and triangles (three indices each).
class VertexHelper {
public:
    int CurrentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void Clear()
    {
        m_vertices.clear();
        m_indices.clear();
    }
    void AddVert(const UIVertex& vertex) { m_vertices.push_back(vertex); }
    void AddTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }

    // Vertex i; the index must be below CurrentVertCount().
    const UIVertex& GetUIVertex(int i) const { return m_vertices.at(i); }
    void SetUIVertex(const UIVertex& vertex, int i) { m_vertices.at(i) = vertex; }

    const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
};

} // namespace engine
