/*
 * Sets an animator's integer parameter to a random number as a state is entered, so the animator
 * can choose a variant by it; the parameter's name and the count come from the state's fields.
 */
#include "game/fighters/skins/RandomAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

namespace Game {

// A missing field keeps its default. One of the wrong type stops the reading with an error, and a
// field read before it keeps its new value.
bool RandomAnimation::ReadFields(const nlohmann::ordered_json& fields, std::string& error)
{
    if (auto name = fields.find("m_animationIndexName"); name != fields.end()) {
        if (!name->is_string()) {
            error = "m_animationIndexName is not a string";
            return false;
        }
        m_animationIndexName = name->get<std::string>();
    }
    if (auto count = fields.find("m_animationsCount"); count != fields.end()) {
        if (!count->is_number_integer()) {
            error = "m_animationsCount is not an integer";
            return false;
        }
        m_animationsCount = count->get<int>();
    }
    return true;
}

void RandomAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int)
{
    animator.SetInteger(m_animationIndexName, engine::Engine::Current().Random().Range(0, m_animationsCount));
}

} // namespace Game
