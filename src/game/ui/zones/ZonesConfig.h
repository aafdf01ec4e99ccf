#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"

#include "engine/assets/AssetReference.h"
#include "engine/math/Gradient.h"
#include "engine/serialization/FieldTable.h"

#include <string>
#include <vector>

namespace engine {
class Injector;
}

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Game::UI {

// The chain of levels cut into zones, each with its cell gradient, icons and environment scene;
// the last zone may be endless. Also the levels that carry a special label on their cells.
// The remote keys replace either list as a whole, given as a JSON list; other text (a bool, say)
// is refused and the authored list stays.
class ZonesConfig : public Orvex::Core::RemoteConfigs::RemoteConfig,
                    public Orvex::Core::Configs::ConfigAssetOf<ZonesConfig, Orvex::Core::RemoteConfigs::RemoteConfig> {
public:
    // An endless zone reaches this many levels past the one asked for.
    static constexpr int ENDLESS_LEVELS_COUNT_OFFSET = 10;
    static constexpr const char* ZoneItemsRemoteKey = "group_of_levels";
    static constexpr const char* ZoneFlagsRemoteKey = "levels_with_special_label";

    struct ZoneItem {
        bool IsEndless = false;
        int LevelsCount = 0;
        engine::AssetReference PrevIconSprite;
        engine::AssetReference NextIconSprite;
        engine::Gradient CellBgGradient;
        std::string EnvironmentSceneName;
        // Written by the look-ups that answer the zone.
        int MinLevelIndex = 0;
        int MaxLevelIndex = 0;

        // The zone's length when the level asked for is levelIndex.
        int LengthFor(int levelIndex) const { return IsEndless ? levelIndex + ENDLESS_LEVELS_COUNT_OFFSET : LevelsCount; }
        // For logs: the counts and ten letters coloured along the gradient.
        std::string ToString() const;

        static const engine::FieldTable<ZoneItem>& Fields();
    };

    struct ZoneFlag {
        enum class SpritesFlag : int { Chest = 0, Ramp = 1, Shield = 2, Spikes = 3, Skull = 4 };

        std::string LevelId;
        SpritesFlag SpriteFlag = SpritesFlag::Chest;

        static const engine::FieldTable<ZoneFlag>& Fields();
    };

    // The zone holding the level, its range set; none, after an error, when no zone holds it.
    ZoneItem* GetZoneItem(int levelIndex);
    // The zone after the one holding the level (the first after the last).
    ZoneItem* GetNextZoneItem(int levelIndex);
    // The zone after the given one, the first after the last or for one not in the list; the
    // authored last zone when the list is empty.
    ZoneItem* GetNextZoneItem(const ZoneItem* currentZoneItem);
    // The zone at the position with its range set (endless zones count their authored length);
    // none, after an error, past the list.
    ZoneItem* GetZoneByIndex(int zoneIndex);

    const std::vector<ZoneFlag>& GetZoneFlags() const { return m_zoneFlag; }
    const std::vector<ZoneFlag>& ZoneFlags() const { return m_zoneFlag; }
    // The first special-label entry of the level; none when it has none.
    const ZoneFlag* FindZoneFlag(const std::string& levelId) const;

    // The authored lengths of all zones, summed once (again while the sum is 0).
    int SumLevels();
    // The environment scene of the zone of the player's current level; none without a zone.
    const std::string* GetEnvironmentSceneName();

    void Inject(engine::Injector& injector);

    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;
    static const engine::FieldTable<ZonesConfig>& Fields();

private:
    ZoneItem m_lastZoneItem;
    std::vector<ZoneItem> m_zoneItems;
    std::vector<ZoneFlag> m_zoneFlag;
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    int m_sumLevels = 0;
};

} // namespace Game::UI
