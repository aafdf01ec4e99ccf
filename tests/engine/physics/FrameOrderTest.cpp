#include "PhysicsFixture.h"

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimatorIKReceiver.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidbodyTweens.h"
#include "engine/tween/TransformTweens.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

// Writes each callback it gets into the journal, and what the moving box's pose was then.
class StageProbe : public Behaviour, public IAnimatorIKReceiver {
public:
    std::vector<std::string>* journal = nullptr;
    Transform* watched = nullptr;

    void OnAnimatorIK(int) override { Write("ik"); }

protected:
    void FixedUpdate() override { Write("fixed update"); }
    void Update() override { Write("update"); }
    void LateUpdate() override { Write("late update"); }
    void OnCollisionEnter(const Collision&) override { Write("contact"); }
    void OnDestroy() override { Write("destroy"); }

private:
    void Write(const std::string& what) { journal->push_back(what + " at x=" + std::to_string(std::lround(watched->Position().x * 10.0f))); }
};

Routine Resume(std::vector<std::string>* journal)
{
    co_await NextFrame{};
    journal->push_back("routine");
}

using FrameOrderTest = PhysicsTest;

// The order of one frame, with every system made in the worst order: physics before tweens,
// the IK receiver before the animator, a tween after the body it moves.
TEST_F(FrameOrderTest, OneFrameRunsItsStagesInOrderWhateverTheySignedUpIn)
{
    World().SetGravity(glm::vec3(0.0f));
    BoxCollider* wall = Box("wall", {1.0f, 0, 0}, glm::vec3(1.0f));
    BoxCollider* mover = Box("mover", {-1.0f, 0, 0}, glm::vec3(1.0f), BodyKind::Kinematic);
    engine.Step();
    journal.clear();

    // The probe sits on the wall, so it hears the contact, with a humanoid animator beside it.
    SceneObject& probed = wall->GetSceneObject();
    auto* probe = probed.AddComponent<StageProbe>();
    probe->journal = &journal;
    probe->watched = &mover->GetTransform();
    probed.AddComponent<Animator>()->SetHumanBones({});
    probe->StartRoutine(Resume(&journal));
    // One fixed step's tween brings the mover into the wall: its contact is in the same step.
    RigidbodyTweens::Move(*mover->AttachedRigidbody(), {0.5f, 0, 0}, Step).SetEase(Ease::Linear).SetUpdateType(UpdateType::Fixed);
    engine.RunAtEndOfFrame([this] { journal.push_back("queue"); });
    engine::Destroy(&probed);
    engine.Step();

    std::erase_if(journal, [](const std::string& line) { return line.find(" hit ") != std::string::npos; });
    EXPECT_THAT(journal,
        ElementsAre("fixed update at x=-10", "contact at x=5", "update at x=5", "routine", "ik at x=5", "late update at x=5",
            "queue", "destroy at x=5"));
}

} // namespace
