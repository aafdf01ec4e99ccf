#pragma once

#include "framework/storage/Record.h"

#include "engine/serialization/FieldTable.h"
#include "engine/serialization/codecs/DateTimeCodec.h"
#include "engine/serialization/codecs/TimeSpanCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::GameData {

// The game's stored per-player record beside the profile: bonus-gift and final-target progress,
// first-run flags, random-item memory, the fortune wheel's state, the shop's display orders and
// the bonus-level position. Ids that are none are left out of the stored text.
class GameData final : public Orvex::Storage::Record {
public:
    int BonusProgressGiftIndex = 0;
    std::optional<std::string> CurrentBonusProgressGiftId;
    std::vector<std::string> PassedBonusProgressGiftIds;
    int CurrentFinalTargetIndex = 0;
    // -1 until the first final stage.
    int CurrentFinalTargetRemainingParts = -1;
    bool IsTutorWeaponChoseSlot = false;
    std::optional<std::string> LastRandomItem;
    std::vector<std::string> ExceptionInRandomItemId;
    bool IsFirstEnter = true;
    bool IsFirstShowFortuneWheel = true;
    int CurrentSpinsCount = 0;
    int CurrentSkinCount = 3;
    std::optional<std::string> CurrentWeaponOnFortuneWheel;
    std::optional<std::string> CurrentSkinOnFortuneWheel;
    std::string FortuneWheelNotificationId;
    engine::DateTime LastGameTime = engine::MinDateTime;
    engine::TimeSpan LastCurrentTime = engine::TimeSpan::zero();
    std::vector<std::string> ShopItemsOrderWeaponSets;
    std::vector<std::string> ShopItemsOrderPersonSkins;
    int BonusLevelIndex = 0;
    // -1 for none.
    int BonusCurrentLevelIndex = -1;

    static const engine::FieldTable<GameData>& Fields();
};

} // namespace Modules::Core::Modules::Scripts::Model::GameData
