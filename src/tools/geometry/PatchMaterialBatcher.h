/*
 * Keeps the merged objects of a material next to the mesh data they were built from. Batch fills
 * both lists in step and Dispose empties both. The pivot passed to Batch is a local position under
 * the parent given at construction.
 */
#pragma once

#include "tools/geometry/BatchSettings.h"
#include "tools/geometry/MeshFilterData.h"
#include "tools/geometry/SimpleMesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class MeshFilter;
class Transform;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// The merged objects of one material in one cell, split as the vertex limit asks.
class PatchMaterialBatcher {
public:
    // Construction goes through Init, so both start from the same empty state.
    PatchMaterialBatcher(engine::Transform& parent, std::shared_ptr<engine::Material> material) { Init(parent, std::move(material)); }

    void Init(engine::Transform& parent, std::shared_ptr<engine::Material> material);
    void Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& meshFilterDatas, const glm::vec3& pivot,
        const std::string& postfix);
    // Destroys the merged objects at once.
    void Dispose();

    const std::vector<engine::MeshFilter*>& Filters() const { return m_filters; }
    // The mesh data stays readable after Batch, until Dispose or Init clears it.
    const std::vector<SimpleMesh>& SimpleMeshes() const { return m_simpleMeshes; }

private:
    void AddObject(int index, const glm::vec3& pivot, const std::string& postfix);
    void AddCustomMesh(int index, const std::string& postfix);
    std::string ObjectName(int index, const std::string& postfix) const;

    // Entry i shows the mesh built from entry i of m_simpleMeshes, so the two lists must grow
    // together.
    std::vector<engine::MeshFilter*> m_filters;
    std::vector<SimpleMesh> m_simpleMeshes;
    engine::Transform* m_parent = nullptr;
    std::shared_ptr<engine::Material> m_material;
};

} // namespace Orvex::TechArt::Tools::Geometry
