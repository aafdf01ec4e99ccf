#pragma once

#include "engine/EngineComponents.h"
#include "engine/assets/Template.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace pool_testing {

// A one-object template; `withBehaviour` gives it a camera, the simplest engine behaviour.
inline std::shared_ptr<engine::Template> MakeTemplate(const std::string& name, bool withBehaviour = true)
{
    engine::RegisterEngineComponents();
    nlohmann::ordered_json document = {{"name", name}};
    if (withBehaviour) document["components"] = nlohmann::ordered_json::array({{{"$type", "Engine.Camera, Engine"}}});
    std::string error;
    return engine::Template::Create(std::move(document), nullptr, error);
}

} // namespace pool_testing
