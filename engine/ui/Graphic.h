#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/serialization/FieldTable.h"

namespace engine {

class RectTransform;

// Something a canvas would draw. Nothing is drawn, but its rectangle is real: as a raycast target
// it catches the pointer inside it (see GraphicRaycaster).
class Graphic : public Behaviour {
public:
    static const FieldTable<Graphic>& Fields();

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool RaycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool target) { m_raycastTarget = target; }

    RectTransform& GetRectTransform() const;

protected:
    Graphic() = default;
    void Awake() override;
    // For graphics whose content gives their preferred size.
    void SetLayoutDirty() const;

private:
    Color m_color = Color::White();
    bool m_raycastTarget = true;
};

} // namespace engine
