/*
 * Measures a frame of the stats overlay while its labels follow moving fighters. The overlay is
 * built from a small template given as JSON, set up with stand-alone fighters and a camera, and
 * stepped until the labels exist. The timed loop then moves each fighter and steps the engine, so
 * the figure covers the whole frame, including the little arithmetic of Drift.
 */
#include "GameTypes.h"
#include "game/fighters/IStats.h"
#include "game/ui/stats/StatsManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/rendering/Camera.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A fighter drifting across the screen, as the overlay reads it.
class DriftingFighter : public Game::IStats {
public:
    // The index becomes a phase in radians, which spreads the fighters out so that they do not
    // move as one.
    explicit DriftingFighter(int index)
        : m_object(engine::SceneObject::Create("fighter"))
        , m_phase(static_cast<float>(index))
    {
    }

    void Drift(float time)
    {
        // x swings between 0.2 and 0.8 and y between 0.3 and 0.7, while the depth depends on the
        // phase alone. Fighter 0 at time 0 is at (0.5, 0.7, 5.0).
        m_viewport = {0.5f + 0.3f * std::sin(time + m_phase), 0.5f + 0.2f * std::cos(time + m_phase), 5.0f + 0.01f * m_phase};
    }

    std::string Nickname() const override { return "bot"; }
    bool IsMe() const override { return false; }
    bool IsAlive() const override { return true; }
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    engine::Transform& Transform() const override { return m_object->GetTransform(); }
    // Derived from the same point as the other positions, one unit higher. Drift does not move the
    // scene object, so its transform stays where it was created.
    glm::vec3 GetGlobalPosition() const override { return m_viewport + glm::vec3(0.0f, 1.0f, 0.0f); }
    glm::vec3 GetScreenPosition() const override { return m_viewport; }
    glm::vec3 GetViewportPosition() const override { return m_viewport; }
    std::string GetCountryCode() override { return "GB"; }

private:
    engine::SceneObject* m_object;
    float m_phase;
    glm::vec3 m_viewport{0.5f, 0.5f, 5.0f};
};

// The shipped label template over an overlay of its own; one frame is one physics step here.
void BM_StatsLabelsPerPhysicsStep(benchmark::State& state)
{
    // The types are registered before the template below refers to them by name.
    Pinfray::RegisterGameTypes();
    engine::Engine engine;
    engine.Time().SetFixedStep(engine.Time().FrameStep());
    engine.Extension<engine::AssetStore>();
    std::string error;
    // The manager's parent reference names the root object, so renaming "Stats" means changing
    // both places.
    const auto overlay = engine::Template::Create(nlohmann::ordered_json::parse(R"({"name": "Stats",
        "components": [{"$type": "Engine.UI.RectTransform, Engine"},
                       {"$type": "Game.StatsManager, Pinfray", "m_uiStatsControllerAssetReference": {"asset": "33dfabd51939ce09f93db5d1625dccf8"},
                        "m_uiStatsParentRectTransform": {"component": "Stats"}}]})"),
        nullptr, error);
    auto* camera = engine::SceneObject::Create("UiCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    auto* manager = overlay->Instantiate()->GetComponent<Game::StatsManager>();

    // Owns the fighters, while watched holds plain pointers to them. Each fighter is allocated on
    // its own, so its address stays put when the vector grows.
    std::vector<std::unique_ptr<DriftingFighter>> fighters;
    std::vector<Game::IStats*> watched;
    for (int i = 0; i < state.range(0); ++i) {
        fighters.push_back(std::make_unique<DriftingFighter>(i));
        watched.push_back(fighters.back().get());
    }
    manager->Setup(watched, camera);
    // Gives the labels time to appear before timing starts. The check below looks at the first
    // fighter's label only.
    for (int i = 0; i < 5; ++i) engine.Step();
    if (!manager->LabelOf(watched.front())) state.SkipWithError("the labels did not appear");

    float time = 0.0f;
    for (auto _ : state) {
        time += engine.Time().FixedStep();
        for (auto& fighter : fighters) fighter->Drift(time);
        engine.Step();
    }
    // One item is one fighter in one frame: 10 iterations with 100 fighters count as 1000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StatsLabelsPerPhysicsStep)->Arg(100);

} // namespace
