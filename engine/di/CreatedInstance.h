#pragma once

#include "engine/core/IDisposable.h"
#include "engine/core/IInjectable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"

#include <memory>
#include <tuple>
#include <type_traits>

namespace engine {

// One object a binding target produced, with what the container needs to run its lifecycle.
struct CreatedInstance {
    // Null when someone else owns the object.
    std::shared_ptr<void> owner;
    void* object = nullptr;
    IInitializable* initializable = nullptr;
    IDisposable* disposable = nullptr;
};

// Builds T from arguments stored at bind time, then injects it; the container owns the result.
template <class T, class Arguments>
CreatedInstance ConstructInjected(const Arguments& arguments, Injector& injector)
{
    auto object = std::apply([](const auto&... values) { return std::make_shared<T>(values...); }, arguments);
    if constexpr (Injectable<T>) object->Inject(injector);
    CreatedInstance created;
    created.object = object.get();
    if constexpr (std::is_convertible_v<T*, IInitializable*>) created.initializable = object.get();
    if constexpr (std::is_convertible_v<T*, IDisposable*>) created.disposable = object.get();
    created.owner = std::move(object);
    return created;
}

} // namespace engine
