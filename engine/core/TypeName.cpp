/*
 * Turns runtime type information into readable names by demangling them, dropping the anonymous
 * namespace prefix and, for full names, replacing "::" with dots.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {
namespace {

void EraseAll(std::string& text, std::string_view part, std::string_view replacement = {})
{
    // The search resumes after the inserted text, so a replacement is never itself replaced.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + replacement.size()))
        text.replace(at, part.size(), replacement);
}

} // namespace

std::string ReadableTypeName(std::type_index type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // When demangling fails, the raw name is used.
    std::string name = status == 0 ? demangled.get() : type.name();
    // File-local types are common in game code; the prefix only adds noise to messages.
    EraseAll(name, "(anonymous namespace)::");
    return name;
}

std::string FullTypeName(std::type_index type)
{
    std::string name = ReadableTypeName(type);
    EraseAll(name, "::", ".");
    return name;
}

} // namespace engine
