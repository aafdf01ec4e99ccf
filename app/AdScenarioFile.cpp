/*
 * Tries two lookups in turn and answers with an empty optional when both miss. The error_code form
 * of is_regular_file does not throw, so a path that cannot be examined counts as absent.
 */
#include "AdScenarioFile.h"

#include "engine/assets/ContentFolder.h"
#include "engine/log/Log.h"

#include <filesystem>

namespace app {

std::optional<sdk::AdScenario> LoadAdScenario(const std::string& nameOrFile)
{
    const std::string name = nameOrFile.empty() ? "default" : nameOrFile;
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) return sdk::AdScenario::Load(name);
    // "no-fill" becomes scenarios/ads/no-fill.json under the content folder.
    const auto shipped = engine::ContentFolder::Default() / "scenarios" / "ads" / (name + ".json");
    if (std::filesystem::is_regular_file(shipped, error)) return sdk::AdScenario::Load(shipped);
    engine::Log::Error("No ad scenario '{}': neither a file nor one of default, late-reward, no-fill, offline", name);
    return std::nullopt;
}

} // namespace app
