#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Material;

// Something drawn: its materials, the box it fills and its place in the baked light maps.
// Nothing is drawn here; switching a renderer off only hides it in the game's eyes.
class Renderer : public Behaviour {
public:
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { m_materials = std::move(materials); }
    // The first material, or none.
    Material* GetMaterial() const { return m_materials.empty() ? nullptr : m_materials.front().get(); }

    // The box around what is drawn, in the object's own space; empty when nothing is.
    virtual Bounds LocalBounds() const = 0;
    // The axis-aligned world box around the local one; empty when nothing is drawn.
    Bounds WorldBounds() const;

    int LightmapIndex() const { return m_lightmapIndex; }
    void SetLightmapIndex(int index) { m_lightmapIndex = index; }
    // Scale (x, y) and offset (z, w) of the renderer inside its light map.
    const glm::vec4& LightmapScaleOffset() const { return m_lightmapScaleOffset; }
    void SetLightmapScaleOffset(const glm::vec4& scaleOffset) { m_lightmapScaleOffset = scaleOffset; }

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    int m_lightmapIndex = -1;
    glm::vec4 m_lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

} // namespace engine
