#pragma once

#include "engine/di/DiContainer.h"

#include <concepts>

namespace Orvex::Storage {

// Hands out the container's objects instead of newly constructed ones, for records whose members
// need injected services. No record needs it yet: the JSON reader creates registered types with
// their default constructors.
template <class T>
class CustomConverter {
public:
    explicit CustomConverter(engine::DiContainer& container)
        : container(container)
    {
    }

    // Asking for a type that is not a T does not compile; nullptr (after logging) when unbound.
    template <std::derived_from<T> Object>
    T* Create() const
    {
        return container.Resolve<Object>();
    }

private:
    engine::DiContainer& container;
};

} // namespace Orvex::Storage
