/*
 * Sorts the sub-meshes of one cell by material and has a PatchMaterialBatcher merge each group.
 * The constructor fills the mapping, Batch turns every entry into a patch, and Dispose removes the
 * patches and shows the source objects again.
 */
#include "tools/geometry/PatchBatcher.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"

#include <algorithm>

namespace Orvex::TechArt::Tools::Geometry {

PatchBatcher::PatchBatcher(const std::vector<engine::MeshFilter*>& newFilters, const std::vector<engine::MeshRenderer*>& newRenderers,
    engine::Transform& transform, const BatchCell& bounds, std::string name)
    : m_name(std::move(name))
    , m_renderers(newRenderers)
    , m_transform(&transform)
    , m_bounds(bounds)
{
    // The two lists run in parallel: filter i belongs to renderer i. A material's slot number
    // doubles as the index of the sub-mesh it covers.
    for (std::size_t i = 0; i < newRenderers.size(); ++i) {
        const auto& materials = newRenderers[i]->SharedMaterials();
        for (std::size_t slot = 0; slot < materials.size(); ++slot) AddFilterData(materials[slot], *newFilters[i], static_cast<int>(slot));
    }
}

void PatchBatcher::AddFilterData(const std::shared_ptr<engine::Material>& material, engine::MeshFilter& filter, int submeshIndex)
{
    if (!material) {
        engine::Log::Error("{} has no material!", filter.GetSceneObject().Name());
        return;
    }
    // Materials are compared by pointer, so two equal but separate materials form two groups.
    auto entry = std::find_if(m_materialMapping.begin(), m_materialMapping.end(), [&](const auto& e) { return e.first == material; });
    if (entry == m_materialMapping.end()) entry = m_materialMapping.insert(m_materialMapping.end(), {material, {}});
    entry->second.emplace_back(&filter, submeshIndex);
}

void PatchBatcher::Batch(const BatchSettings& settings)
{
    for (const auto& [material, datas] : m_materialMapping) {
        PatchMaterialBatcher& patch = m_materialPatches.emplace_back(*m_transform, material);
        // The cell's centre becomes the pivot of the merged objects, and the name goes into
        // theirs.
        patch.Batch(settings, datas, m_bounds.center, m_name);
    }
}

void PatchBatcher::Dispose()
{
    // Without patches nothing is touched, so calling this before Batch or a second time does not
    // activate any source object.
    if (m_materialPatches.empty()) return;
    for (PatchMaterialBatcher& patch : m_materialPatches) patch.Dispose();
    m_materialPatches.clear();
    for (engine::MeshRenderer* renderer : m_renderers) renderer->GetSceneObject().SetActive(true);
}

} // namespace Orvex::TechArt::Tools::Geometry
