/*
 * Picks the application id for the running platform and lists the serialized fields of both config
 * types. Each table is built on first use and shared from then on; its strings are the names the
 * fields go by in the data, so they must stay in step with it.
 */
#include "services/attribution/AppsFlyerConfig.h"

#include "engine/ui/Device.h"

namespace Orvex::Core::Attribution {

const std::string& AppsFlyerConfig::ApplicationId::GetKey() const
{
    return engine::Device::Platform() == engine::RuntimePlatform::Android ? m_bundleId : m_appstoreAppId;
}

const engine::FieldTable<AppsFlyerConfig::ApplicationId>& AppsFlyerConfig::ApplicationId::Fields()
{
    static const auto table = engine::FieldTable<ApplicationId>{}
                                  .Add("m_bundleId", &ApplicationId::m_bundleId)
                                  .Add("m_appstoreAppId", &ApplicationId::m_appstoreAppId);
    return table;
}

const engine::FieldTable<AppsFlyerConfig>& AppsFlyerConfig::Fields()
{
    // m_isDebugging is private, so its address has to be taken inside a member such as this one.
    static const auto table = engine::FieldTable<AppsFlyerConfig>{}
                                  .Add("Key", &AppsFlyerConfig::Key)
                                  .Add("AppId", &AppsFlyerConfig::AppId)
                                  .Add("m_isDebugging", &AppsFlyerConfig::m_isDebugging);
    return table;
}

} // namespace Orvex::Core::Attribution
