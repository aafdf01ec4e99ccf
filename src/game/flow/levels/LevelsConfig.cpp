/*
 * Answers a level index from the authored list, and past its end from the repeat policy or,
 * without one, from a built-in rotation over the repeatable levels. GetLevelConfig and
 * PeekLevelConfig share that path, but call different policy methods and treat a negative index
 * differently. A remote list gets through TryParse only if it can be read as levels and
 * RejectionOf finds nothing against it.
 */
#include "game/flow/levels/LevelsConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteJSONField.h"
#include "framework/remoteconfig/attributes/RemoteText.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <fmt/format.h>

namespace Orvex::GameCore {
namespace {

using namespace Orvex::Core::RemoteConfigs;

// A remote catalogue that would leave the game without a level to play is refused as a whole,
// with the reason in the error log, and the catalogue in use stays.
class RemoteLevelsField final : public Attributes::RemoteField {
public:
    using RemoteField::RemoteField;

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override
    {
        // No text is no remote value, which is not a fault of the remote catalogue.
        if (Attributes::RemoteText::TrimWhite(stringValue).empty()) {
            convertedValue = nullptr;
            return false;
        }
        if (!m_json.TryParse(stringValue, convertedValue)) {
            engine::Log::Error("LevelsConfig: the remote '{}' is not a list of levels; the catalogue stays as it is", Name());
            return false;
        }
        // A scratch copy that exists only for the check; what the caller receives on success is
        // the JSON in convertedValue.
        CatalogueLevels levels;
        engine::JsonReadContext context;
        // The tests run from cheapest to deepest: null, then readable as levels, then fit to play.
        // The first that fails supplies the reason, and an empty string means the list is
        // accepted.
        const std::string rejection = convertedValue.is_null() ? "it is null"
            : context.Run([&] { return context.Read(convertedValue, levels); }) ? LevelsConfig::RejectionOf(levels)
                                                                               : context.Error();
        if (rejection.empty()) return true;
        engine::Log::Error("LevelsConfig: the remote '{}' is refused, {}; the catalogue stays as it is", Name(), rejection);
        convertedValue = nullptr;
        return false;
    }

private:
    // Name() can be used here because the base class is constructed before the members.
    Attributes::RemoteJSONField<CatalogueLevels> m_json{Name()};
};

} // namespace

const LevelsConfig::LevelConfig* LevelsConfig::GetLevelConfig(int levelIndex)
{
    const LevelConfig* level = nullptr;
    // An authored entry wins, so the policy is asked only for indexes at or past Levels.size().
    // With 10 levels, index 9 is answered here and index 10 goes to the policy.
    if (TryGetLevelConfig(level, levelIndex)) return level;
    if (levelIndex < 0) {
        engine::Log::Error("LevelsConfig: GetLevelConfig(): no level at levelIndex({})", levelIndex);
        return nullptr;
    }
    return m_repeatLevelsConfig ? m_repeatLevelsConfig->GetRepeatLevel(levelIndex, Levels) : GetRepeatLevel(levelIndex);
}

const LevelsConfig::LevelConfig* LevelsConfig::PeekLevelConfig(int levelIndex)
{
    const LevelConfig* level = nullptr;
    // A negative index gives null without a log entry, unlike in GetLevelConfig.
    if (TryGetLevelConfig(level, levelIndex) || levelIndex < 0) return level;
    // The built-in rotation keeps no state, so it serves for peeking as well.
    return m_repeatLevelsConfig ? m_repeatLevelsConfig->PeekRepeatLevel(levelIndex, Levels) : GetRepeatLevel(levelIndex);
}

bool LevelsConfig::TryGetLevelConfig(const LevelConfig*& levelConfig, int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= Levels.size()) return false;
    // Points into Levels, so it is valid only until that vector is changed. On failure the
    // caller's pointer is left untouched.
    levelConfig = &Levels[static_cast<std::size_t>(index)];
    return true;
}

const LevelsConfig::LevelConfig* LevelsConfig::GetRepeatLevel(int level) const
{
    const auto repeatable = RepeatableLevels(Levels);
    // Counts from the end of the whole catalogue, not of the repeatable part. With 10 levels of
    // which 4 are repeatable, index 13 gives 3 and takes the last repeatable one, and index 14
    // gives 4 % 4 = 0 and starts over. A negative value is turned away before the cast to an
    // unsigned type.
    const int past = level - static_cast<int>(Levels.size());
    if (repeatable.empty() || past < 0) {
        engine::Log::Error("LevelsConfig: GetRepeatLevel(): no repeatable level for levelIndex({})", level);
        return nullptr;
    }
    return repeatable[static_cast<std::size_t>(past) % repeatable.size()];
}

void LevelsConfig::Inject(engine::Injector& injector)
{
    if (m_repeatLevelsConfig) m_repeatLevelsConfig->Inject(injector);
}

std::string LevelsConfig::RejectionOf(const CatalogueLevels& levels)
{
    if (levels.empty()) return "it lists no level";
    // One level without sub-level ids is enough to refuse the list; the position in the message
    // counts from 0.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].SubLevels.empty()) return fmt::format("level {} ('{}') has no sub-level ids", i, levels[i].LevelId);
    if (RepeatableLevels(levels).empty()) return "no level in it is repeatable";
    return {};
}

const RemoteFieldList& LevelsConfig::RemoteFields() const
{
    // Binds Levels to RemoteLevelsField so that a remote list goes through the checks in TryParse.
    static const auto table = RemoteFieldTable<LevelsConfig>(Fields()).Add("Levels", std::make_shared<RemoteLevelsField>(LevelsRemoteKey));
    return table;
}

const engine::FieldTable<LevelsConfig>& LevelsConfig::Fields()
{
    static const auto table = engine::FieldTable<LevelsConfig>{}
                                  .Add("m_repeatLevelsConfig", &LevelsConfig::m_repeatLevelsConfig)
                                  .Add("Levels", &LevelsConfig::Levels);
    return table;
}

} // namespace Orvex::GameCore
