/*
 * Checks asset references that load a template asynchronously and hand over a component on it
 * instead of the object. The loading tests share one panel template: asked for a UIPanel, a
 * reference delivers it; asked for a PrefabModuleInstaller, it delivers null and leaves no
 * instance behind. Answers come through a callback, so Await steps the engine until one has
 * arrived. The last test loads nothing and covers the stored form and the panel id.
 */
#include "tests/src/modules/core/ModuleFixture.h"

#include "modules/core/references/ModuleAssetReference.h"
#include "modules/core/references/PanelAssetReference.h"

#include "engine/core/SceneObject.h"

using namespace Orvex::Modules::Core;
using namespace Orvex::Modules::Core::testing;
using Orvex::Core::UI::UIPanel;
using Orvex::Modules::Core::Loading::ModuleAssetReference;
using Orvex::Modules::Core::Loading::PanelAssetReference;
using engine::Log::Level;
using engine::testing::AssetId;

namespace {

// Has to be built from the same number, 20, under which the fixture's constructor adds the
// template.
const std::string Panel = AssetId(20);

class ComponentReferenceTest : public ModuleFixture {
protected:
    ComponentReferenceTest()
    {
        AddPanel(20, PanelOf("Start", "Tests.Modules.TestModulePanel, Tests"));
        Boot();
    }

    // Steps until the delivery came; what it delivered.
    template <class T>
    std::optional<T*> Await(const std::function<void(std::function<void(T*)>)>& request)
    {
        // Two levels of absence: an empty optional means that no answer came within the 30 steps,
        // a filled one holding null means that the answer was "no component".
        std::optional<T*> delivered;
        request([&delivered](T* component) { delivered = component; });
        engine.StepUntil([&] { return delivered.has_value(); }, 30);
        return delivered;
    }
};

TEST_F(ComponentReferenceTest, LoadsAndInstancesHandOverTheComponentTheTemplateCarries)
{
    PanelAssetReference reference(Panel);
    const auto prototype = Await<UIPanel>([&](auto delivered) { reference.LoadAssetAsync(delivered); });
    ASSERT_TRUE(prototype.has_value());
    ASSERT_NE(*prototype, nullptr);
    EXPECT_EQ((*prototype)->GetSceneObject().Name(), "Start");
    EXPECT_TRUE(reference.ValidateAsset(&(*prototype)->GetSceneObject()));

    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    const auto instance = Await<UIPanel>([&](auto delivered) { reference.InstantiateAsync(&parent->GetTransform(), delivered); });
    ASSERT_TRUE(instance.has_value());
    ASSERT_NE(*instance, nullptr);
    EXPECT_NE(*instance, *prototype);
    EXPECT_EQ((*instance)->GetTransform().Parent(), &parent->GetTransform());

    // The raw pointer cannot be asked whether its object still exists, so a Ref is taken before
    // the release and read after a step has let the destruction happen.
    const engine::Ref<UIPanel> released(*instance);
    reference.ReleaseInstance(*instance);
    engine.Step();
    EXPECT_FALSE(released);
    EXPECT_FALSE(reference.Handle().IsValid());
}

TEST_F(ComponentReferenceTest, ATemplateWithoutTheComponentHandsOverNoneAndMakesNoInstance)
{
    ModuleAssetReference reference(Panel);
    const auto loaded = Await<PrefabModuleInstaller>([&](auto delivered) { reference.LoadAssetAsync(delivered); });
    // Compared with a filled optional holding null, so a request that was never answered fails
    // here as well.
    EXPECT_EQ(loaded, std::optional<PrefabModuleInstaller*>(nullptr));
    EXPECT_TRUE(log.Contains(Level::Error, "carries no Orvex.Modules.Core.PrefabModuleInstaller"));

    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    const auto instance = Await<PrefabModuleInstaller>([&](auto delivered) { reference.InstantiateAsync(&parent->GetTransform(), delivered); });
    EXPECT_EQ(instance, std::optional<PrefabModuleInstaller*>(nullptr));
    // A failed request must not leave a half-usable copy under the parent.
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_FALSE(reference.ValidateAsset(parent));
    EXPECT_FALSE(reference.ValidateAsset("panels/Start.json"));
}

TEST_F(ComponentReferenceTest, APanelReferenceIsStoredAsAnAssetAndNamesThePanelOnlyWhenSet)
{
    EXPECT_EQ(PanelAssetReference().PanelId(), std::nullopt);
    // Text that is not an asset id counts as unset, the same as no text.
    EXPECT_EQ(PanelAssetReference("not-an-id").PanelId(), std::nullopt);
    EXPECT_EQ(PanelAssetReference(Panel).PanelId(), Panel);

    nlohmann::ordered_json written;
    engine::JsonCodec<PanelAssetReference>::Write(PanelAssetReference(Panel), written);
    EXPECT_EQ(written, (nlohmann::ordered_json{{"asset", Panel}}));
    // `written` still holds the object from the write before, so an unset reference has to
    // overwrite it with null and not merely leave it alone.
    engine::JsonCodec<PanelAssetReference>::Write(PanelAssetReference(), written);
    EXPECT_TRUE(written.is_null());
}

} // namespace
