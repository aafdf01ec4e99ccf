#pragma once

#include "engine/context/ProjectContext.h"

#include <memory>
#include <string>

namespace engine {
class IKeyValueStore;
class Localization;
} // namespace engine

namespace sdk {
class SdkStandIns;
}

namespace Pinfray {

// Wires the game up on a running engine: registers the types content names, fills the
// application-wide container (the framework's installers first, then the platform services
// given here), sets the build list and loads the boot scene, whose boot object takes it from there.
class Application {
public:
    static constexpr int BootSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;

    // The device has the ad and device services but no analytics SDK, as in the editor.
    explicit Application(engine::IKeyValueStore& store);
    Application(engine::IKeyValueStore& store, std::unique_ptr<sdk::SdkStandIns> sdks);
    ~Application();

    void Boot();
    engine::ProjectContext& Context() { return m_context; }
    const std::string& Language() const;
    // The outside services of this run; set them up before Boot.
    sdk::SdkStandIns& Sdks() { return *m_sdks; }

private:
    // Before the context, which hands them out.
    std::unique_ptr<engine::Localization> m_localization;
    std::unique_ptr<sdk::SdkStandIns> m_sdks;
    engine::ProjectContext m_context;
};

} // namespace Pinfray
