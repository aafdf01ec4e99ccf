#pragma once

#include "engine/di/ProjectContext.h"

#include <memory>
#include <string>

namespace engine {
class IKeyValueStore;
class Localization;
} // namespace engine

namespace Pinfray {

// Wires the game up on a running engine: registers the types content names, fills the
// application-wide container (the framework's installers first, then the platform services
// given here), sets the build list and loads the boot scene, whose boot object takes it from there.
class Application {
public:
    static constexpr int BootSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;

    explicit Application(engine::IKeyValueStore& store);
    ~Application();

    void Boot();
    engine::ProjectContext& Context() { return m_context; }
    const std::string& Language() const;

private:
    // Before the context, which hands it out.
    std::unique_ptr<engine::Localization> m_localization;
    engine::ProjectContext m_context;
};

} // namespace Pinfray
