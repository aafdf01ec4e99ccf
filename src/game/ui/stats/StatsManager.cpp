/*
 * Keeps the name labels in step with which watched fighters are alive and on screen. Setup stores
 * the fighter list and the camera; Update then starts the template load or, once the template is
 * there, runs CheckVisiblePlayers, which goes through the list and creates or removes labels. The
 * load's completion callback runs the same pass, so labels need not wait for another Update. The
 * passes share m_visiblePlayersIStatsDictionary: CreateLabel adds an entry once a label is ready,
 * and whoever removes a label also takes its entry out.
 */
#include "game/ui/stats/StatsManager.h"

#include "game/fighters/IStats.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/RefCodec.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injector.h"

#include <algorithm>

namespace Game {
namespace {

// The label stays while the point is inside this box around the screen, in viewport units.
constexpr float ScreenBoxMin = -0.1f;
constexpr float ScreenBoxMax = 1.1f;

// Decides whether an existing label stays, with the edges counted as inside. InsideBoxStrict
// decides on creation and leaves the edges out, so a point exactly on ScreenBoxMax keeps its label
// but does not get a new one.
bool InsideBoxInclusive(const glm::vec3& v)
{
    return v.z >= 0.0f && v.x >= ScreenBoxMin && v.x <= ScreenBoxMax && v.y >= ScreenBoxMin && v.y <= ScreenBoxMax;
}

bool InsideBoxStrict(const glm::vec3& v)
{
    return v.z > 0.0f && v.x > ScreenBoxMin && v.x < ScreenBoxMax && v.y > ScreenBoxMin && v.y < ScreenBoxMax;
}

} // namespace

// The table is built on the first call and shared afterwards. The strings are separate from the
// member names, so renaming a member need not change them.
const engine::FieldTable<StatsManager>& StatsManager::Fields()
{
    static const auto table = engine::FieldTable<StatsManager>{}
                                  .Add("m_uiStatsControllerAssetReference", &StatsManager::m_uiStatsControllerAssetReference)
                                  .Add("m_uiStatsParentRectTransform", &StatsManager::m_uiStatsParentRectTransform)
                                  .Add("m_statsCanvasGroup", &StatsManager::m_statsCanvasGroup);
    return table;
}

void StatsManager::Inject(engine::Injector& injector)
{
    // The container is optional: CreateLabel instantiates the template without one when this stays
    // null.
    injector.GetOptional(m_container);
}

void StatsManager::Setup(std::span<IStats* const> personsControllers, engine::Camera* uiCamera)
{
    m_personsControllers.assign(personsControllers.begin(), personsControllers.end());
    m_uiCamera = uiCamera;
    if (IsTemplateLoaded()) CheckVisiblePlayers();
    else StartLoad();
}

void StatsManager::SetStatsAlpha(float alpha)
{
    if (engine::CanvasGroup* group = m_statsCanvasGroup.Get()) group->SetAlpha(alpha);
}

void StatsManager::Dispose()
{
    for (const auto& [stats, label] : m_visiblePlayersIStatsDictionary) RemoveLabel(label.Get());
    m_visiblePlayersIStatsDictionary.clear();
}

UI::UIStatsController* StatsManager::LabelOf(const IStats* stats) const
{
    const auto entry = std::ranges::find(m_visiblePlayersIStatsDictionary, stats, &LabelEntry::first);
    return entry == m_visiblePlayersIStatsDictionary.end() ? nullptr : entry->second.Get();
}

void StatsManager::Update()
{
    // While the handle is valid but has no template yet, neither branch runs, so Update does not
    // start a second load over one in progress.
    if (!m_uiStatsLoadHandler.IsValid()) StartLoad();
    else if (IsTemplateLoaded()) CheckVisiblePlayers();
}

void StatsManager::OnDestroy()
{
    // The callback is cut before the asset reference is released, so OnLoaded cannot run on a
    // manager that is going away.
    m_loadCompleted.Release();
    m_uiStatsControllerAssetReference.Release(engine::Engine::Current().Extension<engine::AssetStore>());
}

void StatsManager::StartLoad()
{
    m_uiStatsLoadHandler = m_uiStatsControllerAssetReference.Load<engine::Template>(engine::Engine::Current().Extension<engine::AssetStore>());
    // StartLoad can run again from Setup while an earlier load is pending; dropping the old
    // connection leaves a single path to OnLoaded.
    m_loadCompleted.Release();
    m_loadCompleted = m_uiStatsLoadHandler.ConnectCompleted([this](const auto&) { OnLoaded(); });
    // The callback captures this, so the connection must not outlive the manager.
    m_loadCompleted.TieTo(*this);
}

void StatsManager::OnLoaded()
{
    m_loadCompleted.Release();
    // Completion alone does not mean success, so the template is checked before any label is built
    // from it.
    if (!IsTemplateLoaded()) {
        engine::Log::Error("StatsManager: the label template did not load: {}", m_uiStatsLoadHandler.Error());
        return;
    }
    CheckVisiblePlayers();
}

// Finds departed fighters by elimination: every labelled fighter starts in leftovers, those still
// on the watch list are struck out, and the rest lose their labels. With labels on A and B and a
// list of B and C, leftovers goes from {A, B} to {A}; A's label is destroyed and C may get one.
void StatsManager::CheckVisiblePlayers()
{
    if (m_personsControllers.empty()) return;
    std::vector<IStats*>& leftovers = m_leftovers;
    leftovers.clear();
    // The keys are copied because UpdateLabel adds and erases dictionary entries during the next
    // loop.
    for (const auto& [stats, label] : m_visiblePlayersIStatsDictionary) leftovers.push_back(stats);

    for (IStats* stats : m_personsControllers) {
        std::erase(leftovers, stats);
        // An inactive fighter keeps whatever label it has, untouched.
        if (stats && stats->IsActive()) UpdateLabel(*stats);
    }

    for (IStats* gone : leftovers) {
        // The lookup cannot miss: UpdateLabel ran only for fighters already struck from leftovers,
        // so this entry is still there.
        const auto entry = FindLabel(gone);
        RemoveLabel(entry->second.Get());
        m_visiblePlayersIStatsDictionary.erase(entry);
    }
}

void StatsManager::UpdateLabel(IStats& stats)
{
    const glm::vec3 viewport = stats.GetViewportPosition();
    const auto entry = FindLabel(&stats);
    if (entry == m_visiblePlayersIStatsDictionary.end()) {
        if (InsideBoxStrict(viewport) && stats.IsAlive()) CreateLabel(stats);
    } else if (!InsideBoxInclusive(viewport) || !stats.IsAlive()) {
        // The label has to be read from the entry before erase, which invalidates the iterator.
        RemoveLabel(entry->second.Get());
        m_visiblePlayersIStatsDictionary.erase(entry);
    }
}

void StatsManager::CreateLabel(IStats& stats)
{
    const engine::Template* prefab = m_uiStatsLoadHandler.Result();
    engine::SceneObject* object = m_container ? prefab->Instantiate(*m_container) : prefab->Instantiate();
    if (!object) return;
    auto* label = object->GetComponent<UI::UIStatsController>();
    if (!label) {
        engine::Log::Error("StatsManager: the label template '{}' has no UIStatsController", prefab->Name());
        // The copy is destroyed here because it gets no dictionary entry, so nothing would remove
        // it later.
        engine::Engine::Current().Destroy(*object);
        return;
    }
    engine::RectTransform* parent = m_uiStatsParentRectTransform.Get();
    // The parent must be set before label->Setup, which works out the label's position in its
    // parent's local space.
    object->GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, false);
    label->Setup(&stats, m_uiCamera.Get());
    // Activated last, when the name and the starting position are already in place.
    object->SetActive(true);
    m_visiblePlayersIStatsDictionary.emplace_back(&stats, label);
}

// Accepts null, for an entry whose label no longer exists. The dictionary entry is left to the
// caller to erase.
void StatsManager::RemoveLabel(UI::UIStatsController* label)
{
    if (!label) return;
    engine::SceneObject& object = label->GetSceneObject();
    object.SetActive(false);
    engine::Engine::Current().Destroy(object);
}

std::vector<StatsManager::LabelEntry>::iterator StatsManager::FindLabel(const IStats* stats)
{
    return std::ranges::find(m_visiblePlayersIStatsDictionary, stats, &LabelEntry::first);
}

} // namespace Game
