/*
 * Ties one marker to one pose handle. Init stores the handle and cameras, picks the starting
 * picture and listens for two things: selection signals on the bus, which change the picture, and
 * the handle's own active event, which shows or hides the marker. The position is not event
 * driven; the owner has to call Tick for the marker to follow.
 */
#include "game/ui/posing/DummyViewElement.h"

#include "engine/assets/RefCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace Game {

void DummyViewElement::Init(DummyController& dummyController, engine::Camera* uiCamera, engine::Camera* mainCamera, engine::SignalBus* signalBus)
{
    // Must run before the fields change, because it unsubscribes through the bus stored by the
    // previous Init.
    DeInit();
    m_dummyController = &dummyController;
    m_uiCamera = uiCamera;
    m_mainCamera = mainCamera;
    m_signalBus = signalBus;
    m_rectTransform = GetSceneObject().GetComponent<engine::RectTransform>();
    // Needs m_dummyController set above. The signal reports only changes, so a handle already
    // selected gets its picture here.
    SetupSprite(dummyController.IsSelected());
    // Tied to the marker, so a HUD torn down without DeInit leaves nothing listening.
    if (m_signalBus)
        m_selectSubscription = m_signalBus->Subscribe<DummySignalData>(
            *this, [this](const DummySignalData& data) { OnDummyIsSelectedChanged(data); });
    m_activeConnection = dummyController.OnActiveChanged.Connect(*this, [this](bool isActive) { OnActiveChanged(isActive); });
}

void DummyViewElement::DeInit()
{
    if (m_signalBus) m_signalBus->TryUnsubscribe(m_selectSubscription);
    m_selectSubscription = {};
    m_activeConnection.Release();
}

void DummyViewElement::OnDummyIsSelectedChanged(const DummySignalData& signalData)
{
    // The signal carries the handle it concerns and reaches markers of other handles too, so the
    // rest are filtered out.
    if (signalData.dummyController.Get() == m_dummyController.Get()) SetupSprite(signalData.isSelect);
}

void DummyViewElement::OnActiveChanged(bool isActive)
{
    // The connection stays in place while the marker is off, which is how it can be switched on
    // again.
    GetSceneObject().SetActive(isActive);
}

void DummyViewElement::SetupSprite(bool isSelected)
{
    engine::Image* image = m_image.Get();
    const DummyController* handle = m_dummyController.Get();
    if (!image || !handle) return;
    // The first entry for the part type wins. Its plain Sprite must have a name for the entry to
    // count; that test alone decides whether both the plain and the selected picture come from the
    // entry or from the defaults.
    const auto item = std::find_if(m_dummyViewElementItem.begin(), m_dummyViewElementItem.end(),
        [&](const DummyViewElementItem& candidate) { return candidate.PartType == handle->PartType(); });
    const bool hasOwn = item != m_dummyViewElementItem.end() && !item->Sprite.name.empty();
    const engine::Sprite& picture = hasOwn ? (isSelected ? item->SelectedSprite : item->Sprite)
                                           : (isSelected ? m_defaultSelectedSprite : m_defaultSprite);
    // The image gets its own copy, so it does not point into this marker's fields.
    image->SetSprite(std::make_shared<const engine::Sprite>(picture));
}

void DummyViewElement::Tick()
{
    const DummyController* handle = m_dummyController.Get();
    const engine::Camera* main = m_mainCamera.Get();
    const engine::Camera* ui = m_uiCamera.Get();
    if (!handle || !handle->IsActive() || !main || !ui) return;
    // Viewport coordinates link the two cameras: a handle at the centre of the game view, (0.5,
    // 0.5), lands at the centre of the UI camera's view. The game camera's depth is replaced by 0,
    // as it means nothing to the UI camera.
    const glm::vec3 viewport = main->WorldToViewportPoint(handle->GetTransform().Position());
    GetTransform().SetPosition(ui->ViewportToWorldPoint({viewport.x, viewport.y, 0.0f}));
}

const engine::FieldTable<DummyViewElement::DummyViewElementItem>& DummyViewElement::DummyViewElementItem::Fields()
{
    static const auto table = engine::FieldTable<DummyViewElementItem>{}
                                  .Add("PartType", &DummyViewElementItem::PartType)
                                  .Add("Sprite", &DummyViewElementItem::Sprite)
                                  .Add("SelectedSprite", &DummyViewElementItem::SelectedSprite);
    return table;
}

const engine::FieldTable<DummyViewElement>& DummyViewElement::Fields()
{
    static const auto table = engine::FieldTable<DummyViewElement>{}
                                  .Add("m_image", &DummyViewElement::m_image)
                                  .Add("m_defaultSprite", &DummyViewElement::m_defaultSprite)
                                  .Add("m_defaultSelectedSprite", &DummyViewElement::m_defaultSelectedSprite)
                                  .Add("m_dummyViewElementItem", &DummyViewElement::m_dummyViewElementItem);
    return table;
}

} // namespace Game
