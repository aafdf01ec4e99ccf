/*
 * Keeps one process-wide table of layer names, filled with the built-in ones on first use and
 * changed through Define. Lookups scan it by name or index it by number.
 */
#include "engine/core/Layers.h"

#include "engine/log/Log.h"

namespace engine {

std::array<std::string, Layers::Count>& Layers::Names()
{
    static std::array<std::string, Count> names = [] {
        std::array<std::string, Count> builtIn;
        builtIn[0] = "Default";
        builtIn[1] = "TransparentFX";
        builtIn[2] = "Ignore Raycast";
        builtIn[4] = "Water";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

int Layers::NameToLayer(std::string_view name)
{
    const auto& names = Names();
    // Unnamed layers are skipped, so an empty name finds nothing. When two layers share a name,
    // the lowest number wins.
    for (int layer = 0; layer < Count; ++layer)
        if (!names[layer].empty() && names[layer] == name) return layer;
    return -1;
}

const std::string& Layers::LayerToName(int layer)
{
    static const std::string none;
    return layer >= 0 && layer < Count ? Names()[layer] : none;
}

void Layers::Define(int layer, std::string name)
{
    if (layer < 0 || layer >= Count) {
        Log::Error("Layer {} is outside 0..{}", layer, Count - 1);
        return;
    }
    // Replaces any earlier name, built-in ones included.
    Names()[layer] = std::move(name);
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names)
{
    std::uint32_t mask = 0;
    // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33. The unsigned 1 keeps the shift
    // valid for layer 31.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace engine
