#pragma once

#include "framework/helpers/Bounds.h"

#include "engine/core/Behaviour.h"
#include "engine/serialization/FieldTable.h"

namespace Orvex::Core::Utils {

// The drawn mesh of a model as this build knows it: nothing is rendered, so a renderer is only
// the box its mesh fills in the object's local space. A box of zero size stands for no mesh.
class MeshBox : public engine::Behaviour {
public:
    const Bounds& LocalBounds() const { return m_localBounds; }
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    bool HasMesh() const { return !m_localBounds.IsEmpty(); }
    // The axis-aligned world box around the transformed local box.
    Bounds WorldBounds() const;

    static const engine::FieldTable<MeshBox>& Fields();

private:
    Bounds m_localBounds;
};

} // namespace Orvex::Core::Utils
