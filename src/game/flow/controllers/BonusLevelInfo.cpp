#include "game/flow/controllers/BonusLevelInfo.h"

#include "game/fighters/Player.h"
#include "game/fighters/movement/PersonConfig.h"

namespace Game {

void BonusLevelInfo::PreInitialize()
{
    // Bonus levels are flat; the cameras frame the player alone.
    m_followSecondCameraTransforms = {&GetPlayer().GetTransform()};
    GetPersonConfig().SetAngle(0.0f);
    GetPersonConfig().SetUpOffset(0.0f);
}

} // namespace Game
