#pragma once

#include "engine/core/Object.h"
#include "engine/rendering/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

class Mesh;
class Transform;

// Draws a mesh bent by bones. Its box is authored (the pose changes, the box does not).
class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    // Bone i moves the vertices weighted to index i.
    const std::vector<Ref<Transform>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_bones = std::move(bones); }
    Transform* RootBone() const { return m_rootBone.Get(); }
    void SetRootBone(Transform* bone) { m_rootBone = bone; }
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    Bounds LocalBounds() const override;

    // The mesh as the bones pose it now, in this renderer's space; with `useScale` the
    // renderer's own scale stays in, otherwise it is taken out. A mesh without weights (or
    // without bones) bakes as it is.
    void BakeMesh(Mesh& baked, bool useScale = false) const;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    Bounds m_localBounds;
};

} // namespace engine
