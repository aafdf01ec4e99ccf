#pragma once

#include "engine/core/Behaviour.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/FieldTable.h"

#include <memory>

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws. A template authors the mesh in full
// (see MeshCodec.h).
class MeshFilter final : public Behaviour {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }

    static const FieldTable<MeshFilter>& Fields();

private:
    std::shared_ptr<Mesh> m_mesh;
};

// Draws its object's MeshFilter mesh.
class MeshRenderer final : public Renderer {
public:
    Bounds LocalBounds() const override;
};

} // namespace engine
