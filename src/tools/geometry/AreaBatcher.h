#pragma once

#include "tools/geometry/BatchSettings.h"
#include "tools/geometry/PatchBatcher.h"
#include "tools/gizmos/GizmoRecorder.h"

#include "engine/core/Behaviour.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace engine {
class MeshFilter;
class Transform;
} // namespace engine

namespace Orvex::TechArt::Tools::Geometry {

// Cuts draw calls of static scenery: the mesh filters under `batchingRoot` are grouped by the
// grid cell that holds their position and merged per cell and material under `patchesRoot`;
// the merged sources are deactivated until the batch is disposed.
class AreaBatcher : public engine::Behaviour, public Gizmos::IGizmoDrawer {
public:
    glm::vec3 center{0.0f};
    glm::vec3 boundingBox{1.0f};
    glm::ivec3 segmentCounts{1};
    BatchSettings settings;
    engine::Transform* batchingRoot = nullptr;
    engine::Transform* patchesRoot = nullptr;

    void Batch();
    void Dispose();
    // Destroys everything under patchesRoot and activates every source, inactive ones included.
    void ManualDispose();
    // An inspector edit outside play: repairs the counts and roots, then Init().
    void OnValidate();
    void Init();

    const std::vector<engine::MeshFilter*>& Patches() const { return *m_patchesFilters; }
    bool Batched() const { return m_patchesFilters && !m_patchesFilters->empty(); }
    const std::vector<PatchBatcher>& Cells() const { return m_patches; }

    void DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool selected) override;

private:
    std::optional<std::vector<engine::MeshFilter*>> m_patchesFilters;
    std::vector<PatchBatcher> m_patches;
};

} // namespace Orvex::TechArt::Tools::Geometry
