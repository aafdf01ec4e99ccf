/*
 * Enters the weapon choice's configs in the global type registry and its scene components in the
 * global component registry, under fixed names. It does no other work.
 */
#include "game/ui/weapons/WeaponChoiceTypes.h"

#include "features/shop/configs/AlbumItemsConfig.h"
#include "features/shop/configs/BonusEffectTips.h"
#include "game/lighting/DirectionLightManager.h"
#include "game/ui/ButtonWidget.h"
#include "game/ui/weapons/AnimationSelectRandomItem.h"
#include "game/ui/weapons/TutorFingerTap.h"
#include "game/ui/weapons/WeaponSelectButton.h"
#include "game/ui/weapons/WeaponsWidget.h"

#include "framework/configs/IConfigAsset.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/serialization/TypeRegistry.h"

namespace Game::UI {

void RegisterWeaponChoiceTypes()
{
    using namespace Orvex::Modules::Shop::Configs;
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();

    // Registered ahead of AlbumItemsConfig, which names it as its base on the next line.
    types.Register<ShopItemsConfigBase>("Orvex.Modules.Shop.Configs.ShopItemsConfigBase", "Pinfray");
    types.Register<AlbumItemsConfig, ShopItemsConfigBase>("Orvex.Modules.Shop.Configs.AlbumItemsConfig", "Pinfray");
    types.Register<ProjectAssets::Scripts::Configs::BonusEffectTips, Orvex::Core::Configs::IConfigAsset>(
        "ProjectAssets.Scripts.Configs.BonusEffectTips", "Pinfray");

    // The strings are registered names, independent of the C++ identifiers, so renaming a class
    // does not change them. The second template argument names the base type, as with ButtonWidget
    // for WeaponSelectButton.
    components.Register<WeaponsWidget, engine::Behaviour>("Game.UI.WeaponsWidget", "Pinfray");
    components.Register<WeaponSelectButton, ButtonWidget>("Game.UI.WeaponSelectButton", "Pinfray");
    components.Register<AnimationSelectRandomItem, engine::Behaviour>("Game.UI.AnimationSelectRandomItem", "Pinfray");
    components.Register<TutorFingerTap, engine::Behaviour>("Game.UI.TutorFingerTap", "Pinfray");
    components.Register<Game::DirectionLightManager, engine::Behaviour>("Game.DirectionLightManager", "Pinfray");
}

} // namespace Game::UI
