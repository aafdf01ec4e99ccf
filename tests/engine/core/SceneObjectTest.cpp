/*
 * Tests scene objects as a tree of components: lookup in children and parents, activation passed
 * down the hierarchy, destruction, layers and tags. The fixture builds one small tree with
 * labelled markers, one branch of it inactive, and the tests compare the labels a search returns
 * or the callbacks a recorder wrote. The last test leaves the fixture aside and looks components
 * up by interface and base class, where the pointer returned must be adjusted for each concrete
 * class.
 */
#include "Recorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::Recorder;

namespace {

class Marker : public Behaviour {
public:
    // The initialiser moves from the parameter, which hides the member of the same name.
    explicit Marker(std::string label = "")
        : label(std::move(label))
    {
    }
    std::string label;
};

std::vector<std::string> Labels(const std::vector<Marker*>& markers)
{
    std::vector<std::string> labels;
    for (const Marker* marker : markers) labels.push_back(marker->label);
    return labels;
}

// An interface that sits at a different place inside each class that has it, so a lookup that
// remembered one class's answer for another would hand out a wrong pointer.
class IProbe {
public:
    virtual ~IProbe() = default;
    virtual std::string Name() const = 0;
};

class Padding {
public:
    virtual ~Padding() = default;
    // Gives the base some size, so that the bases after it lie further into the object.
    double filler[5] = {};
};

class NearProbe final : public Behaviour, public IProbe {
public:
    std::string Name() const override { return "near"; }
};

// Padding comes first, so Behaviour and IProbe sit at other offsets than in NearProbe. A pointer
// to the whole object must be adjusted to reach either of them.
class FarProbe final : public Padding, public Behaviour, public IProbe {
public:
    std::string Name() const override { return "far"; }
};

class SceneObjectTest : public ::testing::Test {
protected:
    // root(m:root) ─ a(m:a) ─ a1(m:a1)
    //              └ b(inactive, m:b)
    //              └ c(m:c1, m:c2)
    SceneObjectTest()
    {
        root->AddComponent<Marker>("root");
        a->AddComponent<Marker>("a");
        a1->AddComponent<Marker>("a1");
        b->AddComponent<Marker>("b");
        c->AddComponent<Marker>("c1");
        c->AddComponent<Marker>("c2");
        // Switched off only after its marker was added. Components that a test adds to b later
        // find it inactive and are not woken.
        b->SetActive(false);
    }

    std::vector<std::string> journal; // outlives the engine, whose teardown still records
    Engine engine;
    // These initialisers run in order of declaration: the engine first, then parents before their
    // children. Creating a, b and c in turn also sets the sibling order the lookups expect.
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", &root->GetTransform());
    SceneObject* a1 = SceneObject::Create("a1", &a->GetTransform());
    SceneObject* b = SceneObject::Create("b", &root->GetTransform());
    SceneObject* c = SceneObject::Create("c", &root->GetTransform());
};

TEST_F(SceneObjectTest, ComponentLookupInChildrenFollowsHierarchyOrder)
{
    // A branch is finished before the next sibling, so a1 comes before c1. The inactive b is left
    // out unless the argument is true.
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Marker>()), ::testing::ElementsAre("root", "a", "a1", "c1", "c2"));
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Marker>(true)),
        ::testing::ElementsAre("root", "a", "a1", "b", "c1", "c2"));
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->label, "root");
    // The activity check applies to the starting object too, not just to what lies below it.
    EXPECT_EQ(b->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(b->GetComponentInChildren<Marker>(true)->label, "b");
    EXPECT_THAT(Labels(c->GetComponents<Marker>()), ::testing::ElementsAre("c1", "c2"));
    EXPECT_EQ(c->GetComponent<Recorder>(), nullptr);
    // No test code added a Transform; the object has one from the start.
    EXPECT_NE(c->GetComponent<Transform>(), nullptr);
}

TEST_F(SceneObjectTest, ComponentLookupInParents)
{
    // The search begins at the object itself. Below, "deep" has no marker of its own and so gets
    // the one from a1.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->label, "a1");
    auto* deep = SceneObject::Create("deep", &a1->GetTransform());
    EXPECT_EQ(deep->GetComponentInParent<Marker>()->label, "a1");
    auto* underInactive = SceneObject::Create("under b", &b->GetTransform());
    // Inactive parents are passed over, not a stop.
    EXPECT_EQ(underInactive->GetComponentInParent<Marker>()->label, "root");
    EXPECT_EQ(underInactive->GetComponentInParent<Marker>(true)->label, "b");
}

TEST_F(SceneObjectTest, ActivationFollowsTheHierarchy)
{
    auto* recorder = a1->AddComponent<Recorder>();
    recorder->journal = &journal;
    root->SetActive(false);
    EXPECT_FALSE(a1->ActiveInHierarchy());
    // Switching the root off leaves the child's own flag untouched, which is why it can wake up
    // again when moved elsewhere.
    EXPECT_TRUE(a1->ActiveSelf());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());

    // Moving under an active parent activates; under an inactive one deactivates.
    a1->GetTransform().SetParent(nullptr);
    // Without a parent only its own flag counts, and that is still true.
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
    a1->GetTransform().SetParent(&b->GetTransform());
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    // One entry for each change of the effective state: root switched off, moved to the top level,
    // moved under b. Awake is not repeated.
    EXPECT_THAT(journal, ::testing::ElementsAre("r.OnDisable", "r.OnEnable", "r.OnDisable"));
}

TEST_F(SceneObjectTest, DestroyImmediateTakesTheSubtreeAndCallsOnDestroyOnlyOnWokenBehaviours)
{
    auto* woken = a1->AddComponent<Recorder>();
    woken->journal = &journal;
    woken->name = "woken";
    // Added under an inactive object, so it is not woken and must stay silent when destroyed.
    auto* sleeping = b->AddComponent<Recorder>();
    sleeping->journal = &journal;
    sleeping->name = "sleeping";
    journal.clear();
    const Ref<Recorder> handle(woken);

    engine::DestroyImmediate(root);

    EXPECT_THAT(journal, ::testing::ElementsAre("woken.OnDisable", "woken.OnDestroy"));
    EXPECT_FALSE(handle);
}

TEST_F(SceneObjectTest, DestroyingAComponentLeavesTheObject)
{
    auto* marker = c->GetComponent<Marker>();
    engine::Destroy(marker);
    // Destroy only queues the component, so both markers are still found until the frame has run.
    EXPECT_EQ(c->GetComponents<Marker>().size(), 2u);
    engine.Step();
    EXPECT_THAT(Labels(c->GetComponents<Marker>()), ::testing::ElementsAre("c2"));
}

TEST_F(SceneObjectTest, AnObjectQueuedForDestructionSaysSoAsDoesEverythingUnderIt)
{
    Marker* c1 = c->GetComponent<Marker>();
    Marker* c2 = c->GetComponents<Marker>()[1];
    // Queues the object, and the state is read through its child and the child's component as
    // well. Queuing the component c1 does not spread to c2 or to the object they share.
    engine::Destroy(a);
    engine::Destroy(c1);
    EXPECT_TRUE(a->IsBeingDestroyed());
    EXPECT_TRUE(a1->IsBeingDestroyed());
    EXPECT_TRUE(a1->GetComponent<Marker>()->IsBeingDestroyed());
    EXPECT_TRUE(c1->IsBeingDestroyed());
    EXPECT_FALSE(c2->IsBeingDestroyed());
    EXPECT_FALSE(c->IsBeingDestroyed());
    EXPECT_FALSE(root->IsBeingDestroyed());
    EXPECT_FALSE(b->IsBeingDestroyed());

    // And while it is destroyed at once, to its own OnDestroy.
    b->SetActive(true);
    // Lives in the test, since the witness itself is gone once the destroy returns.
    bool sawItself = false;
    struct Witness : Behaviour {
        bool* saw = nullptr;
        void OnDestroy() override { *saw = IsBeingDestroyed(); }
    };
    // b was made active just before, so the witness is woken; otherwise it would not get OnDestroy
    // and the flag would stay false.
    b->AddComponent<Witness>()->saw = &sawItself;
    engine::DestroyImmediate(b);
    EXPECT_TRUE(sawItself);
}

TEST_F(SceneObjectTest, LayersAndTags)
{
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    Layers::Define(8, "Person");
    EXPECT_EQ(Layers::NameToLayer("Person"), 8);
    // An unknown name adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(Layers::GetMask({"Default", "Person", "Unknown"}), (1u << 0) | (1u << 8));
    EXPECT_EQ(Layers::NameToLayer("Unknown"), -1);

    a->SetTag("Player");
    EXPECT_TRUE(a->CompareTag("Player"));
    // An object whose tag was not set answers to "Untagged".
    EXPECT_TRUE(b->CompareTag("Untagged"));
}

// Each class's answer is its own, however the lookups interleave, and matches dynamic_cast.
TEST(ComponentLookupTest, InterfacesAndBasesAreFoundAtTheirOwnPlaceInEachClass)
{
    Engine engine;
    SceneObject* object = SceneObject::Create("probes");
    auto* nearProbe = object->AddComponent<NearProbe>();
    auto* farProbe = object->AddComponent<FarProbe>();
    SceneObject* child = SceneObject::Create("child", &object->GetTransform());
    auto* childFar = child->AddComponent<FarProbe>();

    // The second round repeats the lookups after the first, so an answer remembered wrongly for
    // one class would show up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::vector<IProbe*> probes = object->GetComponents<IProbe>();
        ASSERT_EQ(probes.size(), 2u);
        EXPECT_EQ(probes[0], dynamic_cast<IProbe*>(nearProbe));
        EXPECT_EQ(probes[1], dynamic_cast<IProbe*>(farProbe));
        // A virtual call through the pointer, which works only if it points at the IProbe part.
        EXPECT_EQ(probes[1]->Name(), "far");
        EXPECT_EQ(child->GetComponent<IProbe>(), dynamic_cast<IProbe*>(childFar));
        // The child has a match of its own, so the search must not go on to the parent's probe.
        EXPECT_EQ(child->GetComponentInParent<Padding>(), static_cast<Padding*>(childFar));
        // A const-qualified type has to find the same component.
        EXPECT_EQ(child->GetComponent<const Behaviour>(), static_cast<const Behaviour*>(childFar));
        EXPECT_EQ(object->GetComponent<FarProbe>(), farProbe);
        EXPECT_EQ(object->GetComponent<Padding>(), static_cast<Padding*>(farProbe));
        EXPECT_THAT(object->GetComponentsInChildren<FarProbe>(), ::testing::ElementsAre(farProbe, childFar));
        EXPECT_EQ(child->GetComponent<NearProbe>(), nullptr);
        // The Transform counts as a Component and comes before the probes added later, so asking
        // for the common base returns it.
        EXPECT_EQ(object->GetComponent<Component>(), &object->GetTransform());
    }
}

} // namespace
