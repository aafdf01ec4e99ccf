#pragma once

namespace engine {

// Registers the engine's components that templates add by "$type" ("Engine.UI.Slider, Engine"...).
void RegisterEngineComponents();

} // namespace engine
