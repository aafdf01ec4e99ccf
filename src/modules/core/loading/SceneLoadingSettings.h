#pragma once

#include "engine/core/Scene.h"
#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Modules::Core::Loading {

// One scene of a module: its name in the build list and how it is loaded.
struct SceneLoadingSettings {
    engine::LoadSceneMode m_mode = engine::LoadSceneMode::Additive;
    std::string m_name;

    static const engine::FieldTable<SceneLoadingSettings>& Fields();
};

} // namespace Orvex::Modules::Core::Loading
