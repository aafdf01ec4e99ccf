#pragma once

#include "tools/geometry/IUVCalculator.h"
#include "tools/geometry/SimpleMesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <vector>

namespace Orvex::TechArt::Tools::Geometry {

// Extrudes a profile cap along a path, ring by ring, closing it with caps at both ends.
class PathMeshBuilder {
public:
    void Init(SimpleMesh sector);
    void ClearMesh() { m_mesh = SimpleMesh(); }
    const SimpleMesh& Mesh() const { return m_mesh; }

    void SetUVCalculator(std::unique_ptr<IUVCalculator> calculator) { m_uvCalculator = std::move(calculator); }
    template <class T>
    void SetUVCalculator()
    {
        m_uvCalculator = std::make_unique<T>();
    }

    // The start cap and the first ring (without triangles).
    void StartPath(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation);
    // A ring joined to the previous one; t is the caller's path parameter for the UVs.
    void AddSector(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation, float t);
    // The end cap at the last ring; forward reverses the winding.
    void ClosePath(bool forward) { AddFace(m_lastPosition, m_lastSize, m_lastRotation, forward); }
    void AddFace(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation, bool forward);

private:
    std::vector<glm::vec3> Place(const glm::vec3& position, const glm::vec2& size, const glm::quat& rotation) const;

    SimpleMesh m_mesh;
    SimpleMesh m_sector;
    glm::vec3 m_lastPosition{0.0f};
    glm::vec2 m_lastSize{1.0f};
    glm::quat m_lastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<IUVCalculator> m_uvCalculator;
};

} // namespace Orvex::TechArt::Tools::Geometry
