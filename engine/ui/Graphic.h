#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <utility>

namespace engine {

class Material;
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
    // What it is drawn with; none for the canvas default. Graphics may share one material, so a
    // change meant for this graphic alone goes to a copy of its own (GiveOwnMaterial).
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    RectTransform& GetRectTransform() const;

protected:
    Graphic() = default;
    void Awake() override;
    // For graphics whose content gives their preferred size.
    void SetLayoutDirty() const;

private:
    Color m_color = Color::White();
    bool m_raycastTarget = true;
    std::shared_ptr<Material> m_material;
};

} // namespace engine
