/*
 * Maps the ad settings and the networks' keys to JSON through field tables. The tables nest: the
 * config's table starts from the base class's fields and adds m_keys, whose type has a table of
 * its own, and the remote field list is built from the config's table and the base's remote list.
 * SetKeys() replaces the key set from a JSON text and either takes over a completely read set or
 * changes nothing.
 */
#include "services/ads/MoPubAdConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

#include "engine/log/Log.h"
#include "engine/serialization/JsonReadContext.h"

namespace Orvex::Core::Ads {

const engine::FieldTable<MoPubAdConfig::Keys>& MoPubAdConfig::Keys::Fields()
{
    // Built on the first call and shared afterwards. The strings are matched against the JSON, so
    // a spelling such as VerizonSideId has to stay as it is.
    static const auto table = engine::FieldTable<Keys>{}
                                  .Add("BannerKey", &Keys::BannerKey)
                                  .Add("InterstitialKey", &Keys::InterstitialKey)
                                  .Add("RewardKey", &Keys::RewardKey)
                                  .Add("AdcolonyAppId", &Keys::AdcolonyAppId)
                                  .Add("AdcolonyZoneIds", &Keys::AdcolonyZoneIds)
                                  .Add("ApplovinSdkKey", &Keys::ApplovinSdkKey)
                                  .Add("ChartboostAppId", &Keys::ChartboostAppId)
                                  .Add("ChartboostAppSignature", &Keys::ChartboostAppSignature)
                                  .Add("FyberAppId", &Keys::FyberAppId)
                                  .Add("InmobiAccountId", &Keys::InmobiAccountId)
                                  .Add("IronsourceAppId", &Keys::IronsourceAppId)
                                  .Add("MintegralAppId", &Keys::MintegralAppId)
                                  .Add("MintegralAppKey", &Keys::MintegralAppKey)
                                  .Add("PangleAppId", &Keys::PangleAppId)
                                  .Add("TapjoySdkKey", &Keys::TapjoySdkKey)
                                  .Add("EngineAdsGameId", &Keys::EngineAdsGameId)
                                  .Add("VerizonSideId", &Keys::VerizonSideId)
                                  .Add("VungleAppId", &Keys::VungleAppId);
    return table;
}

const engine::FieldTable<MoPubAdConfig>& MoPubAdConfig::Fields()
{
    // Starting from the base table keeps the inherited settings in the list; a table begun with {}
    // would drop them.
    static const auto table = engine::FieldTable<MoPubAdConfig>{AbstractAdConfig::Fields()}
                                  .Add("m_isChineseDisabled", &MoPubAdConfig::m_isChineseDisabled)
                                  .Add("m_allowLegitimateInterest", &MoPubAdConfig::m_allowLegitimateInterest)
                                  .Add("m_logLevel", &MoPubAdConfig::m_logLevel)
                                  .Add("m_keys", &MoPubAdConfig::m_keys)
                                  .Add("m_connectivityProbeUrl", &MoPubAdConfig::m_connectivityProbeUrl);
    return table;
}

const RemoteConfigs::RemoteFieldList& MoPubAdConfig::RemoteFields() const
{
    static const auto table = RemoteConfigs::RemoteFieldTable<MoPubAdConfig>(Fields(), AbstractAdConfig::RemoteFields());
    return table;
}

bool MoPubAdConfig::SetKeys(std::string_view json)
{
    // The last argument turns exceptions off, so broken text gives a discarded value instead of a
    // throw.
    const auto document = nlohmann::ordered_json::parse(json, nullptr, false);
    // Reading goes into a local set, so a failure after some fields were filled leaves m_keys as
    // it was.
    Keys keys;
    engine::JsonReadContext context;
    if (!document.is_discarded() && context.Run([&] { return context.Read(document, keys); })) {
        m_keys = std::move(keys);
        return true;
    }
    engine::Log::Error("MoPubAdConfig: SetKeys(): the keys are not a readable key set ({}); keeping the old ones",
        document.is_discarded() ? "not JSON" : context.Error());
    return false;
}

} // namespace Orvex::Core::Ads
