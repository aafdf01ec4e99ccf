#pragma once

namespace engine {
class Material;
struct Gradient;
} // namespace engine

namespace Orvex::Core::Utils::MaterialExtension {

// How many keys of each kind the gradient shaders take.
inline constexpr int GradientSlots = 8;

// Writes the gradient into the shader's slot properties ("_Color{i}", "_ColorTime{i}",
// "_Alpha{i}", "_AlphaTime{i}") and the key counts ("_Colors", "_Alphas"). Every slot is first
// reset (magenta, values and times -1), so slots past the new keys keep nothing of an earlier
// gradient; with no gradient only that reset is done.
void SetGradient(engine::Material& material, const engine::Gradient* gradient);

} // namespace Orvex::Core::Utils::MaterialExtension
