#pragma once

#include "game/ui/stats/UIStatsMessage.h"

#include "framework/pool/ComponentPool.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game {
class IStats;
}

namespace Game::UI {

// One fighter's name label: sized by the fighter's depth and gliding after it each physics step.
class UIStatsController : public engine::Behaviour {
public:
    static const engine::FieldTable<UIStatsController>& Fields();

    // The fighter must outlive the label, or leave the overlay's watch list first.
    void Setup(IStats* stats, engine::Camera* uiCamera);
    void ShowMessage(const std::string& message);

    void FixedUpdate() override { UpdatePosition(); }

private:
    void UpdatePosition();
    // Where the fighter's point sits in the label parent's local space, seen through the UI camera.
    glm::vec2 TargetLocalPosition(const glm::vec3& viewportPosition) const;
    void OnMessageShowFinished(UIStatsMessage& message);

    engine::Ref<engine::RectTransform> m_contentRectTransform;
    engine::Ref<engine::Text> m_nicknameText;
    float m_playerViewportPositionZ = 4.45f; // the depth at which the label has scale 1
    engine::Ref<engine::Image> m_flagImage;
    engine::Ref<UIStatsMessage> m_uiStatsMessagePrefab;
    float m_smoothTargetLocalPositionTime = 0.01f;

    // Copies of the message prototype, made on the first message.
    std::optional<Orvex::Core::Utils::ComponentPool<UIStatsMessage>> m_uiStatsMessagePool;
    std::vector<std::pair<engine::Ref<UIStatsMessage>, engine::Connection>> m_shownMessages;
    engine::Ref<engine::Camera> m_cachedParentCamera;
    IStats* m_cachedStats = nullptr;
    glm::vec3 m_lastViewportPosition{0.0f};
    glm::vec3 m_lastStatsPosition{0.0f};
    glm::vec2 m_targetLocalPosition{0.0f};
    glm::vec2 m_smoothTargetLocalPositionVelocity{0.0f};
};

} // namespace Game::UI
