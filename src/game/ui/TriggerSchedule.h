#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec2.hpp>

#include <string>

namespace Game::UI {

// Sets an idle trigger once per visit of its state, after a random delay of scaled time, so
// idle buttons and icons move now and then.
class TriggerSchedule : public engine::StateBehaviour {
public:
    // What the graph authors: the trigger and the delay range in seconds (x minimum, y maximum).
    struct Settings {
        static const engine::FieldTable<Settings>& Fields();
        std::string m_triggerName = "idle_action";
        glm::vec2 m_delayRange{5.0f, 10.0f};
    };

    bool ReadFields(const nlohmann::ordered_json& fields, std::string& error) override;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    const Settings& GetSettings() const { return m_settings; }

private:
    // Far enough off that the trigger does not come again in the same visit.
    static constexpr float FiredDelay = 999.0f;

    Settings m_settings;
    engine::Animator* m_animator = nullptr;
    float m_delay = 0.0f;
};

} // namespace Game::UI
