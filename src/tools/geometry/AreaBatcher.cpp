/*
 * Sorts the mesh filters under batchingRoot into the cells of a box and lets one patch per cell
 * merge its share. Init() only rebuilds the patch list; Batch() also disposes the earlier result,
 * runs the patches and collects the filters found under patchesRoot.
 */
#include "tools/geometry/AreaBatcher.h"

#include "tools/geometry/BatchGrid.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/MeshRenderer.h"

namespace Orvex::TechArt::Tools::Geometry {
namespace {

// Only the root's position counts: its rotation and scale neither turn nor stretch the box.
glm::vec3 BoxCentre(const AreaBatcher& batcher) { return batcher.batchingRoot->Position() + batcher.center; }

} // namespace

void AreaBatcher::Batch()
{
    // Has to precede Init(), so that sources switched off by an earlier batch are active again
    // when it searches for them.
    Dispose();
    Init();
    for (PatchBatcher& patch : m_patches) patch.Batch(settings);
    m_patchesFilters = patchesRoot->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>(true);
}

void AreaBatcher::Dispose()
{
    // Dropped first, since it points to components that ManualDispose() destroys.
    m_patchesFilters.reset();
    for (PatchBatcher& patch : m_patches) patch.Dispose();
    ManualDispose();
}

void AreaBatcher::ManualDispose()
{
    if (patchesRoot) {
        // Destroying a child changes the list being walked, so the pointers are copied beforehand.
        std::vector<engine::SceneObject*> children;
        for (const auto& child : patchesRoot->GetSceneObject().Children()) children.push_back(child.get());
        for (engine::SceneObject* child : children) engine::Engine::Current().DestroyImmediate(*child);
    }
    if (!batchingRoot) return;
    for (engine::MeshFilter* filter : batchingRoot->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>(true))
        filter->GetSceneObject().SetActive(true);
}

void AreaBatcher::OnValidate()
{
    // Only (0, 0, 0) is repaired here; counts such as (0, 2, 2) go on to the grid, which raises
    // the 0 to 1 and logs it.
    if (segmentCounts == glm::ivec3(0)) segmentCounts = glm::ivec3(1);
    if (!batchingRoot) batchingRoot = &GetTransform();
    if (!patchesRoot) {
        engine::SceneObject* root = engine::SceneObject::Create("PatchesRoot", &GetTransform());
        root->GetTransform().SetLocalScale(glm::vec3(1.0f));
        root->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        patchesRoot = &root->GetTransform();
    }
    Init();
}

void AreaBatcher::Init()
{
    m_patches.clear();
    if (!batchingRoot || !patchesRoot) return;
    std::vector<engine::MeshFilter*> sources;
    for (engine::MeshFilter* filter : batchingRoot->GetSceneObject().GetComponentsInChildren<engine::MeshFilter>()) {
        // By default patchesRoot lies under batchingRoot, so the search can reach its children
        // too; skipping them keeps merged output from being batched again.
        if (filter->GetTransform().Parent() == patchesRoot) continue;
        sources.push_back(filter);
    }
    for (const BatchCell& cell : BatchGrid::Build(BoxCentre(*this), boundingBox, segmentCounts)) {
        std::vector<engine::MeshFilter*> filters;
        std::vector<engine::MeshRenderer*> renderers;
        for (engine::MeshFilter* filter : sources) {
            auto* renderer = filter->GetComponent<engine::MeshRenderer>();
            if (!renderer || !cell.Contains(filter->GetTransform().Position())) continue;
            // Both lists grow together, so an index means the same source in each.
            filters.push_back(filter);
            renderers.push_back(renderer);
        }
        // A cell without sources still gets a patch, which keeps the patch order equal to the cell
        // numbers.
        m_patches.emplace_back(filters, renderers, *patchesRoot, cell, cell.name);
    }
}

void AreaBatcher::DrawGizmos(Gizmos::GizmoRecorder& gizmos, bool)
{
    gizmos.SetColor({0, 0, 1, 1});
    for (const PatchBatcher& patch : m_patches) gizmos.DrawWireCube(patch.Bounds().center, patch.Bounds().size);
    if (!batchingRoot) return;
    gizmos.SetColor(engine::Color::White());
    gizmos.DrawWireCube(BoxCentre(*this), boundingBox);
}

} // namespace Orvex::TechArt::Tools::Geometry
