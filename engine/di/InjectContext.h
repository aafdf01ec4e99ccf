#pragma once

#include "engine/di/TypeId.h"

#include <string_view>

namespace engine {

class DiContainer;

// One request for a dependency, as conditions see it.
struct InjectContext {
    TypeId contract;
    std::string_view id;
    // The object whose Inject asked; void for a direct Resolve.
    TypeId consumer;
    // The request that created the consumer, if a binding did.
    const InjectContext* parent = nullptr;
    // Where the request started (a child container when it fell back to a parent).
    DiContainer* container = nullptr;
    bool optional = false;
};

} // namespace engine
