#pragma once

namespace engine {
class Component;
}

namespace Tools {

// Run-time helpers the content library lends the game.
struct EngineExtensions {
    // Switches on or off the scene object that carries the component.
    static void SetActive(engine::Component& obj, bool value);
};

} // namespace Tools
