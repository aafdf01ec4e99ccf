/*
 * Holds the state that carries a cell from grouping to merged objects and back. Sources are
 * collected at construction or through AddFilterData, and they need to be in place before Batch,
 * which reads the mapping once. The filters, renderers and transform are plain pointers that this
 * class does not delete, so they must outlive it.
 */
#pragma once

#include "tools/geometry/BatchGrid.h"
#include "tools/geometry/BatchSettings.h"
#include "tools/geometry/MeshFilterData.h"
#include "tools/geometry/PatchMaterialBatcher.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// One grid cell: its sources grouped by material, in the order the materials were met.
class PatchBatcher {
public:
    PatchBatcher(const std::vector<engine::MeshFilter*>& newFilters, const std::vector<engine::MeshRenderer*>& newRenderers,
        engine::Transform& transform, const BatchCell& bounds, std::string name);

    void AddFilterData(const std::shared_ptr<engine::Material>& material, engine::MeshFilter& filter, int submeshIndex);
    void Batch(const BatchSettings& settings);
    void Dispose();

    const BatchCell& Bounds() const { return m_bounds; }
    const std::string& Name() const { return m_name; }
    const std::vector<PatchMaterialBatcher>& MaterialPatches() const { return m_materialPatches; }

private:
    std::string m_name;
    // Kept so that Dispose can reactivate the objects that batching switched off.
    std::vector<engine::MeshRenderer*> m_renderers;
    // A vector of pairs, searched linearly, because its order decides the order of the patches.
    std::vector<std::pair<std::shared_ptr<engine::Material>, std::vector<MeshFilterData>>> m_materialMapping;
    std::vector<PatchMaterialBatcher> m_materialPatches;
    engine::Transform* m_transform;
    BatchCell m_bounds;
};

} // namespace Orvex::TechArt::Tools::Geometry
