#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace Game {
class PersonBase;
class DummyController;

// A pose handle picked (isSelect) or released; fired as a signal of this type, without an id.
struct DummySignalData {
    engine::Ref<DummyController> dummyController;
    bool isSelect = false;
};

} // namespace Game

namespace Game {
class WeaponSetItem;
}

namespace Game::FightSignals {

// The ids of the signals the parts of a fight talk through, with their payloads.
inline constexpr const char* OnPush = "OnPush";                                 // int, always 0: the fight starts
inline constexpr const char* OnProjectionPromptLook = "OnProjectionPromptLook"; // int, always 0
inline constexpr const char* OnReview = "OnReview";                             // int
inline constexpr const char* OnNearWall = "OnNearWall";                         // bool: the fighter nears or leaves a wall
inline constexpr const char* PersonKilled = "PersonKilled";                     // PersonKilledPayload
inline constexpr const char* OnSelected = "OnSelected";                         // OnSelectedPayload: the weapon set equipped
inline constexpr const char* CatapultPower = "CatapultPower";                   // float in [0, 1]

// The killed fighter, alive while the signal is delivered.
using PersonKilledPayload = PersonBase*;
using OnSelectedPayload = std::shared_ptr<Game::WeaponSetItem>;

} // namespace Game::FightSignals
