/*
 * Makes the fight's layers, data types, components and one animation state known to the engine's
 * registries under fixed names. It is a single pass in which a base registered here comes before
 * the classes that name it, so new entries belong below their base. The names are written out as
 * strings, so renaming a C++ class does not change the name it is registered under.
 */
#include "game/fighters/FighterTypes.h"

#include "features/shop/configs/PersonSkinShopItemConfig.h"
#include "features/shop/configs/ShopItems.h"
#include "features/shop/configs/WeaponSetShopItemConfig.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/fighters/bonus/CoinController.h"
#include "game/fighters/bonus/GravityController.h"
#include "game/fighters/bonus/InteractionWithBonusItem.h"
#include "game/fighters/items/BowWeaponController.h"
#include "game/fighters/items/DynamicWeaponController.h"
#include "game/fighters/items/ShieldController.h"
#include "game/fighters/items/ShootWeaponController.h"
#include "game/fighters/items/ThrownWeaponController.h"
#include "game/fighters/items/WeaponController.h"
#include "game/fighters/movement/PersonConfig.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/fighters/posing/AvatarIKDummy.h"
#include "game/fighters/posing/CenterDummy.h"
#include "game/fighters/posing/ChestRotationDummy.h"
#include "game/fighters/posing/DummyConfig.h"
#include "game/fighters/posing/DummyController.h"
#include "game/fighters/posing/HandIKDummy.h"
#include "game/fighters/posing/HeadDummy.h"
#include "game/fighters/posing/LegDummy.h"
#include "game/fighters/posing/clamps/CircleClamp.h"
#include "game/fighters/posing/clamps/SquareClamp.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/DummyPositionStorage.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/skins/BonesDuplicator.h"
#include "game/fighters/skins/CollisionDetector.h"
#include "game/fighters/skins/ExplosionEffects.h"
#include "game/fighters/skins/PersonMesh.h"
#include "game/fighters/skins/RandomAnimation.h"
#include "game/fighters/skins/ShapeMeshController.h"
#include "game/fighters/skins/StickFigureSkin.h"

#include "modules/model/item/Item.h"

#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/serialization/TypeRegistry.h"

namespace Game {

void RegisterFighterTypes()
{
    // Each name is tied to a FightLayers constant, so code using the number and data using the
    // name mean the same layer.
    engine::Layers::Define(FightLayers::Voxel, "Voxel");
    engine::Layers::Define(FightLayers::Dummy, "Dummy");
    engine::Layers::Define(FightLayers::DamagingObject, "DamagingObject");

    // Two registries are filled. Classes that sit on scene objects go into the component registry;
    // plain data and classes serving here as bases, such as PersonBase and BaseHandItem, go into
    // the type registry. The second template argument names the base.
    auto& types = engine::TypeRegistry::Global();
    auto& components = engine::ComponentRegistry::Global();
    using Orvex::Modules::Shop::Configs::AbstractShopItemConfig;
    // The common base of the two shop configs below, itself placed under RewardConfig. Enemy::Init
    // asks the rewards manager for a PersonSkinShopItemConfig by id.
    types.Register<AbstractShopItemConfig, Orvex::Modules::Rewards::RewardConfig>("Orvex.Modules.Shop.Configs.AbstractShopItemConfig", "Pinfray");
    types.Register<PersonSkinShopItemConfig, AbstractShopItemConfig>("Game.PersonSkinShopItemConfig", "Pinfray");
    types.Register<WeaponSetShopItemConfig, AbstractShopItemConfig>("Game.WeaponSetShopItemConfig", "Pinfray");
    using ::Modules::Core::Modules::Scripts::Model::Item::Item;
    // Skins and weapon sets each have two entries: a config above, under the shop base, and an
    // item here, under the model's Item.
    types.Register<PersonSkinItem, Item>("Game.PersonSkinItem", "Pinfray");
    types.Register<WeaponSetItem, Item>("Game.WeaponSetItem", "Pinfray");
    // Registered without a base. It is the set an Enemy takes from its position storage and hands
    // to the mesh.
    types.Register<WeaponSet>("Game.WeaponSet", "Pinfray");
    // A config asset rather than a component, so it belongs in the type registry although
    // PersonMovement below is a component.
    types.Register<PersonConfig, Orvex::Core::Configs::IConfigAsset>("Game.PersonConfig", "Pinfray");

    // Registered as a type, not as a component, so that Player and Enemy can name it as their
    // base.
    types.Register<PersonBase, engine::Behaviour>("Game.PersonBase", "Pinfray");
    components.Register<Player, PersonBase>("Game.Player", "Pinfray");
    // Enemy derives from PosedPerson, but the base given here is PersonBase, so the class between
    // them does not appear in the chain. Enemy::Fields likewise starts from the fields of
    // PersonBase.
    components.Register<Enemy, PersonBase>("Game.Enemy", "Pinfray");
    components.Register<PersonMovement, engine::Behaviour>("Game.PersonMovement", "Pinfray");

    // The root of everything held in a hand. The entries below build on one another:
    // BowWeaponController leads through ShootWeaponController, ProjectileWeaponController and
    // WeaponController back to this one.
    types.Register<BaseHandItem, engine::Behaviour>("Game.BaseHandItem", "Pinfray");
    components.Register<WeaponController, BaseHandItem>("Game.WeaponController", "Pinfray");
    components.Register<ShieldController, BaseHandItem>("Game.ShieldController", "Pinfray");
    components.Register<DynamicWeaponController, WeaponController>("Game.DynamicWeaponController", "Pinfray");
    // A link between components that is not a component itself: it goes into the type registry,
    // yet must come before the shooting and thrown weapons, which name it as their base.
    types.Register<ProjectileWeaponController, WeaponController>("Game.ProjectileWeaponController", "Pinfray");
    components.Register<ShootWeaponController, ProjectileWeaponController>("Game.ShootWeaponController", "Pinfray");
    components.Register<ThrownWeaponController, ProjectileWeaponController>("Game.ThrownWeaponController", "Pinfray");
    components.Register<BowWeaponController, ShootWeaponController>("Game.BowWeaponController", "Pinfray");
    // The three bonus classes sit directly on Behaviour and share no base of their own, so their
    // order among themselves does not matter.
    components.Register<CoinController, engine::Behaviour>("Game.CoinController", "Pinfray");
    components.Register<InteractionWithBonusItem, engine::Behaviour>("Game.InteractionWithBonusItem", "Pinfray");
    components.Register<GravityController, engine::Behaviour>("Game.GravityController", "Pinfray");

    // The parts of a skin are independent of one another too. PersonMesh is the one Enemy works
    // through: it gives access to the rig and reports when weapons are attached.
    components.Register<PersonMesh, engine::Behaviour>("Game.PersonMesh", "Pinfray");
    components.Register<CollisionDetector, engine::Behaviour>("Game.CollisionDetector", "Pinfray");
    components.Register<ShapeMeshController, engine::Behaviour>("Game.ShapeMeshController", "Pinfray");
    components.Register<ExplosionEffects, engine::Behaviour>("Game.ExplosionEffects", "Pinfray");
    components.Register<BonesDuplicator, engine::Behaviour>("Game.BonesDuplicator", "Pinfray");
    components.Register<StickFigureSkin, engine::Behaviour>("Game.StickFigureSkin", "Pinfray");
    // Animation states have a registry of their own, which is asked first, so running this
    // function again does not register the state twice.
    if (auto& states = engine::StateBehaviourRegistry::Instance(); !states.Find("Game.RandomAnimation"))
        states.Register<RandomAnimation>("Game.RandomAnimation");

    components.Register<IKController, engine::Behaviour>("Game.IKController", "Pinfray");
    // Both a component in its own right and the base of the dummies below, so it goes into the
    // component registry, unlike PersonBase.
    components.Register<DummyController, engine::Behaviour>("Game.DummyController", "Pinfray");
    // Must precede HandIKDummy and LegDummy, which are registered as kinds of it. Enemy::Init
    // collects the rotation offsets of this type from the bot's children.
    components.Register<AvatarIKDummy, DummyController>("Game.AvatarIKDummy", "Pinfray");
    components.Register<HandIKDummy, AvatarIKDummy>("Game.HandIKDummy", "Pinfray");
    components.Register<HeadDummy, DummyController>("Game.HeadDummy", "Pinfray");
    components.Register<CenterDummy, DummyController>("Game.CenterDummy", "Pinfray");
    components.Register<ChestRotationDummy, DummyController>("Game.ChestRotationDummy", "Pinfray");
    components.Register<LegDummy, AvatarIKDummy>("Game.LegDummy", "Pinfray");
    components.Register<DummyManager, engine::Behaviour>("Game.DummyManager", "Pinfray");
    // Used in two ways by Enemy: as a reference set on the template, and as a component added to
    // the rig's object while the game runs.
    components.Register<DummyPositionStorage, engine::Behaviour>("Game.DummyPositionStorage", "Pinfray");
    // The base of the circle and square clamps, registered as a type because the two shapes are
    // the components.
    types.Register<AbstractClamp, engine::Behaviour>("Game.AbstractClamp", "Pinfray");
    components.Register<CircleClamp, AbstractClamp>("Game.CircleClamp", "Pinfray");
    components.Register<SquareClamp, AbstractClamp>("Game.SquareClamp", "Pinfray");
    // Like PersonConfig, this is a config asset, so it goes into the type registry even though it
    // closes a list of components.
    types.Register<DummyConfig, Orvex::Core::Configs::IConfigAsset>("Game.DummyConfig", "Pinfray");
}

} // namespace Game
