/*
 * Exercises pools that copy a prototype component on demand and hand returned copies out again.
 * Each pool rents from its returned entries first and copies the prototype only when it has none
 * left. The later tests cover entries and prototypes that were destroyed meanwhile, types that
 * cannot be copied, and pools whose prototype is set by a template.
 */
#include "framework/pool/ComponentPool.h"
#include "framework/ui/utils/ImagePool.h"
#include "framework/ui/utils/TransformPool.h"

#include "engine/EngineComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Orvex::Core::Utils;

namespace {

// Added in code only, so a copy cannot carry it.
class Unlisted : public engine::Component {};

// Holds its pools as authored members, as panels do.
class Shelf : public engine::Behaviour {
public:
    static const engine::FieldTable<Shelf>& Fields()
    {
        // Exposes both pools under the names a template uses, which is how their prototypes get
        // filled in without code.
        static const auto table = engine::FieldTable<Shelf>{}.Add("m_coinPool", &Shelf::coins).Add("m_iconPool", &Shelf::icons);
        return table;
    }

    TransformPool coins;
    ImagePool icons;
};

class ComponentPoolTest : public ::testing::Test {
protected:
    // The prototype is switched off, as a hidden sample cell would be, so an active rented copy
    // shows that Rent turns it on.
    void SetUp() override
    {
        engine::RegisterEngineComponents();
        cell->AddComponent<engine::Camera>();
        cell->SetActive(false);
    }

    engine::LogCapture log;
    engine::Engine engine;
    // The row has to be created before the cell, which is parented to it in the next initialiser.
    engine::SceneObject* row = engine::SceneObject::Create("Row");
    engine::SceneObject* cell = engine::SceneObject::Create("Cell", &row->GetTransform());
};

TEST_F(ComponentPoolTest, RentCopiesThePrototypeUnderItsParentAndReturnedEntriesAreRentedAgain)
{
    cell->GetTransform().SetLocalPosition({0, 5, 0});
    ComponentPool<engine::Camera> pool(cell->GetComponent<engine::Camera>());
    engine::Camera* first = pool.Rent();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(&first->GetSceneObject(), cell);
    EXPECT_EQ(first->GetSceneObject().Parent(), row);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(0, 5, 0));
    EXPECT_FALSE(cell->ActiveSelf());

    // A returned entry is switched off but not destroyed, and Count covers the returned entries
    // waiting for reuse, not those in use.
    pool.Return(first);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Rent(), first);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.Count(), 0);
    // The pool is empty again at this point, so this call makes a second copy. The row then holds
    // the prototype and two copies, three children in all.
    EXPECT_NE(pool.Rent(), first);
    EXPECT_EQ(row->Children().size(), 3u);
}

TEST_F(ComponentPoolTest, ClearDestroysTheReturnedAndDestroyedOnesAreNotRented)
{
    ComponentPool<engine::Camera> pool(cell->GetComponent<engine::Camera>());
    engine::Camera* returned = pool.Rent();
    engine::Camera* gone = pool.Rent();
    pool.Return(returned);
    pool.Return(gone);
    // Destroyed after its return, so the pool still holds an entry for an object that no longer
    // exists. Count leaves it out, and Rent passes over it to the one that is alive.
    engine.DestroyImmediate(gone->GetSceneObject());
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Rent(), returned);

    pool.Return(returned);
    const engine::Ref<engine::Camera> watched(returned);
    // Clear empties the pool, and the returned objects are gone after the next step, which is why
    // the handle is tested only then.
    pool.Clear();
    engine.Step();
    EXPECT_FALSE(watched);
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(ComponentPoolTest, AMissingPrototypeOrOneThatCannotBeCopiedIsLoggedAndGivesNone)
{
    ComponentPool<engine::Camera> empty;
    EXPECT_EQ(empty.Rent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no prototype"));

    // The prototype itself has the component, but its copy does not, so Rent fails after copying.
    // The child count below shows that the useless copy is not left in the row.
    ComponentPool<Unlisted> unlisted(cell->AddComponent<Unlisted>());
    EXPECT_EQ(unlisted.Rent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "the copy of 'Cell' has no such component"));
    EXPECT_EQ(row->Children().size(), 1u);

    // The pool is built while its prototype is alive and loses it on the next line, unlike the
    // pool above that never had one.
    ComponentPool<engine::Camera> orphan(cell->GetComponent<engine::Camera>());
    engine.DestroyImmediate(*cell);
    // The empty pool has already logged the same words, so without this the last check would pass
    // even if the orphan logged nothing.
    log.Clear();
    EXPECT_EQ(orphan.Rent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no prototype"));
}

TEST_F(ComponentPoolTest, ATemplateSetsThePrototypesAndACopyOfItsOwnerUsesItsOwn)
{
    engine::ComponentRegistry::Global().Register<Shelf, engine::Behaviour>("Tests.Pool.Shelf", "Tests");
    std::string error;
    // Prototypes are named by a path that starts at the template's root. The coin pool refers to
    // an object and the icon pool to a component on an object, so both forms of reference are
    // read.
    const auto panel = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Panel",
        "components": [{"$type": "Tests.Pool.Shelf, Tests", "m_coinPool": {"m_proto": {"object": "Panel/Coin"}},
          "m_iconPool": {"m_proto": {"component": "Panel/Icon", "type": "Engine.UI.Image, Engine"}}}],
        "children": [{"name": "Coin", "active": false},
          {"name": "Icon", "active": false, "components": [{"$type": "Engine.UI.Image, Engine"}]}]})"),
        nullptr, error);
    ASSERT_TRUE(panel) << error;
    engine::SceneObject* root = panel->Instantiate();
    auto* shelf = root->GetComponent<Shelf>();

    engine::Transform* coin = shelf->coins.Rent();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->GetSceneObject().Name(), "Coin");
    EXPECT_EQ(coin->Parent(), &root->GetTransform());
    engine::Image* icon = shelf->icons.Rent();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSceneObject().Name(), "Icon");
    EXPECT_EQ(icon->GetTransform().Parent(), &root->GetTransform());

    // References inside the copied tree have to point into the copy. If the copied pool kept the
    // first panel's prototype, its coin would appear under the first panel instead.
    engine::SceneObject* copy = engine::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    engine::Transform* copiedCoin = copy->GetComponent<Shelf>()->coins.Rent();
    ASSERT_NE(copiedCoin, nullptr);
    EXPECT_EQ(copiedCoin->Parent(), &copy->GetTransform());
}

} // namespace
