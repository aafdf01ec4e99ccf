#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Analytics {

// The store and ad-network ids of the app, authored as a settings asset. Nothing reads it yet.
struct OrvexAdsData {
    // Appstore
    std::string AppstoreAppId = "1000000000";
    // AdMob
    std::string AdMobIosApplicationId;
    std::string AdMobAndroidApplicationId;

    static const engine::FieldTable<OrvexAdsData>& Fields()
    {
        static const auto table = engine::FieldTable<OrvexAdsData>{}
                                      .Add("AppstoreAppId", &OrvexAdsData::AppstoreAppId)
                                      .Add("AdMobIosApplicationId", &OrvexAdsData::AdMobIosApplicationId)
                                      .Add("AdMobAndroidApplicationId", &OrvexAdsData::AdMobAndroidApplicationId);
        return table;
    }
};

} // namespace Orvex::Core::Analytics
