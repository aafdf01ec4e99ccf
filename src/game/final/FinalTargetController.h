#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/serialization/FieldTable.h"

#include <vector>

#include <glm/vec3.hpp>

namespace Modules::Core::Modules::Scripts::Model::GameData {
class GameDataModel;
}

namespace Game {

class FinalTargetPart;
class FinalTargetsConfig;

// A destructible final target: its parts, their pop-in, the report of a fighter touching a
// standing part, and its presentation in the result screens.
class FinalTargetController : public engine::Behaviour {
public:
    // Before the parts of the last throw blow apart in the result screens' view.
    static constexpr float HighlightExplosionDelay = 0.5f;

    engine::Event<FinalTargetController&> EventPersonCollisioned;

    // Coins of a target destroyed whole.
    double SoftMoneyProfit() const { return m_softMoneyProfit; }
    // Every part under the target, in hierarchy order; collected again when one was destroyed.
    const std::vector<engine::Ref<FinalTargetPart>>& FinalTargetParts();
    // The parts the last ShowTarget showed, in show order.
    const std::vector<engine::Ref<FinalTargetPart>>& ActiveFinalTargetParts() const { return m_activeFinalTargetParts; }

    void Inject(engine::Injector& injector) override;

    // Parts prepared and hidden.
    void Init();
    // The standing parts (the stored remaining count of them) pop in one after another.
    void ShowTarget();
    // Stops listening to the parts; harmless before ShowTarget and when called again.
    virtual void Dispose();

    // Result-screen view: the first child at UI scale.
    void ChangeTransform();
    // Result-screen view: the parts standing before the last throw, with the ones it broke
    // blowing apart after a moment when asked.
    void HighlightTarget(int currentFinalTargetRemainingParts, FinalTargetsConfig& finalTargetsConfig, bool isPlayExplosion);

    static const engine::FieldTable<FinalTargetController>& Fields();

private:
    void OnPersonCollision(FinalTargetPart& part);
    void ReleasePartConnections();
    engine::Transform* FirstChild() const;
    bool HasDestroyedPart() const;

    double m_softMoneyProfit = 500.0;
    float m_partAnimationDuration = 0.25f;
    float m_partAnimationDelay = 0.2f;
    engine::AnimationCurve m_partAnimationScaleCurve = engine::AnimationCurve::Linear();
    std::vector<engine::Ref<FinalTargetPart>> m_finalTargetParts;
    glm::vec3 m_positionAdjustment{0.0f};
    glm::vec3 m_scaleDefault{1.0f};
    glm::vec3 m_scaleUI{100.0f};
    std::vector<engine::Ref<FinalTargetPart>> m_activeFinalTargetParts;
    std::vector<engine::Connection> m_partConnections;
    Modules::Core::Modules::Scripts::Model::GameData::GameDataModel* m_gameDataModel = nullptr;
};

} // namespace Game
