#pragma once

#include "game/fighters/FighterTypes.h"

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
struct Finger;
}

namespace Game {

class CamerasManager;
class DummyController;
class IKController;

// Turns touches into drags of the player's pose handles: one finger at a time picks a handle by
// a ray from its screen point and drags it at the distance it was picked at; the handle decides
// where it may go.
class DummyManager : public engine::Behaviour {
public:
    static constexpr int FINGER_INDEX_DEFAULT = -5;
    static constexpr float MaxPickDistance = 100.0f;

    void Inject(engine::Injector& injector) override;

    void Init(IKController* controller);
    void DeInit();
    void AddFingerEventListeners();
    void RemoveFingerEventListeners();

    IKController* Controller() const { return m_controller.Get(); }
    DummyController* SelectedDummy() const;
    bool IsListening() const { return m_fingerDown.IsConnected(); }

    static const engine::FieldTable<DummyManager>& Fields();

private:
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    // The drag ends at once when the held handle is switched off or attached.
    void OnDummyActiveChange(const DummyController& handle, bool active);
    void Select(DummyController& handle);
    engine::Camera* GameCamera() const;

    std::uint32_t m_hitMask = 1u << FightLayers::Dummy;
    CamerasManager* m_camerasManager = nullptr;
    float m_distance = 2.0f;
    engine::Ref<IKController> m_controller;
    std::vector<engine::Ref<DummyController>> m_controllers;
    engine::Ref<DummyController> m_selectedDummy;
    int m_fingerIndex = FINGER_INDEX_DEFAULT;
    engine::Connection m_fingerDown;
    engine::Connection m_fingerUpdate;
    engine::Connection m_fingerUp;
    engine::Connection m_activeChange;
};

} // namespace Game
