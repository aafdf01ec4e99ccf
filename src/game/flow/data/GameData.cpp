/*
 * Lists the fields of the game's stored record for the serializer, pairing each stored name with
 * its member. The table is the single link between the two: the defaults live in the class, and
 * the names used in the stored text live here.
 */
#include "game/flow/data/GameData.h"

namespace Modules::Core::Modules::Scripts::Model::GameData {

// The strings are the keys of the stored text, so a member can be renamed freely, but changing its
// string cuts it off from values already stored under the old one. A new member is stored only
// once it has an Add line here as well. The table is a local static, built on the first call and
// shared by later ones, so the returned reference stays valid for the rest of the run.
const engine::FieldTable<GameData>& GameData::Fields()
{
    static const auto table = engine::FieldTable<GameData>{}
                                  .Add("BonusProgressGiftIndex", &GameData::BonusProgressGiftIndex)
                                  .Add("CurrentBonusProgressGiftId", &GameData::CurrentBonusProgressGiftId)
                                  .Add("PassedBonusProgressGiftIds", &GameData::PassedBonusProgressGiftIds)
                                  .Add("CurrentFinalTargetIndex", &GameData::CurrentFinalTargetIndex)
                                  .Add("CurrentFinalTargetRemainingParts", &GameData::CurrentFinalTargetRemainingParts)
                                  .Add("IsTutorWeaponChoseSlot", &GameData::IsTutorWeaponChoseSlot)
                                  .Add("LastRandomItem", &GameData::LastRandomItem)
                                  .Add("ExceptionInRandomItemId", &GameData::ExceptionInRandomItemId)
                                  .Add("IsFirstEnter", &GameData::IsFirstEnter)
                                  .Add("IsFirstShowFortuneWheel", &GameData::IsFirstShowFortuneWheel)
                                  .Add("CurrentSpinsCount", &GameData::CurrentSpinsCount)
                                  .Add("CurrentSkinCount", &GameData::CurrentSkinCount)
                                  .Add("CurrentWeaponOnFortuneWheel", &GameData::CurrentWeaponOnFortuneWheel)
                                  .Add("CurrentSkinOnFortuneWheel", &GameData::CurrentSkinOnFortuneWheel)
                                  .Add("FortuneWheelNotificationId", &GameData::FortuneWheelNotificationId)
                                  .Add("LastGameTime", &GameData::LastGameTime)
                                  .Add("LastCurrentTime", &GameData::LastCurrentTime)
                                  .Add("ShopItemsOrderWeaponSets", &GameData::ShopItemsOrderWeaponSets)
                                  .Add("ShopItemsOrderPersonSkins", &GameData::ShopItemsOrderPersonSkins)
                                  .Add("BonusLevelIndex", &GameData::BonusLevelIndex)
                                  .Add("BonusCurrentLevelIndex", &GameData::BonusCurrentLevelIndex);
    return table;
}

} // namespace Modules::Core::Modules::Scripts::Model::GameData
