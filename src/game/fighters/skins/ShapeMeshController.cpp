/*
 * Bakes the skin's body parts into one mesh and plays a particle explosion shaped by it, its
 * particles coloured by chance from a table of ranges. GenerateColorsList makes that table ahead
 * of time by sampling the body texture at the vertices of the same combined mesh, and the table is
 * kept as a field; PlayEffect later draws from it. SetMeshTexture must run before
 * GenerateColorsList, which otherwise leaves the table as it was. The effect is a detached copy
 * that a timed tween destroys.
 */
#include "game/fighters/skins/ShapeMeshController.h"

#include "game/fighters/skins/ExplosionEffects.h"

#include "engine/assets/RefCodec.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/Texture2D.h"
#include "engine/serialization/codecs/ColorCodec.h"
#include "engine/serialization/codecs/GlmCodecs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Game {
namespace {

// Particles must exist before they can be coloured, so the effect is advanced by this much first.
constexpr float ColouringSimulation = 0.1f;

// Where a body part goes in the combined mesh: at its local placement taken as a world one.
glm::mat4 PartPlacement(const engine::Transform& part)
{
    const glm::mat4 rotation = glm::mat4_cast(engine::Transform::Euler(part.LocalEulerAngles()));
    // Applied right to left: scale, then rotation, then translation. The scale is the lossy one,
    // so the scale of parents counts although their position and rotation do not.
    return glm::translate(glm::mat4(1.0f), part.LocalPosition()) * rotation * glm::scale(glm::mat4(1.0f), part.LossyScale());
}

// Both ends are open: with ranges (0, 0.5) and (0.5, 1) a value of exactly 0.5 lies in neither,
// and SetColorForParticles then falls back on the first colour.
bool Within(const glm::vec2& range, float value)
{
    return range.x < value && value < range.y;
}

} // namespace

ShapeMeshController::ColorItem::Table ShapeMeshController::ColorItem::ToDictionary(const std::vector<ColorItem>& colorItems)
{
    Table table;
    for (const ColorItem& item : colorItems) {
        // A linear search by exact equality keeps the list order, which SetColorForParticles
        // relies on when it falls back on the first entry.
        auto existing = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == item.ProbabilityRange; });
        if (existing != table.end()) existing->second = item.Color;
        else table.emplace_back(item.ProbabilityRange, item.Color);
    }
    return table;
}

std::vector<ShapeMeshController::ColorItem> ShapeMeshController::ColorItem::FromDictionary(const Table& colorsProbabilities)
{
    std::vector<ColorItem> items;
    items.reserve(colorsProbabilities.size());
    for (const auto& [range, color] : colorsProbabilities) items.push_back({color, range});
    return items;
}

std::shared_ptr<engine::Mesh> ShapeMeshController::CombineBody() const
{
    std::vector<engine::CombineInstance> parts;
    for (const auto& skinned : m_skinnedMeshRenderers) {
        const engine::SkinnedMeshRenderer* renderer = skinned.Get();
        if (!renderer) continue;
        auto baked = std::make_shared<engine::Mesh>();
        renderer->BakeMesh(*baked, true);
        parts.push_back({baked, PartPlacement(renderer->GetTransform())});
    }
    for (const auto& filter : m_meshFilters) {
        const engine::MeshFilter* live = filter.Get();
        if (live && live->SharedMesh()) parts.push_back({live->SharedMesh(), PartPlacement(live->GetTransform())});
    }
    auto combined = engine::Mesh::Combine(parts, "Combined_mesh");
    return combined && combined->VertexCount() > 0 ? combined : nullptr;
}

engine::ParticleSystem* ShapeMeshController::ExplosionEffect() const
{
    return m_explosionEffect.Get();
}

void ShapeMeshController::PlayEffect()
{
    m_bakedMesh = CombineBody();
    if (!m_bakedMesh) return;
    const ExplosionEffects* effects = m_explosionEffects.Get();
    engine::ParticleSystem* prototype = effects ? effects->GetRandomExplosionEffect() : nullptr;
    if (!prototype) return;
    engine::SceneObject* copy = engine::Instantiate(prototype->GetSceneObject(), GetTransform().Parent());
    if (!copy) return;
    // Created under the skin's parent and then detached, so the effect does not hang in the skin's
    // hierarchy while it plays.
    copy->GetTransform().SetParent(nullptr, true);
    copy->SetActive(true);
    auto* effect = copy->GetComponent<engine::ParticleSystem>();
    if (!effect) return;
    m_explosionEffect = effect;
    engine::ParticleSystem::ShapeModule& shape = effect->Shape();
    shape.enabled = true;
    shape.type = engine::ParticleSystem::ShapeType::Mesh;
    shape.mesh = m_bakedMesh;
    if (shape.useMeshColors) shape.texture = m_meshTexture;

    // Without a burst there is nothing to colour; the effect still plays.
    if (!effect->Bursts().empty()) {
        effect->Simulate(ColouringSimulation);
        // The first burst alone sets the count; particles beyond it keep the colour the system
        // gave them.
        const int count = static_cast<int>(std::floor(static_cast<float>(effect->Bursts().front().count)));
        SetColorForParticles(*effect, count, ColorItem::ToDictionary(m_colorsProbabilities), glm::vec2(0.0f));
    }
    effect->Play();

    // A particle may start at the very end of the duration and live for the longest lifetime: a
    // duration of 1 and a maximum of 2 give 3.
    const float lifetime = effect->Main().duration + effect->Main().startLifetimeMax;
    const engine::Ref<engine::SceneObject> played(copy);
    engine::Tweens::NewSequence().AppendInterval(lifetime).AppendCallback([played] {
        if (engine::SceneObject* live = played.Get()) engine::Destroy(live);
    });
}

void ShapeMeshController::SetColorForParticles(
    engine::ParticleSystem& system, int count, const ColorItem::Table& colors, const glm::vec2& gradientRatio)
{
    engine::Random& random = engine::Engine::Current().Random();
    std::vector<engine::Particle> particles = system.Particles();
    // A negative count is raised to 0 before the cast, which would otherwise turn -1 into a huge
    // unsigned number; the result is then limited to the particles there are.
    const std::size_t coloured = std::min(particles.size(), static_cast<std::size_t>(std::max(count, 0)));
    for (std::size_t i = 0; i < coloured; ++i) {
        const float draw = random.Value();
        engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
        if (!colors.empty()) {
            // The first colour stands in for a draw that no range holds; with an empty table the
            // particle becomes transparent black.
            color = colors.front().second;
            for (const auto& [range, candidate] : colors) {
                if (!Within(range, draw)) continue;
                color = candidate;
                break;
            }
        }
        if (gradientRatio != glm::vec2(0.0f)) {
            // One factor scales all four channels, alpha included: at 0.5 the colour (0.8, 0.4,
            // 0.2, 1) becomes (0.4, 0.2, 0.1, 0.5).
            const float factor = random.Range(gradientRatio.x, gradientRatio.y);
            color = {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
        }
        particles[i].startColor = engine::Color32::From(color);
    }
    system.SetParticles(particles);
}

void ShapeMeshController::GenerateColorsList()
{
    const std::shared_ptr<engine::Mesh> combined = CombineBody();
    if (!combined || !m_meshTexture || combined->Uv().empty()) return;
    // Rounding to two decimals merges nearly equal samples: 0.951 and 0.954 both count as 0.95.
    // Alpha is left out of the match, so the first sample's alpha stands for the whole group.
    const auto rounded = [](float channel) { return std::round(channel * 100.0f) / 100.0f; };
    std::vector<std::pair<engine::Color, int>> counts;
    for (const glm::vec2& uv : combined->Uv()) {
        const engine::Color sample = m_meshTexture->GetPixelBilinear(uv.x, uv.y);
        const engine::Color color{rounded(sample.r), rounded(sample.g), rounded(sample.b), sample.a};
        auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& entry) {
            return entry.first.r == color.r && entry.first.g == color.g && entry.first.b == color.b;
        });
        if (found != counts.end()) ++found->second;
        else counts.emplace_back(color, 1);
    }
    ColorItem::Table table;
    const float total = static_cast<float>(combined->Uv().size());
    float start = 0.0f;
    // Each colour's range is as wide as its share of the vertices and starts where the one before
    // ended: counts of 6 and 2 out of 8 give (0, 0.75) and (0.75, 1).
    for (const auto& [color, count] : counts) {
        const float end = start + static_cast<float>(count) / total;
        table.emplace_back(glm::vec2(start, end), color);
        start = end;
    }
    m_colorsProbabilities = ColorItem::FromDictionary(table);
}

const engine::FieldTable<ShapeMeshController::ColorItem>& ShapeMeshController::ColorItem::Fields()
{
    static const auto table = engine::FieldTable<ColorItem>{}.Add("Color", &ColorItem::Color).Add("ProbabilityRange", &ColorItem::ProbabilityRange);
    return table;
}

const engine::FieldTable<ShapeMeshController>& ShapeMeshController::Fields()
{
    static const auto table = engine::FieldTable<ShapeMeshController>{}
                                  .Add("m_meshFilters", &ShapeMeshController::m_meshFilters)
                                  .Add("m_skinnedMeshRenderers", &ShapeMeshController::m_skinnedMeshRenderers)
                                  .Add("m_explosionEffects", &ShapeMeshController::m_explosionEffects)
                                  .Add("m_colorsProbabilities", &ShapeMeshController::m_colorsProbabilities);
    return table;
}

} // namespace Game
