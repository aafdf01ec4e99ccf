#pragma once

#include "engine/core/Color.h"

#include <vector>

namespace engine {

// Colour and alpha of a gradient are keyed apart; a colour key's own alpha is not used.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode {
    Blend, // linear between the keys around t
    Fixed, // steps: the first key at or after t
};

// An authored gradient over 0..1. Plain data so content can fill it; keys go in ascending time.
// Without colour keys the colour is white, without alpha keys the alpha is 1.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;
};

} // namespace engine
