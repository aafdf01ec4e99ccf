#pragma once

#include <string>
#include <typeindex>

namespace engine {

// The C++ name of a type for messages, without the "(anonymous namespace)::" noise.
std::string ReadableTypeName(std::type_index type);

// The game's full type name: the namespaces and the class joined by dots
// ("Orvex::Core::Commands::SequenceCommand" gives "Orvex.Core.Commands.SequenceCommand").
std::string FullTypeName(std::type_index type);

template <class T>
std::string FullTypeNameOf(const T& object)
{
    return FullTypeName(typeid(object));
}

} // namespace engine
