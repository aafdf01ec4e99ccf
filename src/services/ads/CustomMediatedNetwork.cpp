/*
 * Builds the entries that describe extra ad networks to the mediation SDK, and lists the stored
 * fields of a test ad-unit set.
 */
#include "services/ads/CustomMediatedNetwork.h"

#include "engine/ui/Device.h"

namespace Orvex::Core::Ads {

// The vendor text serves as the name and as part of the class name: "IASDKMopub" gives
// "com.mopub.mobileads.IASDKMopubAdapterConfiguration". The options start empty.
CustomMediatedNetwork::CustomMediatedNetwork(const std::string& vendor)
    : sdk::MediatedNetwork{vendor, "com.mopub.mobileads." + vendor + "AdapterConfiguration", {}}
{
}

std::string FyberNetworkConfig::AdapterConfigurationClassName() const
{
    return engine::Device::Platform() == engine::RuntimePlatform::IPhonePlayer ? "IASDKMopubAdapterConfiguration" : "";
}

sdk::MediatedNetwork FyberNetworkConfig::NetworkOptions() const
{
    // Every platform but Android gets the iOS id, yet the class name is filled in on iPhone only;
    // elsewhere the entry carries an empty one.
    const bool android = engine::Device::Platform() == engine::RuntimePlatform::Android;
    return {"Fyber", AdapterConfigurationClassName(), {{"appID", android ? applicationIdAndroid : applicationIdIos}}};
}

const engine::FieldTable<MediationData>& MediationData::Fields()
{
    static const auto table = engine::FieldTable<MediationData>{}
                                  .Add("m_name", &MediationData::m_name)
                                  .Add("m_bannerKey", &MediationData::m_bannerKey)
                                  .Add("m_interKey", &MediationData::m_interKey)
                                  .Add("m_rewardKey", &MediationData::m_rewardKey);
    return table;
}

} // namespace Orvex::Core::Ads
