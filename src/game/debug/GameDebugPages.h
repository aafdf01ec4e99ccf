#pragma once

#include "game/debug/DebugGame.h"

#include "engine/core/BuildInfo.h"

#include <cstdint>
#include <memory>

namespace engine {
class DebugConsole;
class DiContainer;
class Engine;
} // namespace engine

namespace Game::Debug {

class CustomDebugGame;

// A level's DebugGame on the console: the page and its per-frame watch go with it.
class DebugGamePage {
public:
    DebugGamePage(engine::DiContainer& container, engine::DebugConsole& console);
    ~DebugGamePage();
    DebugGamePage(const DebugGamePage&) = delete;
    DebugGamePage& operator=(const DebugGamePage&) = delete;

    DebugGame& Container() { return *m_debugGame; }

private:
    engine::DebugConsole& m_console;
    std::unique_ptr<DebugGame> m_debugGame;
    std::uint64_t m_page = 0;
};

// The game's debug pages for one run of the engine: whether they are on, and the one
// CustomDebugGame, made with the first level that adds them and kept from then on.
class GameDebugPages {
public:
    explicit GameDebugPages(engine::Engine&);
    ~GameDebugPages();

    // Asked for on the command line of a developer build.
    void SetLocalSwitch(bool on) { m_localSwitch = on; }
    // Whether the levels add the pages, with the config's switch.
    bool AreOn(bool configSwitch) const { return AreOn(engine::IsDevelopmentBuild, configSwitch, m_localSwitch); }
    // Only builds with the developer tools have the pages; there either switch turns them on.
    // A release build asked by the config says that it leaves them out.
    static bool AreOn(bool developerTools, bool configSwitch, bool localSwitch);

    // A new DebugGame page from the container.
    std::unique_ptr<DebugGamePage> AddDebugGame(engine::DiContainer& container);
    // The first time only: the CustomDebugGame from the container, added to the console.
    void AddCustomDebugGame(engine::DiContainer& container);
    CustomDebugGame* GetCustomDebugGame() const { return m_customDebugGame.get(); }

private:
    engine::Engine& m_engine;
    bool m_localSwitch = false;
    std::unique_ptr<CustomDebugGame> m_customDebugGame;
};

} // namespace Game::Debug
