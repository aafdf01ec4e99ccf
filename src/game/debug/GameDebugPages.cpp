/*
 * Makes debug option containers through the dependency container and puts their options on the
 * engine's console. A level's page belongs to the caller and leaves the console with it, while the
 * custom page is made once and stays with GameDebugPages.
 */
#include "game/debug/GameDebugPages.h"

#include "game/debug/CustomDebugGame.h"

#include "engine/core/Engine.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace Game::Debug {

// The page is built from m_debugGame, so that member has to stay declared before m_page.
DebugGamePage::DebugGamePage(engine::DiContainer& container, engine::DebugConsole& console)
    : m_console(console)
    , m_debugGame(container.Instantiate<DebugGame>())
    , m_page(console.AddOptions(m_debugGame->Options(), m_debugGame.get()))
{
}

DebugGamePage::~DebugGamePage()
{
    // Runs before the members are destroyed, so the console drops the page while its DebugGame
    // still exists.
    m_console.RemovePage(m_page);
}

GameDebugPages::GameDebugPages(engine::Engine& engine)
    : m_engine(engine)
{
}

GameDebugPages::~GameDebugPages() = default;

bool GameDebugPages::AreOn(bool developerTools, bool configSwitch, bool localSwitch)
{
    if (developerTools) return configSwitch || localSwitch;
    if (configSwitch) engine::Log::Warning("The debug console is asked for, but release builds leave it out");
    return false;
}

std::unique_ptr<DebugGamePage> GameDebugPages::AddDebugGame(engine::DiContainer& container)
{
    return std::make_unique<DebugGamePage>(container, m_engine.Extension<engine::DebugConsole>());
}

void GameDebugPages::AddCustomDebugGame(engine::DiContainer& container)
{
    // A second level's call ends here, and its container is not used.
    if (m_customDebugGame) return;
    m_customDebugGame = container.Instantiate<CustomDebugGame>();
    m_engine.Extension<engine::DebugConsole>().AddOptions(m_customDebugGame->Options(), m_customDebugGame.get());
}

} // namespace Game::Debug
