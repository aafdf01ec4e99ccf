/*
 * Flattens a gradient into numbered material properties. Colour keys and alpha keys are separate
 * lists with their own times and may differ in length, so each kind has its own helper and count.
 */
#include "framework/helpers/MaterialExtension.h"

#include "engine/math/Gradient.h"
#include "engine/rendering/Material.h"

#include <fmt/format.h>

#include <cstddef>

namespace Orvex::Core::Utils::MaterialExtension {
namespace {

// The slot number ends the property name: slot 2 writes _Color2 and _ColorTime2.
void SetColorKey(engine::Material& material, std::size_t slot, const engine::Color& color, float time)
{
    material.SetColor(fmt::format("_Color{}", slot), color);
    material.SetFloat(fmt::format("_ColorTime{}", slot), time);
}

void SetAlphaKey(engine::Material& material, std::size_t slot, float alpha, float time)
{
    material.SetFloat(fmt::format("_Alpha{}", slot), alpha);
    material.SetFloat(fmt::format("_AlphaTime{}", slot), time);
}

} // namespace

void SetGradient(engine::Material& material, const engine::Gradient* gradient)
{
    // The reset has to come before the keys are written, or it would wipe them. With three colour
    // keys, slots 0 to 2 are then overwritten and 3 to 7 keep magenta and -1.
    for (std::size_t slot = 0; slot < GradientSlots; ++slot) {
        SetColorKey(material, slot, engine::Color::Magenta(), -1.0f);
        SetAlphaKey(material, slot, -1.0f, -1.0f);
    }
    if (!gradient) return;
    // These loops follow the gradient's own key counts, so it must have no more than GradientSlots
    // keys of a kind; a ninth would go to slot 8, which the reset does not cover.
    for (std::size_t i = 0; i < gradient->colorKeys.size(); ++i) SetColorKey(material, i, gradient->colorKeys[i].color, gradient->colorKeys[i].time);
    for (std::size_t i = 0; i < gradient->alphaKeys.size(); ++i) SetAlphaKey(material, i, gradient->alphaKeys[i].alpha, gradient->alphaKeys[i].time);
    material.SetInt("_Colors", static_cast<int>(gradient->colorKeys.size()));
    material.SetInt("_Alphas", static_cast<int>(gradient->alphaKeys.size()));
}

} // namespace Orvex::Core::Utils::MaterialExtension
