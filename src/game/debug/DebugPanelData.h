#pragma once

#include "framework/ui/UIPanelData.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

namespace Game::Debug {

// The record a debug panel would be shown with: the animator that runs the game loop's states.
class DebugPanelData : public Orvex::Core::UI::UIPanelData {
public:
    engine::Ref<engine::Animator> GameManager;
};

} // namespace Game::Debug
