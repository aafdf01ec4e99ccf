/*
 * Turns a JSON description of an ad SDK's behaviour into an AdScenario, or into nothing when a
 * part is malformed. Load parses the file and hands the document to Parse, which calls ReadFormat
 * for each ad format; that in turn checks the list entries through Read and ReadOutcome. Success
 * travels back as a bool and the first false stops the rest, so a half-filled scenario does not
 * reach the caller. Absent members keep the defaults of the structs.
 */
#include "sdk/ads/AdScenario.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <fstream>

namespace sdk {
namespace {

// Reads the member when it is there; false (after logging) when it is of the wrong kind.
template <class T>
bool Read(const nlohmann::json& object, const char* key, T& value, const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end()) return true;
    try {
        // get throws before the assignment happens, so a member of the wrong kind leaves value as
        // it was.
        value = found->get<T>();
        return true;
    } catch (const nlohmann::json::exception&) {
        engine::Log::Error("Ad scenario {}/{}: not of the right kind", where, key);
        return false;
    }
}

bool ReadOutcome(const nlohmann::json& show, AdOutcome& outcome, const std::string& where)
{
    std::string name;
    if (!Read(show, "outcome", name, where)) return false;
    // A missing or empty outcome keeps the caller's default and is not reported as unknown.
    if (name.empty()) return true;
    static const std::pair<const char*, AdOutcome> Names[] = {
        {"reward_before_close", AdOutcome::RewardBeforeClose},
        {"reward_after_close", AdOutcome::RewardAfterClose},
        {"no_reward", AdOutcome::NoReward},
        {"fail_to_play", AdOutcome::FailToPlay},
    };
    for (const auto& [text, value] : Names) {
        if (name != text) continue;
        outcome = value;
        return true;
    }
    engine::Log::Error("Ad scenario {}/outcome: '{}' is not an outcome", where, name);
    return false;
}

bool ReadFormat(const nlohmann::json& json, const char* name, AdFormatScript& format, const std::string& source)
{
    const auto found = json.find(name);
    if (found == json.end()) return true;
    const std::string where = source + "#/" + name;
    bool ok = found->is_object();
    if (auto loads = found->find("loads"); ok && loads != found->end()) {
        // An empty list is refused because the last entry has to stand for all later requests, and
        // there would be none. Without the key the single default entry stays; with it, the clear
        // below drops that default so the script begins at its own first entry.
        ok = loads->is_array() && !loads->empty();
        format.loads.clear();
        for (std::size_t i = 0; ok && i < loads->size(); ++i) {
            const std::string at = fmt::format("{}/loads/{}", where, i);
            AdLoadScript load;
            // These two go through plain locals because their fields are optional and only a key
            // that is present sets them. So "error": "" still scripts a failing load, with an
            // empty text.
            float expire = 0.0f;
            std::string error;
            const auto& entry = (*loads)[i];
            ok = entry.is_object() && Read(entry, "delay", load.delay, at) && Read(entry, "error", error, at)
                && Read(entry, "expire", expire, at);
            if (entry.contains("error")) load.error = error;
            if (entry.contains("expire")) load.expire = expire;
            format.loads.push_back(load);
        }
    }
    if (auto shows = found->find("shows"); ok && shows != found->end()) {
        ok = shows->is_array() && !shows->empty();
        format.shows.clear();
        for (std::size_t i = 0; ok && i < shows->size(); ++i) {
            const std::string at = fmt::format("{}/shows/{}", where, i);
            AdShowScript show;
            const auto& entry = (*shows)[i];
            ok = entry.is_object() && ReadOutcome(entry, show.outcome, at) && Read(entry, "watch", show.watch, at)
                && Read(entry, "rewardDelay", show.rewardDelay, at) && Read(entry, "error", show.error, at);
            // An error alone means the show fails: {"error": "x"} becomes FailToPlay, while
            // {"outcome": "no_reward", "error": "x"} stays NoReward.
            if (ok && entry.contains("error") && !entry.contains("outcome")) show.outcome = AdOutcome::FailToPlay;
            format.shows.push_back(show);
        }
    }
    // Also follows the more exact line from Read or ReadOutcome, so one mistake can give two log
    // lines.
    if (!ok) engine::Log::Error("Ad scenario {}: expected an object with non-empty lists of objects", where);
    return ok;
}

} // namespace

std::optional<AdScenario> AdScenario::Parse(const nlohmann::json& json, const std::string& source)
{
    if (!json.is_object()) {
        engine::Log::Error("Ad scenario {}: expected a JSON object", source);
        return std::nullopt;
    }
    AdScenario scenario;
    std::string network = "online";
    bool ok = Read(json, "network", network, source);
    if (ok && network != "online" && network != "offline") {
        engine::Log::Error("Ad scenario {}#/network: '{}' is neither online nor offline", source, network);
        ok = false;
    }
    scenario.online = network == "online";
    if (auto initialize = json.find("initialize"); ok && initialize != json.end())
        ok = initialize->is_object() && Read(*initialize, "delay", scenario.initializeDelay, source + "#/initialize");
    ok = ok && ReadFormat(json, "rewarded", scenario.rewarded, source) && ReadFormat(json, "interstitial", scenario.interstitial, source)
        && ReadFormat(json, "banner", scenario.banner, source);
    // A null impression counts as absent; anything else is kept as compact JSON text.
    if (auto impression = json.find("impression"); ok && impression != json.end() && !impression->is_null())
        scenario.impressionJson = impression->dump();
    if (!ok) return std::nullopt;
    return scenario;
}

std::optional<AdScenario> AdScenario::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream) {
        engine::Log::Error("Ad scenario {}: cannot be read", file.string());
        return std::nullopt;
    }
    // The last argument turns exceptions off, so broken text comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(stream, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("Ad scenario {}: not JSON", file.string());
        return std::nullopt;
    }
    return Parse(json, file.string());
}

} // namespace sdk
