#pragma once

#include "engine/debug/DebugConsole.h"
#include "engine/reactive/Disposable.h"

#include <string>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Game::Debug {

// What the game's debug pages share: the level number of the player's profile, shown and
// edited as an option, and a per-frame watch that names the options to read again whenever
// the number changes.
class LevelDebugOptions : public engine::INotifyPropertyChanged {
public:
    using User = ::Modules::Core::Modules::Scripts::Model::User::User;

    static constexpr const char* LevelNumberProperty = "LevelNumber";

    ~LevelDebugOptions() override;
    LevelDebugOptions(const LevelDebugOptions&) = delete;
    LevelDebugOptions& operator=(const LevelDebugOptions&) = delete;

    engine::Event<const std::string&>& PropertyChanged() override { return m_propertyChanged; }
    void OnPropertyChanged(const std::string& propertyName) { m_propertyChanged.Raise(propertyName); }

    // The profile's level index + 1.
    int LevelNumber() const;
    // Only in memory: the next level start saves it. A number below 1 would make an index the
    // catalogue cannot answer, so it counts as 1.
    void SetLevelNumber(int value);

    // The options this container puts into the console.
    virtual std::vector<engine::DebugConsole::Option> Options() = 0;

protected:
    LevelDebugOptions() = default;

    // From the next frame on, every frame: when the level number differs from the last one
    // noticed (0 at first, so the first frame always does), notify each of `properties`.
    void WatchLevelNumber(std::vector<std::string> properties);
    engine::DebugConsole::Option LevelNumberOption(std::string category);

    User* m_user = nullptr;

private:
    engine::Event<const std::string&> m_propertyChanged;
    int m_lastLevelNumberValue = 0;
    engine::Subscription m_levelNumberWatch;
};

} // namespace Game::Debug
