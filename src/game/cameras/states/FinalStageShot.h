#pragma once

namespace engine {
class Transform;
}

namespace Game {

class AbstractCustomLevelInfo;
class FinalController;

// What the final-stage shots frame, each none when the level has no such thing: a plain fight
// level has no final stage, a released skin no rig.
struct FinalStageShot {
    static FinalController* FinalStageOf(AbstractCustomLevelInfo* level);
    static engine::Transform* TargetAnchorOf(AbstractCustomLevelInfo* level);
    static engine::Transform* CatapultOf(AbstractCustomLevelInfo* level);
    static bool HasPlayerSkin(const AbstractCustomLevelInfo* level);
    // The root rigid body of the player's rig: the body that flies after the throw.
    static engine::Transform* PlayerRootBodyOf(const AbstractCustomLevelInfo* level);
};

} // namespace Game
