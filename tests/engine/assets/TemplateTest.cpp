/*
 * Writes template JSON into a scratch content folder, loads it through an AssetStore and checks
 * the result: the object tree, its references, the order of injection and waking, and the errors
 * for broken input. The fixture lists a panel and an icon in the catalogue first; a test then
 * builds its store over that folder, lets LoadTemplate step the engine until the load is done, and
 * instantiates the template with or without a container. Label records what happened to it, so
 * many checks simply read its fields. The store must exist before LoadTemplate is called, because
 * the helper dereferences it.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/di/DiContainer.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"
#include "tests/engine/assets/TestTypes.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace engine;
using namespace engine::testing;
using engine::Log::Level;

namespace {

constexpr unsigned PanelId = 1;
// The title's Icon refers to this id, so it has to be in the catalogue too: a reference to an
// unlisted id makes the whole template fail to load.
constexpr unsigned IconId = 2;

// Root's references point forward into the tree, the title's point back up: both must resolve.
const std::string PanelTemplate = fmt::format(R"({{
  "name": "Panel", "tag": "Menu", "layer": "UI",
  "transform": {{"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]}},
  "components": [
    {{"$type": "{0}", "Text": "root", "Size": 3,
     "Buddy": {{"component": "Panel/Body/Title", "type": "{0}"}},
     "Target": {{"object": "Panel/Body/Title"}},
     "Others": [{{"component": "Panel/Body/Title"}}, {{"component": "Panel/Hidden"}}]}}
  ],
  "children": [
    {{"name": "Body", "children": [
      {{"name": "Title", "layer": 3, "components": [
        {{"$type": "{1}"}},
        {{"$type": "{0}", "Text": "title", "Target": {{"object": "Panel"}}, "Anchor": {{"object": "Panel/Body"}},
         "Icon": {{"asset": "{2}"}}}}
      ]}}
    ]}},
    {{"name": "Hidden", "active": false, "components": [{{"$type": "{0}", "Text": "hidden"}}]}}
  ]
}})",
    LabelType, MarkerType, AssetId(IconId));

// Members are destroyed in reverse order: the store goes before the engine, and the scratch folder
// in `content` goes last. `score` is declared before `container`, which is handed its address.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestTypes();
        content.Add({PanelId, "Panels/Main", {}, "templates/Panel.json", "template"}, PanelTemplate);
        content.Add({IconId, "Icons/Coin", {}, "sprites/coin.json", "sprite"}, R"({"name": "coin", "width": 64, "height": 32})");
        // Binds the address of the fixture's own Score, so a test can tell by pointer comparison
        // that a label received exactly this object.
        container.Bind<Score>().FromInstance(&score);
    }

    // Loads one asset of `content` and waits for it.
    AssetHandle<Template> LoadTemplate(std::string_view key)
    {
        // The load makes progress while the engine steps, so the handle is polled between steps.
        // It is returned whatever the outcome; callers check its status or result themselves.
        AssetHandle<Template> handle = store->Load<Template>(key);
        engine.StepUntil([&] { return handle.IsDone(); }, 3);
        return handle;
    }

    TestContent content;
    Score score;
    DiContainer container;
    Engine engine;
    std::unique_ptr<AssetStore> store;
};

// Callers dereference the result at once, so the object must carry a Label.
Label* LabelOf(SceneObject& object)
{
    return object.GetComponent<Label>();
}

// The path starts below `object` and leaves out its own name: "Body/Title" here is
// "Panel/Body/Title" in a template reference. The path must exist, since the found transform is
// dereferenced directly.
SceneObject& Child(SceneObject& object, std::string_view path)
{
    return object.GetTransform().Find(path)->GetSceneObject();
}

TEST_F(TemplateTest, LoadsNestedObjectsWithTheirComponentsAndReferences)
{
    store = std::make_unique<AssetStore>(content.Root());
    // Capturing starts before the load, so the check at the end covers errors logged while loading
    // as well as while instantiating.
    LogCapture log;
    // Loads by address; the other tests load by id, so both kinds of key are exercised.
    const AssetHandle<Template> handle = LoadTemplate("Panels/Main");
    ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << handle.Error();

    SceneObject* root = handle.Result()->Instantiate(container);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Panel");
    EXPECT_EQ(root->Tag(), "Menu");
    EXPECT_EQ(root->Layer(), Layers::NameToLayer("UI"));
    EXPECT_EQ(root->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // The angles are compared within 0.001 on each axis, while position and scale must come back
    // exactly.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(root->GetTransform().LocalEulerAngles(), glm::vec3(0, 90, 0), 1e-3f)));
    EXPECT_EQ(root->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    EXPECT_TRUE(root->ActiveInHierarchy());

    SceneObject& body = Child(*root, "Body");
    SceneObject& title = Child(*root, "Body/Title");
    SceneObject& hidden = Child(*root, "Hidden");
    // The title gives its layer as a number and the root as a name; both forms are accepted. The
    // title has no "tag" member, so its tag falls back to "Untagged".
    EXPECT_EQ(title.Layer(), 3);
    EXPECT_EQ(title.Tag(), "Untagged");
    EXPECT_FALSE(hidden.ActiveSelf());
    ASSERT_EQ(title.Components().size(), 3u); // transform, marker, label
    EXPECT_TRUE(title.GetComponent<Marker>());

    Label* rootLabel = LabelOf(*root);
    Label* titleLabel = LabelOf(title);
    EXPECT_EQ(rootLabel->text, "root");
    EXPECT_EQ(rootLabel->size, 3);
    // This reference spells out the component type. The entries of "Others" leave it out, and the
    // Label is then found from the type of the field.
    EXPECT_EQ(rootLabel->buddy.Get(), titleLabel);
    EXPECT_EQ(rootLabel->target.Get(), &title);
    ASSERT_EQ(rootLabel->others.size(), 2u);
    EXPECT_EQ(rootLabel->others[0].Get(), titleLabel);
    // Being inactive does not keep an object from being the target of a reference.
    EXPECT_EQ(rootLabel->others[1].Get(), LabelOf(hidden));
    EXPECT_EQ(titleLabel->target.Get(), root);
    // Anchor is a Ref<Transform> but is written in the "object" form: the path names an object and
    // the field receives that object's transform.
    EXPECT_EQ(titleLabel->anchor.Get(), &body.GetTransform());
    EXPECT_EQ(titleLabel->icon.Id(), AssetId(IconId));
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(TemplateTest, TwoInstancesAreIndependentTreesReferringInsideThemselves)
{
    store = std::make_unique<AssetStore>(content.Root());
    const AssetHandle<Template> handle = LoadTemplate(AssetId(PanelId));
    ASSERT_TRUE(handle.Result());

    SceneObject* first = handle.Result()->Instantiate();
    // The second panel is placed inside the first, so the outer tree holds two objects named
    // "Panel". Each instance must still refer to its own title and root, which the loop below
    // checks for both.
    SceneObject* second = handle.Result()->Instantiate(&first->GetTransform());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Parent(), first);

    for (SceneObject* root : {first, second}) {
        Label* rootLabel = LabelOf(*root);
        EXPECT_EQ(rootLabel->buddy.Get(), LabelOf(Child(*root, "Body/Title")));
        EXPECT_EQ(rootLabel->target.Get(), &Child(*root, "Body/Title"));
        EXPECT_EQ(LabelOf(Child(*root, "Body/Title"))->target.Get(), root);
    }
    LabelOf(*first)->text = "changed";
    EXPECT_EQ(LabelOf(*second)->text, "root");

    // Destroying the first title must clear the first root's Buddy at once, without an engine
    // step, and leave the second root's Buddy set. A reference shared between the instances would
    // fail one of the two checks.
    Engine::Current().DestroyImmediate(Child(*first, "Body/Title"));
    EXPECT_FALSE(LabelOf(*first)->buddy);
    EXPECT_TRUE(LabelOf(*second)->buddy);
}

TEST_F(TemplateTest, BehavioursAreInjectedBeforeTheyWake)
{
    store = std::make_unique<AssetStore>(content.Root());
    const AssetHandle<Template> handle = LoadTemplate(AssetId(PanelId));
    ASSERT_TRUE(handle.Result());
    score.points = 5;

    SceneObject* root = handle.Result()->Instantiate(container);
    // Passing true includes inactive objects, so the label on Hidden is checked along with those
    // of the root and the title.
    for (Label* label : root->GetComponentsInChildren<Label>(true)) {
        EXPECT_TRUE(label->injected);
        EXPECT_EQ(label->score, &score);
    }
    EXPECT_TRUE(LabelOf(*root)->awoken);
    EXPECT_TRUE(LabelOf(*root)->injectedBeforeAwake);
    EXPECT_TRUE(LabelOf(Child(*root, "Body/Title"))->injectedBeforeAwake);
    // An inactive object is injected but sleeps until it is switched on.
    EXPECT_FALSE(LabelOf(Child(*root, "Hidden"))->awoken);

    // Without a container the objects still wake, but Inject is not called, so `injected` keeps
    // its initial false.
    SceneObject* plain = handle.Result()->Instantiate();
    EXPECT_TRUE(LabelOf(*plain)->awoken);
    EXPECT_FALSE(LabelOf(*plain)->injected);
}

TEST_F(TemplateTest, ThePrototypeCanBeReadButNeverWakes)
{
    store = std::make_unique<AssetStore>(content.Root());
    const AssetHandle<Template> handle = LoadTemplate(AssetId(PanelId));
    ASSERT_TRUE(handle.Result());

    SceneObject* prototype = handle.Result()->Prototype();
    ASSERT_TRUE(prototype);
    // The prototype is a real object tree parked in the keep-alive scene. It is inactive although
    // the JSON does not say so, and that keeps Awake from running, while fields and references are
    // already filled in.
    EXPECT_EQ(prototype->GetScene(), &engine.Scenes().KeepAliveScene());
    EXPECT_FALSE(prototype->ActiveSelf());
    EXPECT_EQ(LabelOf(*prototype)->size, 3);
    EXPECT_FALSE(LabelOf(*prototype)->awoken);
    EXPECT_EQ(LabelOf(*prototype)->buddy.Get(), LabelOf(Child(*prototype, "Body/Title")));

    // A Ref turns false once its object is destroyed, so it can be tested after the prototype is
    // gone, where a plain pointer could not. The check comes after a step that follows the
    // release.
    const Ref<SceneObject> kept = prototype;
    store->Release(handle);
    engine.Step();
    EXPECT_FALSE(kept);
}

TEST_F(TemplateTest, TheRootStaysInactiveWhenAuthoredSo)
{
    // Added before the store is built, like the entries from SetUp. The address is empty, so the
    // asset is loaded by its id.
    content.Add({9, "", {}, "templates/Asleep.json", "template"},
        fmt::format(R"({{"name": "Asleep", "active": false, "components": [{{"$type": "{}"}}]}})", LabelType));
    store = std::make_unique<AssetStore>(content.Root());
    const AssetHandle<Template> handle = LoadTemplate(AssetId(9));
    ASSERT_TRUE(handle.Result());

    SceneObject* root = handle.Result()->Instantiate(container);
    // Instantiating must keep the authored state: injection happens right away, but Awake waits
    // for SetActive(true) and then finds the label already injected.
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(LabelOf(*root)->injected);
    EXPECT_FALSE(LabelOf(*root)->awoken);
    root->SetActive(true);
    EXPECT_TRUE(LabelOf(*root)->injectedBeforeAwake);
}

// One broken document with the place and reason its load must report. `pointer` is a JSON pointer
// to the offending value, such as "/components/0/Text", and `name` labels the case in test output.
struct BadTemplate {
    const char* name;
    std::string json;
    std::string pointer;
    std::string message;
};

// Builds a "Panel" whose Label gets `fields` appended after "$type", so a non-empty `fields` must
// start with a comma: `, "Text": 5` yields {"$type": "Tests.Assets.Label, Tests", "Text": 5}. The
// child "Plain" carries a Marker and no Label, which the dangling component cases rely on. Braces
// inside `fields` need no doubling, as it is an argument and not the format string.
std::string WithLabel(std::string_view fields)
{
    return fmt::format(R"({{"name": "Panel", "components": [{{"$type": "{}"{}}}], "children": [{{"name": "Plain", "components": [{{"$type": "{}"}}]}}]}})",
        LabelType, fields, MarkerType);
}

TEST_F(TemplateTest, BadValuesAndDanglingReferencesFailTheLoadNamingFileAndPointer)
{
    // Score goes into the general type registry but not the component registry, so its case
    // reaches the "not registered as a component" error instead of the one for an unknown type.
    TypeRegistry::Global().Register<Score>("Tests.Assets.Score", "Tests");
    const std::vector<BadTemplate> cases = {
        {"wrong field type", WithLabel(R"(, "Text": 5)"), "/components/0/Text", "expected a string, found 5"},
        {"dangling object", WithLabel(R"(, "Target": {"object": "Panel/Nope"})"), "/components/0/Target/object",
            "no object 'Panel/Nope' in this template"},
        {"path from another root", WithLabel(R"(, "Target": {"object": "Other/Plain"})"), "/components/0/Target/object",
            "no object 'Other/Plain' in this template"},
        {"dangling component", WithLabel(R"(, "Buddy": {"component": "Panel/Plain"})"), "/components/0/Buddy/component",
            "object 'Panel/Plain' has no component Tests.Assets.Label, Tests"},
        {"component of another type", WithLabel(fmt::format(R"(, "Buddy": {{"component": "Panel/Plain", "type": "{}"}})", MarkerType)),
            "/components/0/Buddy/component",
            "object 'Panel/Plain' has no component Tests.Assets.Marker, Tests that is a Tests.Assets.Label, Tests"},
        {"reference of the wrong form", WithLabel(R"(, "Target": "Panel/Plain")"), "/components/0/Target",
            R"(expected {"object": "<path>"}, found "Panel/Plain")"},
        {"asset outside the catalogue", WithLabel(fmt::format(R"(, "Icon": {{"asset": "{}"}})", AssetId(77))), "/components/0/Icon/asset",
            fmt::format("no asset has the id '{}'", AssetId(77))},
        {"malformed asset id", WithLabel(R"(, "Icon": {"asset": "coin"})"), "/components/0/Icon/asset",
            R"(expected an asset id of 32 lowercase hexadecimal digits, found "coin")"},
        {"unknown type", R"({"name": "Panel", "children": [{"name": "A", "components": [{"$type": "Nope, Tests"}]}]})",
            "/children/0/components/0/$type", "type 'Nope, Tests' is not registered"},
        {"type that is no component", R"({"name": "Panel", "components": [{"$type": "Tests.Assets.Score, Tests"}]})",
            "/components/0/$type", "type 'Tests.Assets.Score, Tests' is not registered as a component"},
        {"component without type", R"({"name": "Panel", "components": [{"Text": "x"}]})", "/components/0",
            R"(a component names its type in "$type")"},
        {"unknown layer", R"({"name": "Panel", "layer": "Nowhere"})", "/layer", "no layer is named 'Nowhere'"},
        {"layer out of range", R"({"name": "Panel", "layer": 32})", "/layer", "layer 32 is outside 0..31"},
        {"misspelt member", R"({"name": "Panel", "chidren": []})", "/chidren", "unknown member 'chidren'"},
        {"short vector", R"({"name": "Panel", "transform": {"position": [1, 2]}})", "/transform/position",
            "expected an array of three numbers, found 2 values"},
        {"no name", R"({"name": "Panel", "children": [{"name": "A"}, {"tag": "x"}]})", "/children/1", R"(an object needs a "name")"},
        {"slash in a name", R"({"name": "A/B"})", "/name", "an object name cannot hold '/'"},
    };
    for (const BadTemplate& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Each case gets its own folder with a single asset, so nothing from an earlier case can
        // affect it.
        TestContent broken;
        broken.Add({1, "", {}, "templates/Broken.json", "template"}, bad.json);
        store = std::make_unique<AssetStore>(broken.Root());
        // The counts are taken before the load and compared afterwards, so objects that exist for
        // other reasons do not matter. There may be no active scene, which counts as 0 roots.
        const std::size_t roots = engine.Scenes().GetActiveScene() ? engine.Scenes().GetActiveScene()->RootObjects().size() : 0;
        const std::size_t kept = engine.Scenes().KeepAliveScene().RootObjects().size();
        const int labels = Label::s_alive;
        LogCapture log;

        const AssetHandle<Template> handle = LoadTemplate(AssetId(1));

        EXPECT_EQ(handle.Status(), AssetStatus::Failed);
        // For the first case this reads: Asset 'templates/Broken.json' not loaded: JSON value at
        // '/components/0/Text': expected a string, found 5. The handle's error and the log must
        // both contain it.
        const std::string expected = fmt::format("Asset 'templates/Broken.json' not loaded: JSON value at '{}': {}", bad.pointer, bad.message);
        EXPECT_NE(handle.Error().find(expected), std::string::npos) << handle.Error();
        EXPECT_TRUE(log.Contains(Level::Error, expected)) << handle.Error();
        // A failure may come after some labels have been built, for instance at a dangling
        // reference. They must be destroyed again, and no partial tree may stay behind in either
        // scene.
        EXPECT_EQ(Label::s_alive, labels);
        EXPECT_EQ(engine.Scenes().KeepAliveScene().RootObjects().size(), kept);
        if (engine.Scenes().GetActiveScene()) {
            EXPECT_EQ(engine.Scenes().GetActiveScene()->RootObjects().size(), roots);
        }
    }
}

TEST_F(TemplateTest, ReferencesAreOnlyReadInsideATemplate)
{
    // This label is built directly, with no template around it in which a path could be looked up.
    // Set must then return false and put the reason in `error`.
    Label label;
    std::string error;
    const Field* target = Label::Fields().Find("Target");
    LogCapture log;
    EXPECT_FALSE(target->Set(&label, {{"object", "Panel"}}, error));
    EXPECT_NE(error.find("object references can only be read inside a template"), std::string::npos);
}

} // namespace
