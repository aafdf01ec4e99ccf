#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <cstddef>

namespace engine {

// Calls visit(T&) for each live behaviour on the object that is a T (an interface will do), in
// component order, without building a list: layouts ask this many times per rebuild.
template <class T, class Visit>
void ForEachLiveComponent(const SceneObject& object, Visit visit)
{
    const auto& components = object.Components();
    // The first component is always the object's Transform, never a behaviour.
    for (std::size_t i = 1; i < components.size(); ++i) {
        auto* match = ComponentCast<T>(components[i].get());
        if (!match) continue;
        const auto* behaviour = ComponentCast<Behaviour>(components[i].get());
        if (behaviour && behaviour->IsActiveAndEnabled()) visit(*match);
    }
}

} // namespace engine
