#pragma once

#include "engine/di/CreatedInstance.h"
#include "engine/di/InjectContext.h"
#include "engine/di/TypeId.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class DiContainer;

enum class BindingScope {
    Transient, // a new instance for every resolve
    Cached,    // one instance for this binding
    Single     // one instance for every To<> binding of the same type in the container
};

using InstanceFactory = std::function<CreatedInstance(DiContainer& owner, const InjectContext& request)>;

// Turns a pointer to the target's concrete type into a pointer to one contract; the
// address can move with multiple inheritance, so each contract keeps its own cast.
using ContractCast = void* (*)(void* concrete);

struct BindingContract {
    TypeId type;
    ContractCast cast = nullptr;
    // The final (decorated) object, kept unless the binding is transient.
    void* resolved = nullptr;
    // Guards against a decorator that needs the contract it decorates.
    bool producing = false;
};

struct InstanceSlot {
    void* object = nullptr;
    bool creating = false;
};

// One Bind<...>() line: the contracts it answers and how it produces their object.
struct Binding {
    std::vector<BindingContract> contracts;
    std::string id;
    std::optional<BindingScope> scope;
    // Used when no scope was chosen: an instance given at bind time is cached, the rest is transient.
    BindingScope targetScope = BindingScope::Transient;
    bool nonLazy = false;
    int executionOrder = 0;
    // Binding order within the container; breaks execution-order ties.
    std::uint64_t sequence = 0;
    std::function<bool(const InjectContext&)> condition;
    TypeId concrete;
    InstanceFactory factory;
    // Only objects the container constructs share the Single instance of their type.
    bool sharesSingle = false;
    InstanceSlot ownSlot;

    BindingScope Scope() const { return scope.value_or(targetScope); }
};

} // namespace engine
