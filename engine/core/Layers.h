#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers, by number and by name. Content names the layers it uses.
class Layers {
public:
    static constexpr int Count = 32;

    // Number of the named layer, or -1.
    static int NameToLayer(std::string_view name);
    // Name of the layer, or "" when it has none.
    static const std::string& LayerToName(int layer);
    static void Define(int layer, std::string name);
    // A bit mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

private:
    static std::array<std::string, Count>& Names();
};

} // namespace engine
