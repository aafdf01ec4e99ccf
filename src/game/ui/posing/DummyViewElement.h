#pragma once

#include "game/fighters/posing/DummyController.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/di/SignalBus.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine {
class Camera;

class RectTransform;
}

namespace Game {

// A marker over one pose handle: it follows the handle on screen, shows the held picture while
// the handle is held and hides while the handle is switched off.
class DummyViewElement : public engine::Behaviour {
public:
    struct DummyViewElementItem {
        DummyController::EPartType PartType = DummyController::EPartType::limb;
        engine::Sprite Sprite;
        engine::Sprite SelectedSprite;

        static const engine::FieldTable<DummyViewElementItem>& Fields();
    };

    void Init(DummyController& dummyController, engine::Camera* uiCamera, engine::Camera* mainCamera, engine::SignalBus* signalBus);
    void DeInit();
    // Puts the marker over its handle.
    void Tick();

    DummyController* GetDummyController() const { return m_dummyController.Get(); }
    engine::Image* GetImage() const { return m_image.Get(); }

    static const engine::FieldTable<DummyViewElement>& Fields();

protected:
    void OnDestroy() override { DeInit(); }

private:
    void OnDummyIsSelectedChanged(const DummySignalData& signalData);
    void OnActiveChanged(bool isActive);
    void SetupSprite(bool isSelected);

    engine::Ref<engine::Image> m_image;
    engine::Sprite m_defaultSprite;
    engine::Sprite m_defaultSelectedSprite;
    std::vector<DummyViewElementItem> m_dummyViewElementItem;
    engine::Ref<DummyController> m_dummyController;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::SignalBus* m_signalBus = nullptr;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::Ref<engine::Camera> m_mainCamera;
    engine::SignalBus::Subscription m_selectSubscription;
    engine::Connection m_activeConnection;
};

} // namespace Game
