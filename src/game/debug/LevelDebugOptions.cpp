/*
 * Reads and writes the profile's level index as a number counted from 1, and polls it every frame
 * to tell listeners when it has moved. Without a profile the number reads as 0 and edits do
 * nothing.
 */
#include "game/debug/LevelDebugOptions.h"

#include "modules/model/user/User.h"

#include "engine/reactive/Observables.h"

#include <algorithm>

namespace Game::Debug {

LevelDebugOptions::~LevelDebugOptions()
{
    // The watch captures this, so it must not outlive the object.
    if (m_levelNumberWatch) m_levelNumberWatch->Dispose();
}

int LevelDebugOptions::LevelNumber() const
{
    return m_user ? m_user->Data().CurrentLevelIndex.Value() + 1 : 0;
}

void LevelDebugOptions::SetLevelNumber(int value)
{
    // Entering 7 stores index 6; entering 0 or -5 stores index 0.
    if (m_user) m_user->Data().CurrentLevelIndex.SetValue(std::max(value, 1) - 1);
}

void LevelDebugOptions::WatchLevelNumber(std::vector<std::string> properties)
{
    if (m_levelNumberWatch) m_levelNumberWatch->Dispose();
    m_levelNumberWatch = engine::Observables::EveryUpdate().Subscribe([this, properties = std::move(properties)](std::int64_t) {
        const int number = LevelNumber();
        if (number == m_lastLevelNumberValue) return;
        // Remembered before notifying, so a listener that triggers another check sees the change
        // as handled.
        m_lastLevelNumberValue = number;
        for (const std::string& property : properties) OnPropertyChanged(property);
    });
}

engine::DebugConsole::Option LevelDebugOptions::LevelNumberOption(std::string category)
{
    return engine::DebugConsole::Option::Number(
        std::move(category), LevelNumberProperty, [this] { return LevelNumber(); }, [this](int value) { SetLevelNumber(value); });
}

} // namespace Game::Debug
