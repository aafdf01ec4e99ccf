#pragma once

#include "ShippedFightStage.h"
#include "features/shop/configs/ShopItems.h"
#include "game/fighters/Enemy.h"
#include "game/fighters/Player.h"
#include "game/fighters/movement/PersonMovement.h"
#include "game/flow/installers/FightSignals.h"

#include "engine/core/Transform.h"

#include <vector>

namespace BenchStages {

// The strike of a fight on the shipped configs and templates: the player with a sword, and
// three armed bots in their stored poses running at him along the fight's line, their blades
// meeting each other's bodies and blades (all on the bots' side: nothing breaks, nobody dies).
// Restart puts the bots back at their marks and sends them again.
class StrikeStage : public ShippedFightStage {
public:
    static constexpr const char* BotId = "ba728de8624bcb369ff3435852af8ee6";
    static constexpr int Bots = 3;
    // Frames of one run, from the marks to the player and through.
    static constexpr int FramesPerRun = 90;

    StrikeStage()
    {
        StartFight();
        engine.StepUntil([&] { return container.TryResolve<Game::Player>() != nullptr; }, 10);
        player = container.TryResolve<Game::Player>();
        player->Init(nullptr);
        player->ChangeSkin("PersonSkinShopItemConfig_stick_0");
        engine::Transform& end = engine::SceneObject::Create("RunEnd")->GetTransform();
        end.SetPosition({-1.5f, 0, 0});
        for (int i = 0; i < Bots; ++i) {
            engine::SceneObject* object = Load(BotId)->Instantiate(container);
            object->GetTransform().SetPosition(Mark(i));
            bots.push_back(object->GetComponent<Game::Enemy>());
            bots.back()->Init(&end);
        }
        engine.StepUntil([&] { return player->IsInited() && bots.front()->IsInited() && bots.back()->IsInited(); }, 10);
        auto sword = std::make_shared<Game::WeaponSetItem>();
        sword->SetId("WeaponSetShopItemConfig_Sword");
        container.Resolve<engine::SignalBus>()->Fire(Game::FightSignals::OnSelected, Game::FightSignals::OnSelectedPayload{sword});
        int posed = 0;
        for (Game::Enemy* bot : bots) bot->SetPose(0.0f, [&] { ++posed; });
        engine.StepUntil([&] { return posed == Bots; }, 200);
        Restart();
    }

    void Restart()
    {
        for (int i = 0; i < Bots; ++i) {
            Game::Enemy* bot = bots[static_cast<std::size_t>(i)];
            bot->Movement()->StopMoving();
            bot->GetTransform().SetPosition(Mark(i));
            bot->StartMove(nullptr, nullptr, {});
        }
    }

    Game::Player* player = nullptr;
    std::vector<Game::Enemy*> bots;

private:
    static glm::vec3 Mark(int bot) { return {2.0f + 1.0f * static_cast<float>(bot), 0, 0}; }
};

} // namespace BenchStages
