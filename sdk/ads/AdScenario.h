#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

// How the scripted ad SDK answers, format by format. Each list is taken in order, one entry per
// request or show; its last entry then stands for every later one.
//   {"network": "online" | "offline",
//    "initialize": {"delay": 0.5},
//    "rewarded": {"loads": [LOAD...], "shows": [SHOW...]},
//    "interstitial": {"loads": [LOAD...], "shows": [SHOW...]},
//    "banner": {"loads": [LOAD...]},
//    "impression": {...the impression record the SDK reports after each ad it shows...}}
// LOAD: {"delay": s, "error": "no fill" (absent: the ad fills), "expire": s after loading (absent: never)}
// SHOW, rewarded: {"outcome": "reward_before_close" | "reward_after_close" | "no_reward" | "fail_to_play",
//                  "watch": s, "rewardDelay": s after the close, "error": text for fail_to_play}
// SHOW, interstitial: {"watch": s, "error": text (absent: it shows)}
struct AdLoadScript {
    float delay = 1.0f;
    std::optional<std::string> error;
    std::optional<float> expire;
};

enum class AdOutcome { RewardBeforeClose, RewardAfterClose, NoReward, FailToPlay };

struct AdShowScript {
    AdOutcome outcome = AdOutcome::RewardBeforeClose;
    float watch = 15.0f;
    float rewardDelay = 0.0f;
    std::string error;
};

struct AdFormatScript {
    std::vector<AdLoadScript> loads{AdLoadScript{}};
    std::vector<AdShowScript> shows{AdShowScript{}};
};

struct AdScenario {
    bool online = true;
    float initializeDelay = 0.05f;
    AdFormatScript rewarded;
    AdFormatScript interstitial;
    AdFormatScript banner;
    // Empty: impressions carry no record.
    std::string impressionJson;

    // Logs what is wrong (naming the JSON pointer) and gives nothing for a malformed scenario.
    static std::optional<AdScenario> Parse(const nlohmann::json& json, const std::string& source);
    static std::optional<AdScenario> Load(const std::filesystem::path& file);
};

} // namespace sdk
