#pragma once

#include "services/ads/CrossPlatformKey.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Attribution {

// The attribution SDK's dev key, application ids and debug switch.
class AppsFlyerConfig : public Configs::ConfigAssetOf<AppsFlyerConfig> {
public:
    // The Android application id on Android, the App Store id elsewhere.
    struct ApplicationId {
        std::string m_bundleId;
        std::string m_appstoreAppId;

        const std::string& GetKey() const;
        static const engine::FieldTable<ApplicationId>& Fields();
    };

    Ads::CrossPlatformKey Key;
    ApplicationId AppId;

    bool IsDebugging() const { return m_isDebugging; }

    static const engine::FieldTable<AppsFlyerConfig>& Fields();

private:
    bool m_isDebugging = false;
};

} // namespace Orvex::Core::Attribution
