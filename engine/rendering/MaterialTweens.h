#pragma once

#include "engine/rendering/Material.h"
#include "engine/tween/Tweens.h"

#include <memory>
#include <string>

namespace engine {

// Tweens of a material's named properties. The tween holds the material, so it may outlive the
// renderer that drew with it; kill by target matches the material.
class MaterialTweens {
public:
    static Tween Float(const std::shared_ptr<Material>& material, std::string property, float end, float duration)
    {
        return Tweens::To<float>([material, property] { return material->GetFloat(property); },
            [material, property](const float& value) { material->SetFloat(property, value); }, end, duration)
            .SetTarget(static_cast<const void*>(material.get()));
    }
};

} // namespace engine
