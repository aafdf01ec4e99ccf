#pragma once

#include "engine/animation/StateBehaviour.h"

#include <string>

namespace Game {

// Picks one of a state's variants (the dance) as the animator enters it.
class RandomAnimation : public engine::StateBehaviour {
public:
    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

private:
    std::string m_animationIndexName = "dance_index";
    int m_animationsCount = 4;
};

} // namespace Game
