/*
 * Describes the config's fields twice: Fields names both for serialization, and RemoteFields
 * builds on that table and gives a remote key to RateUsShowAfter alone.
 */
#include "services/review/RateUsConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"
#include "framework/remoteconfig/attributes/RemoteIntField.h"

namespace Orvex::Core::Review {

const engine::FieldTable<RateUsConfig>& RateUsConfig::Fields()
{
    static const auto table = engine::FieldTable<RateUsConfig>{}
                                  .Add("RateUsShowAfter", &RateUsConfig::RateUsShowAfter)
                                  .Add("m_clearInterstitialTimeoutAfterRateUs", &RateUsConfig::m_clearInterstitialTimeoutAfterRateUs);
    return table;
}

const RemoteConfigs::RemoteFieldList& RateUsConfig::RemoteFields() const
{
    // Built once and shared by all instances, so it may describe the fields but must not depend on
    // the values of one object.
    static const auto table = RemoteConfigs::RemoteFieldTable<RateUsConfig>(Fields()).Add(
        "RateUsShowAfter", std::make_shared<RemoteConfigs::Attributes::RemoteIntField>("rate_us_show_after_level"));
    return table;
}

} // namespace Orvex::Core::Review
