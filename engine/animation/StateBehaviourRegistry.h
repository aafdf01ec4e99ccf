#pragma once

#include "engine/animation/StateBehaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using StateBehaviourFactory = std::function<std::unique_ptr<StateBehaviour>()>;

// Maps the behaviour type names that graphs use to the code that creates them. Graphs resolve
// their names when they are loaded, so register every type before loading a graph that uses it.
class StateBehaviourRegistry {
public:
    static StateBehaviourRegistry& Instance();

    // False, with an error, when the name is empty or already taken.
    bool Register(std::string typeName, StateBehaviourFactory factory);
    template <class T>
    bool Register(std::string typeName)
    {
        static_assert(std::is_base_of_v<StateBehaviour, T>, "Register takes state behaviour types");
        return Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }

    // nullptr when nothing is registered under the name.
    const StateBehaviourFactory* Find(std::string_view typeName) const;

private:
    struct Entry {
        std::string typeName;
        StateBehaviourFactory factory;
    };
    std::vector<Entry> m_entries;
};

} // namespace engine
