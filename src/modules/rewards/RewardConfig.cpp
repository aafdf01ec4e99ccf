/*
 * Turns a reward into text and analytics parameters, and gives a config without an id the name of
 * its asset. OnValidate replaces only an empty id, while SetIdFromName overwrites whatever is
 * there.
 */
#include "modules/rewards/RewardConfig.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/serialization/JsonRecord.h"

#include <fmt/format.h>

namespace Orvex::Modules::Rewards {

std::string RewardConfig::ToString() const
{
    const std::string fullName = engine::FullTypeNameOf(*this);
    // A name without a dot is used whole; "A.B.CoinsRewardConfig" is cut to "CoinsRewardConfig".
    const std::size_t lastDot = fullName.rfind('.');
    return fmt::format("[{}: {}]", lastDot == std::string::npos ? fullName : fullName.substr(lastDot + 1), engine::JsonRecord::ToJson(*this).dump());
}

Orvex::Core::Analytics::AnalyticsParameters RewardConfig::GetAnalyticsParams() const
{
    return {{"gift_id", Id}};
}

void RewardConfig::OnValidate(std::string_view assetName)
{
    if (Id.empty()) SetIdFromName(assetName);
}

void RewardConfig::SetIdFromName(std::string_view assetName)
{
    // Logged before the assignment, so the text still shows the old id.
    engine::Log::Info("SetIdFromName {}", ToString());
    Id = assetName;
}

const engine::FieldTable<RewardConfig>& RewardConfig::Fields()
{
    static const auto table = engine::FieldTable<RewardConfig>{}.Add("Id", &RewardConfig::Id);
    return table;
}

} // namespace Orvex::Modules::Rewards
