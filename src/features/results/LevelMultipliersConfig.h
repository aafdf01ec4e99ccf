/*
 * Declares a config that is both an asset and remotely tunable, by passing RemoteConfig to
 * ConfigAssetOf as its second argument.
 */
#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/serialization/FieldTable.h"

#include <vector>

namespace Orvex::ResultScreen::Configs {

// Coin multipliers of the result screen's video offer, per zero-based level and try index;
// remotely tunable.
class LevelMultipliersConfig : public Orvex::Core::RemoteConfigs::RemoteConfig,
                               public Orvex::Core::Configs::ConfigAssetOf<LevelMultipliersConfig, Orvex::Core::RemoteConfigs::RemoteConfig> {
public:
    struct LevelMultipliersItem {
        int m_level = 0;
        // Starts empty, so an item may hold no multipliers; check the size before indexing.
        std::vector<int> m_multipliers;
    };

    int GetLevelMultiplier(int level, int tryIndex) const;

    // Static, so the table is available without an instance, while RemoteFields() is virtual and
    // can be called through a RemoteConfig reference.
    static const engine::FieldTable<LevelMultipliersConfig>& Fields();
    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;

private:
    std::vector<LevelMultipliersItem> m_levelMultipliersItems;
    int m_showMultiplierEachLevel = 1;
};

} // namespace Orvex::ResultScreen::Configs
