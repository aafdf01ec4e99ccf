#pragma once

namespace engine {
class Component;
}

namespace Orvex::TechArt::Tools::Extensions {

// Run-time helpers the content library lends the game.
struct EngineExtensions {
    // Switches on or off the scene object that carries the component, whatever its state was;
    // the component's own enabled flag is left alone.
    static void SetActive(engine::Component& obj, bool value);
};

} // namespace Orvex::TechArt::Tools::Extensions
