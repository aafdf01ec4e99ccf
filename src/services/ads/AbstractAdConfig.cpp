/*
 * Describes the SDK-independent ad settings to the engine in two tables: one lists the stored
 * fields, the other picks those that remote config may override. The remote table is built on top
 * of the field table, so both work with the same names and members.
 */
#include "services/ads/AbstractAdConfig.h"

#include "services/ads/RemoteDurationField.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

namespace Orvex::Core::Ads {

const engine::FieldTable<AbstractAdConfig>& AbstractAdConfig::Fields()
{
    // Built on the first call and shared by all later ones. The strings name the stored fields, so
    // renaming a member must leave its string alone.
    static const auto table = engine::FieldTable<AbstractAdConfig>{}
                                  .Add("m_interstitialTimeout", &AbstractAdConfig::m_interstitialTimeout)
                                  .Add("m_adsInterLoadTimeout", &AbstractAdConfig::m_adsInterLoadTimeout)
                                  .Add("m_adsBannerLoadTimeout", &AbstractAdConfig::m_adsBannerLoadTimeout)
                                  .Add("m_interstitialReloadTimeoutSec", &AbstractAdConfig::m_interstitialReloadTimeoutSec)
                                  .Add("m_interstitialReloadMaxAttempts", &AbstractAdConfig::m_interstitialReloadMaxAttempts)
                                  .Add("m_enableBannerOnStart", &AbstractAdConfig::m_enableBannerOnStart)
                                  .Add("m_bannerPosition", &AbstractAdConfig::m_bannerPosition);
    return table;
}

const RemoteConfigs::RemoteFieldList& AbstractAdConfig::RemoteFields() const
{
    // Each name repeats an entry of Fields(), while the key passed to RemoteDurationField is the
    // remote one: m_interstitialTimeout is looked up as "interstitial_timeout". The reload
    // settings and the banner settings are not listed and keep their authored values.
    static const auto table = RemoteConfigs::RemoteFieldTable<AbstractAdConfig>(Fields())
                                  .Add("m_interstitialTimeout", std::make_shared<RemoteDurationField>(std::string(InterstitialTimeoutKey)))
                                  .Add("m_adsInterLoadTimeout", std::make_shared<RemoteDurationField>(std::string(AdsInterLoadTimeoutKey)))
                                  .Add("m_adsBannerLoadTimeout", std::make_shared<RemoteDurationField>(std::string(AdsBannerLoadTimeoutKey)));
    return table;
}

} // namespace Orvex::Core::Ads
