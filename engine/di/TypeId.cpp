#include "engine/di/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {

std::string TypeId::Name() const
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(m_info->name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : m_info->name();
    // File-local types are common in game code; the prefix only adds noise to messages.
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous, at))
        name.erase(at, anonymous.size());
    return name;
}

} // namespace engine
