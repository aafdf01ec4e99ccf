#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/serialization/FieldTable.h"

#include <glm/vec2.hpp>

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Mesh;
class MeshFilter;
class ParticleSystem;
class SkinnedMeshRenderer;
class Texture2D;
}

namespace Game {

class ExplosionEffects;

// Turns the skin's body into the coloured particles of the death explosion.
class ShapeMeshController : public engine::Behaviour {
public:
    struct ColorItem {
        engine::Color Color{0.0f, 0.0f, 0.0f, 0.0f};
        glm::vec2 ProbabilityRange{0.0f};

        // Range → colour in list order; a later item with the same range replaces the colour.
        using Table = std::vector<std::pair<glm::vec2, engine::Color>>;
        static Table ToDictionary(const std::vector<ColorItem>& colorItems);
        static std::vector<ColorItem> FromDictionary(const Table& colorsProbabilities);

        static const engine::FieldTable<ColorItem>& Fields();
    };

    void PlayEffect();
    // Authoring: the colour table from the body texture at the body's vertices.
    void GenerateColorsList();
    // Colours the first `count` particles by the table; a gradient ratio other than (0, 0)
    // scales each colour by a random factor in it.
    static void SetColorForParticles(engine::ParticleSystem& system, int count, const ColorItem::Table& colors,
        const glm::vec2& gradientRatio);

    // The body texture; textures are made in code, not authored in templates.
    void SetMeshTexture(std::shared_ptr<engine::Texture2D> texture) { m_meshTexture = std::move(texture); }
    const std::vector<ColorItem>& ColorsProbabilities() const { return m_colorsProbabilities; }
    const std::shared_ptr<engine::Mesh>& BakedMesh() const { return m_bakedMesh; }
    engine::ParticleSystem* ExplosionEffect() const;

    static const engine::FieldTable<ShapeMeshController>& Fields();

private:
    // Every body part in one mesh, or none when the body has no vertices.
    std::shared_ptr<engine::Mesh> CombineBody() const;

    std::vector<engine::Ref<engine::MeshFilter>> m_meshFilters;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> m_skinnedMeshRenderers;
    engine::Ref<ExplosionEffects> m_explosionEffects;
    std::shared_ptr<engine::Texture2D> m_meshTexture;
    std::vector<ColorItem> m_colorsProbabilities;
    std::shared_ptr<engine::Mesh> m_bakedMesh;
    engine::Ref<engine::ParticleSystem> m_explosionEffect;
};

} // namespace Game
