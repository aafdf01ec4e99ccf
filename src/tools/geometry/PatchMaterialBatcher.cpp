/*
 * Merges the sub-meshes of one material into as few or as many child objects as the vertex limit
 * requires. Batch opens the first object and mesh, fills them through MeshBatcher, and opens the
 * next pair whenever a source is refused. The finished meshes are handed to the filters at the
 * end, and Dispose destroys the objects again.
 */
#include "tools/geometry/PatchMaterialBatcher.h"

#include "tools/geometry/MeshBatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"

#include <fmt/format.h>

namespace Orvex::TechArt::Tools::Geometry {

void PatchMaterialBatcher::Init(engine::Transform& parent, std::shared_ptr<engine::Material> material)
{
    m_filters.clear();
    m_simpleMeshes.clear();
    m_parent = &parent;
    m_material = std::move(material);
}

std::string PatchMaterialBatcher::ObjectName(int index, const std::string& postfix) const
{
    return fmt::format("patch-{}-{}-{}", postfix, m_material->Name(), index);
}

void PatchMaterialBatcher::AddObject(int index, const glm::vec3& pivot, const std::string& postfix)
{
    engine::SceneObject* object = engine::SceneObject::Create(ObjectName(index, postfix), m_parent);
    // The position has to be set before merging, since this object's transform is the space the
    // vertices are converted into.
    object->GetTransform().SetLocalPosition(pivot);
    m_filters.push_back(object->AddComponent<engine::MeshFilter>());
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({m_material});
}

void PatchMaterialBatcher::AddCustomMesh(int index, const std::string& postfix) { m_simpleMeshes.emplace_back(ObjectName(index, postfix)); }

void PatchMaterialBatcher::Batch(const BatchSettings& settings, const std::vector<MeshFilterData>& meshFilterDatas,
    const glm::vec3& pivot, const std::string& postfix)
{
    AddObject(0, pivot, postfix);
    AddCustomMesh(0, postfix);
    std::size_t current = 0;
    for (const MeshFilterData& data : meshFilterDatas) {
        // Sources of 40000, 20000 and 10000 vertices put the first two into mesh 0; the third
        // would reach 70000 and opens mesh 1. The loop ends because an empty mesh accepts any
        // source. Earlier meshes are not tried again.
        while (!MeshBatcher::Batch(settings, m_simpleMeshes[current], *data.Filter, data.SubmeshIndex, m_filters[current]->GetTransform())) {
            ++current;
            AddObject(static_cast<int>(current), pivot, postfix);
            AddCustomMesh(static_cast<int>(current), postfix);
        }
        // The source is hidden once merged, or it would be drawn twice.
        data.Filter->GetSceneObject().SetActive(false);
    }
    // Conversion waits until all sources are in, as a mesh may still grow until then.
    for (std::size_t i = 0; i < m_simpleMeshes.size(); ++i) m_filters[i]->SetSharedMesh(m_simpleMeshes[i].ToMesh());
}

void PatchMaterialBatcher::Dispose()
{
    for (engine::MeshFilter* filter : m_filters) engine::Engine::Current().DestroyImmediate(filter->GetSceneObject());
    m_filters.clear();
    m_simpleMeshes.clear();
}

} // namespace Orvex::TechArt::Tools::Geometry
