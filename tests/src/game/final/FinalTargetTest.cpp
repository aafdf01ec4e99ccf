/*
 * Covers the target of the final stage and its parts: the shipped data they are built from, how
 * they appear, how a fighter's touch is reported, and how they break and are highlighted. Tests
 * create a target from the config's list and then call Init, ShowTarget or the parts themselves in
 * the order each case needs. ShowTarget takes the number of standing parts from the game data, so
 * that number is set before the call. Tweens, physics and effect loads progress as the engine
 * steps, which is why most checks follow an Advance.
 */
#include "game/final/FinalTargetController.h"
#include "game/final/FinalTargetPart.h"
#include "game/final/FinalTargetsConfig.h"

#include "../fighters/FighterFixture.h"

#include "engine/assets/ContentFolder.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/tween/Tweens.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using fighter_testing::FighterTest;
using Game::FinalTargetController;
using Game::FinalTargetPart;
using Game::FinalTargetsConfig;

// Adds target creation and short checks on a part's two looks to the fighter fixture. Init is left
// to the tests, as some of them work on parts without it.
class FinalTargetTest : public FighterTest {
protected:
    FinalTargetTest()
        : targets(*container.Resolve<FinalTargetsConfig>())
    {
    }

    // The first shipped target, created and prepared as the final stage does it.
    FinalTargetController* CreateTarget(std::size_t index = 0)
    {
        const engine::Template* prefab = LoadTemplate(targets.TargetsAssetReferences().at(index).Id());
        EXPECT_NE(prefab, nullptr);
        engine::SceneObject* root = prefab->Instantiate(container);
        auto* target = root ? root->GetComponent<FinalTargetController>() : nullptr;
        EXPECT_NE(target, nullptr);
        // Null when the prefab gives no object or the object has no controller, so the tests
        // assert on the result before using it.
        return target;
    }

    // Looks at the part's own active flag and ignores whether its parents are active.
    static bool Shown(const engine::Ref<FinalTargetPart>& part) { return part->GetSceneObject().ActiveSelf(); }
    // The child must exist, since the result of Find is dereferenced at once.
    static engine::SceneObject& Look(FinalTargetPart& part, const char* name)
    {
        return part.GetTransform().Find(name)->GetSceneObject();
    }
    // Both conditions are needed: a part showing both looks, or neither, does not count as broken.
    static bool Broken(FinalTargetPart& part) { return Look(part, "Broken").ActiveSelf() && !Look(part, "Default").ActiveSelf(); }

    // Rounds to the nearest whole frame. Cutting off the fraction could lose a frame when the
    // division lands just below a whole number.
    void Advance(float seconds) { engine.StepFrames(static_cast<int>(std::lround(seconds / Step))); }

    // A reference, so a value written by a test changes the resolved config itself and not a copy.
    FinalTargetsConfig& targets;
};

TEST_F(FinalTargetTest, ShippedTargetsAreBuiltToBeBroken)
{
    ASSERT_GE(targets.TargetsAssetReferences().size(), 2u);
    for (std::size_t t = 0; t < targets.TargetsAssetReferences().size(); ++t) {
        FinalTargetController* target = CreateTarget(t);
        ASSERT_NE(target, nullptr);
        const auto parts = target->FinalTargetParts();
        // Three is also the largest number of parts one throw can break according to the shipped
        // bands.
        EXPECT_GE(parts.size(), 3u) << t;
        for (const auto& part : parts) {
            ASSERT_TRUE(part);
            auto* collider = Look(*part, "Default").GetComponent<engine::BoxCollider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_NE(Look(*part, "Default").GetComponent<engine::Renderer>(), nullptr);
            ASSERT_NE(part->AnchorTransform(), nullptr);
            const engine::Bounds local{collider->Center(), collider->Size()};
            // The anchor is brought into the collider's local space, where the box is given by its
            // centre and size, so the part's rotation and scale do not affect the check.
            const glm::vec3 anchor = collider->GetTransform().InverseTransformPoint(part->AnchorTransform()->Position());
            EXPECT_TRUE(local.Contains(anchor)) << part->GetSceneObject().Name();
            const engine::Transform& broken = Look(*part, "Broken").GetTransform();
            ASSERT_GT(broken.ChildCount(), 1);
            // Each piece needs a body of its own: the push stops at the first child without one.
            for (int i = 0; i < broken.ChildCount(); ++i)
                EXPECT_NE(broken.GetChild(i)->GetSceneObject().GetComponent<engine::Rigidbody>(), nullptr);
        }
    }
}

TEST_F(FinalTargetTest, ShippedBandsTileThePowerGaugeAndAnnouncersAreTranslated)
{
    const auto& bands = targets.SortedThrowPowerItems();
    ASSERT_EQ(bands.size(), 3u);
    // The bands are sorted, so the first must start at 0 and the last end at 1 for the ends of the
    // gauge to be covered.
    EXPECT_FLOAT_EQ(bands.front().MinPowerRatio, 0.0f);
    EXPECT_FLOAT_EQ(bands.back().MaxPowerRatio, 1.0f);
    EXPECT_EQ(bands[0].DestroyPartsCount, 0);
    EXPECT_EQ(bands[1].DestroyPartsCount, 1);
    EXPECT_EQ(bands[2].DestroyPartsCount, 3);
    EXPECT_EQ(targets.MinLevel(), 1);

    // The keys are looked up in the English text file on disk, so a band or announcer whose key
    // has no text there fails the test.
    std::ifstream in(engine::ContentFolder::Default() / "localization" / "en.json");
    const nlohmann::json texts = nlohmann::json::parse(in);
    for (const auto& band : bands) EXPECT_TRUE(texts.contains(band.AnnouncerKey)) << band.AnnouncerKey;
    for (auto name : {FinalTargetsConfig::AnnouncerName::DoubleDamage, FinalTargetsConfig::AnnouncerName::Completed}) {
        const auto* announcer = targets.GetAnnouncer(name);
        ASSERT_NE(announcer, nullptr);
        EXPECT_TRUE(texts.contains(announcer->AnnouncerKey)) << announcer->AnnouncerKey;
    }
}

TEST_F(FinalTargetTest, ShowTargetPopsTheStandingPartsInTurn)
{
    FinalTargetController* target = CreateTarget();
    ASSERT_NE(target, nullptr);
    const auto parts = target->FinalTargetParts();
    ASSERT_EQ(parts.size(), 5u);
    target->Init();
    for (const auto& part : parts) EXPECT_FALSE(Shown(part));

    // Set after Init and before ShowTarget, which shows that many parts counted from the front of
    // the list.
    gameData.Data().CurrentFinalTargetRemainingParts = 3;
    target->ShowTarget();
    ASSERT_EQ(target->ActiveFinalTargetParts().size(), 3u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(Shown(parts[i]), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(target->ActiveFinalTargetParts()[i], parts[i]);
        }
    }
    const auto scale = [&](std::size_t i) { return parts[i]->GetTransform().LocalScale().x; };
    // Part i starts at 0.2 i s and stands whole 0.25 s later.
    const float starts[] = {0.0f, 0.2f, 0.4f};
    float now = 0.0f;
    for (std::size_t i = 0; i < 3; ++i) {
        // Moves to one frame after part i starts. For i = 1 that is 0.2 s plus one frame, when
        // part 1 has begun to grow and part 2, due at 0.4 s, is still at scale 0.
        Advance(starts[i] - now + Step);
        now = starts[i] + Step;
        EXPECT_GT(scale(i), 0.0f) << i;
        EXPECT_LT(scale(i), 1.0f) << i;
        if (i + 1 < 3) EXPECT_FLOAT_EQ(scale(i + 1), 0.0f) << i;
    }
    // The last part starts at 0.4 s and takes 0.25 s, so one frame after 0.65 s all three stand at
    // full scale.
    Advance(0.4f + 0.25f - now + Step);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f) << i;
    EXPECT_EQ(target->GetTransform().GetChild(0)->LocalScale(), glm::vec3(1.0f));
}

// A body of a skin (or of anything else) dropped onto the first standing part.
engine::SceneObject* DropOnto(FinalTargetPart& part, bool asSkin)
{
    engine::SceneObject* dropped = engine::SceneObject::Create(asSkin ? "Skin" : "Crate");
    // The PersonMesh on the root is what sets the two kinds apart, apart from the name. The body
    // and collider sit on the child bone, so a touch has to be traced up to the root to be
    // recognised.
    if (asSkin) dropped->AddComponent<Game::PersonMesh>();
    engine::SceneObject* bone = engine::SceneObject::Create("Bone", &dropped->GetTransform());
    bone->GetTransform().SetPosition(part.GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f));
    bone->AddComponent<engine::Rigidbody>();
    bone->AddComponent<engine::SphereCollider>()->SetRadius(0.2f);
    return dropped;
}

TEST_F(FinalTargetTest, OnlyAFightersSkinTouchingAStandingPartIsReported)
{
    FinalTargetController* target = CreateTarget();
    ASSERT_NE(target, nullptr);
    target->Dispose(); // harmless before anything listens
    target->Init();
    gameData.Data().CurrentFinalTargetRemainingParts = 1;
    target->ShowTarget();
    // One part stands whole after 0.25 s, so it has finished growing before anything is dropped.
    Advance(0.3f);
    int reports = 0;
    target->EventPersonCollisioned.Add([&](FinalTargetController& touched) {
        EXPECT_EQ(&touched, target);
        ++reports;
    });
    FinalTargetPart& part = *target->ActiveFinalTargetParts().front();

    engine::SceneObject* crate = DropOnto(part, false);
    Advance(1.0f);
    EXPECT_EQ(reports, 0);
    // Removed so that the crate does not lie between the skin and the part in the next drop.
    engine::Destroy(crate);

    DropOnto(part, true);
    Advance(1.0f);
    EXPECT_EQ(reports, 1);

    // The second call must do no harm, and after it a new skin landing on the part is no longer
    // reported.
    target->Dispose();
    target->Dispose();
    DropOnto(part, true);
    Advance(1.0f);
    EXPECT_EQ(reports, 1);
}

TEST_F(FinalTargetTest, BreakingSwapsTheLooksPlaysTheLoadedEffectAndPushesThePieces)
{
    FinalTargetController* target = CreateTarget();
    ASSERT_NE(target, nullptr);
    const auto parts = target->FinalTargetParts();
    // The parts are switched on by hand because this test never calls ShowTarget.
    for (const auto& part : parts) part->GetSceneObject().SetActive(true);
    parts[0]->Init();
    // No frame passes between Init and this call, so the load has had no chance to finish. The
    // part must break all the same, with nothing under its effect anchor.
    parts[0]->DestroyPart(); // the effect is still loading: broken without it
    EXPECT_TRUE(Broken(*parts[0]));
    EXPECT_EQ(parts[0]->FxAnchorTransform()->ChildCount(), 0);

    // The top part, far from the first, so their pieces do not meet.
    FinalTargetPart& top = *parts.back();
    top.Init();
    // Gives the top part's effect time to load, so that breaking it creates the effect and plays
    // it once.
    Advance(0.1f);
    top.DestroyPart();
    ASSERT_EQ(top.FxAnchorTransform()->ChildCount(), 1);
    const auto* effect = top.FxAnchorTransform()->GetChild(0)->GetSceneObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->PlayCount(), 1);

    // A bodiless child first in the broken look stops the push before any piece.
    engine::Transform& brokenOfFirst = Look(*parts[0], "Broken").GetTransform();
    engine::SceneObject::Create("Label", &brokenOfFirst)->GetTransform().SetAsFirstSibling();
    parts[0]->PlayExplosion();
    top.PlayExplosion();
    engine.StepFrames(2);
    const auto pieceSpeed = [](engine::Transform& broken, int i) {
        return glm::length(broken.GetChild(i)->GetSceneObject().GetComponent<engine::Rigidbody>()->Velocity());
    };
    // A push gives a piece about 10 m/s; the first part's pieces only fell for a tenth of a second.
    constexpr float PushedSpeed = 3.0f;
    // Starts at 1 because child 0 is now the label, which has no body to read a speed from. A fall
    // of a tenth of a second gives about 1 m/s at normal gravity, well below the limit of 3.
    for (int i = 1; i < brokenOfFirst.ChildCount(); ++i) EXPECT_LT(pieceSpeed(brokenOfFirst, i), PushedSpeed) << i;
    engine::Transform& brokenOfTop = Look(top, "Broken").GetTransform();
    for (int i = 0; i < brokenOfTop.ChildCount(); ++i) EXPECT_GT(pieceSpeed(brokenOfTop, i), PushedSpeed) << i;
}

TEST_F(FinalTargetTest, ATargetGoneBeforeItsEffectsArriveIsLeftAlone)
{
    FinalTargetController* target = CreateTarget();
    ASSERT_NE(target, nullptr);
    const auto parts = target->FinalTargetParts();
    target->Init();
    // Init has started loading the effects, and the target is destroyed with no step in between.
    engine::Destroy(&target->GetSceneObject());
    // The effect's load ends after the parts are gone; its answer must not reach them.
    EXPECT_NE(LoadTemplate("3228b3c64a97fece0d7d2e79ae74df11"), nullptr);
    // The references held from before the destruction must now test as empty.
    for (const auto& part : parts) EXPECT_FALSE(part);
}

TEST_F(FinalTargetTest, HighlightShowsThePartsStandingBeforeTheThrowAndBlowsUpTheBrokenOnes)
{
    // One part is left standing in both cases, and the parts broken by the last throw are added to
    // it: 1 + 2 shows three, 1 + 0 shows one.
    const struct {
        int destroyedByLastThrow;
        std::size_t shown;
    } cases[] = {{2, 3}, {0, 1}};
    for (const auto& c : cases) {
        FinalTargetController* target = CreateTarget();
        ASSERT_NE(target, nullptr);
        const auto parts = target->FinalTargetParts();
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (const auto& part : parts) {
            // Each part gets a material of its own, starting at a mask weight of 1, so a highlight
            // on one part cannot show up on another.
            materials.push_back(std::make_shared<engine::Material>());
            materials.back()->SetFloat("MaskWeight", 1.0f);
            Look(*part, "Default").GetComponent<engine::Renderer>()->SetSharedMaterials({materials.back()});
        }
        targets.DestroyableFinalTargetParts = c.destroyedByLastThrow;
        target->HighlightTarget(1, targets, true);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(Shown(parts[i]), i < c.shown) << c.destroyedByLastThrow << " part " << i;
            EXPECT_FLOAT_EQ(materials[i]->GetFloat("MaskWeight"), i < c.shown ? 0.0f : 1.0f) << i;
            EXPECT_FALSE(Broken(*parts[i])) << i;
        }
        // The checks at 0.45 s and 0.55 s lie on either side of the moment the parts break.
        Advance(0.45f);
        EXPECT_FALSE(Broken(*parts[1]));
        Advance(0.1f);
        EXPECT_FALSE(Broken(*parts[0]));
        // Parts that were never shown are broken too: with nothing destroyed by the last throw,
        // parts 1 to 4 are hidden and still change to the broken look.
        for (std::size_t i = 1; i < parts.size(); ++i) EXPECT_TRUE(Broken(*parts[i])) << c.destroyedByLastThrow << " part " << i;
        engine::Destroy(&target->GetSceneObject());
    }
}

TEST_F(FinalTargetTest, ChangeTransformScalesTheModelForTheUiAndShiftsItOnlyWhenAsked)
{
    for (const glm::vec3 adjustment : {glm::vec3(0.0f), glm::vec3(0.0f, -1.0f, 2.0f)}) {
        std::ifstream in(engine::ContentFolder::Default() / "final" / "TargetTower.json");
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(in);
        // The adjustment is written into the JSON before the template is built, so the controller
        // receives it as it would a shipped value.
        document["components"][0]["m_positionAdjustment"] = {adjustment.x, adjustment.y, adjustment.z};
        std::string error;
        const auto prefab = engine::Template::Create(document, &engine.Extension<engine::AssetStore>().Catalogue(), error);
        ASSERT_TRUE(prefab) << error;
        auto* target = prefab->Instantiate(container)->GetComponent<FinalTargetController>();
        target->ChangeTransform();
        // The first child is the model. It is the one scaled to 100 and shifted, and a zero
        // adjustment must leave it at the local origin.
        const engine::Transform& model = *target->GetTransform().GetChild(0);
        EXPECT_EQ(model.LocalScale(), glm::vec3(100.0f));
        EXPECT_EQ(model.LocalPosition(), adjustment);
        engine.Scenes().DestroyAll();
    }
}

} // namespace
