/*
 * The interface through which an eye direction can be replaced before use.
 */
#pragma once

#include <glm/glm.hpp>

namespace Orvex::TechArt::Tools::Eyes {

class IEyePostProcessor {
public:
    virtual ~IEyePostProcessor() = default;
    virtual glm::vec3 PostProcess(const glm::vec3& eyeDir) = 0;
};

} // namespace Orvex::TechArt::Tools::Eyes
