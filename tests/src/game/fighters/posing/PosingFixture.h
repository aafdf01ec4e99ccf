#pragma once

#include "../FighterFixture.h"

#include "game/cameras/CamerasManager.h"
#include "game/fighters/posing/CenterDummy.h"
#include "game/fighters/posing/ChestRotationDummy.h"
#include "game/fighters/posing/DummyManager.h"
#include "game/fighters/posing/HandIKDummy.h"
#include "game/fighters/posing/HeadDummy.h"
#include "game/fighters/posing/IKController.h"
#include "game/fighters/posing/LegDummy.h"
#include "game/fighters/posing/PoseDrag.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/rendering/Camera.h"

namespace posing_testing {

using namespace fighter_testing;

// The player in the shipped stick figure at the origin, facing the game camera's way along +z,
// posed through the scene's drag manager with injected fingers.
class PosingTest : public FighterTest {
protected:
    void SetUpPlayer(bool fightLevel = true)
    {
        if (fightLevel) EnterFightLevel(false);
        else gameData.AbstractCustomLevelInfo = engine::SceneObject::Create("Level")->AddComponent<TestBonusLevel>();
        std::string error;
        cameraTemplate = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Cameras",
            "components": [{"$type": "Game.CamerasManager, Pinfray", "m_gameCamera": {"component": "Cameras/GameCamera", "type": "Engine.Camera, Engine"}}],
            "children": [{"name": "GameCamera", "transform": {"position": [0, 1.2, -4]}, "components": [{"$type": "Engine.Camera, Engine"}]}]})"),
            nullptr, error);
        ASSERT_TRUE(cameraTemplate) << error;
        cameras = cameraTemplate->Instantiate()->GetComponent<Game::CamerasManager>();
        cameras->GameCamera()->GetSceneObject().SetTag("MainCamera");
        container.Bind<Game::CamerasManager>().FromInstance(cameras);

        // The skin is made through the container, so its handles get the signal bus and config.
        container.Bind<engine::DiContainer>().FromInstance(&container);
        manager = engine::SceneObject::Create("DummyManager")->AddComponent<Game::DummyManager>();
        container.Inject(*manager);
        // The shipped player, facing +x side on to the camera.
        ASSERT_TRUE(engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10));
        player = container.TryResolve<Game::Player>();
        player->GetTransform().SetPosition({0, 0, 0});
        player->SetDummyManager(manager);
        player->Init(nullptr);
        player->InstantiateMesh(*LoadTemplate(SkinId));
        rig = player->GetPersonMesh()->Controller();
        ASSERT_TRUE(engine.StepUntil([&] { return Handle<Game::HandIKDummy>("LeftHandDummy")->IsInited(); }, 10));
        manager->AddFingerEventListeners();
    }

    // The handle of that name, in the rig's list or not.
    template <class T = Game::DummyController>
    T* Handle(std::string_view name) const
    {
        for (T* handle : player->GetPersonMesh()->GetSceneObject().GetComponentsInChildren<T>(true))
            if (handle->GetSceneObject().Name() == name) return handle;
        return nullptr;
    }

    // A whole drag through the fingers, from finger down to the frame the lift is seen.
    void Drag(const Game::DummyController& handle, const glm::vec3& to, int finger = 0)
    {
        Game::PoseDrag::Drag(handle, to, *cameras, finger);
        engine.StepFrames(Game::PoseDrag::Frames());
    }

    // The finger down on the handle and moved to the screen point of `to`, still held.
    void Hold(const Game::DummyController& handle, const glm::vec3& to, int finger = 0)
    {
        Fingers().FingerDown(finger, ScreenPoint(handle.GetTransform().Position()));
        engine.Step();
        Fingers().FingerMove(finger, ScreenPoint(to));
        engine.Step();
    }
    void Lift(int finger = 0)
    {
        Fingers().FingerUp(finger, {0, 0});
        engine.Step();
    }

    glm::vec3 CameraPosition() const { return cameras->GameCamera()->GetTransform().Position(); }
    glm::vec2 ScreenPoint(const glm::vec3& world) const { return glm::vec2(cameras->GameCamera()->WorldToScreenPoint(world)); }
    engine::Input& Fingers() { return engine.Extension<engine::Input>(); }
    engine::Transform* Bone(engine::HumanBodyBones bone) const { return rig->Animator()->GetBoneTransform(bone); }

    std::shared_ptr<engine::Template> cameraTemplate;
    Game::CamerasManager* cameras = nullptr;
    Game::DummyManager* manager = nullptr;
    Game::Player* player = nullptr;
    Game::IKController* rig = nullptr;
};

} // namespace posing_testing
