#pragma once

#include "game/ui/stats/UIStatsController.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/IDisposable.h"
#include "engine/core/Object.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class DiContainer;
}

namespace Game {

class IStats;

// The fighter stats overlay on a screen canvas: a name label over every watched fighter that is
// alive and on screen, made from the label template and removed when the fighter leaves.
class StatsManager : public engine::Behaviour, public engine::IDisposable {
public:
    // ISO 3166-1 codes of the flags the overlay shows beside a bot's name.
    static constexpr std::array<std::string_view, 47> COUNTRY_CODES{"AE", "AR", "AT", "AU", "BE", "BR", "CH", "CL", "CN", "CO",
        "CZ", "DE", "DK", "ES", "FI", "FR", "GB", "GE", "GR", "HK", "ID", "IE", "IL", "IN", "IT", "JM", "JP", "KR", "MX", "MY", "NL",
        "NO", "PE", "PH", "PL", "PT", "RO", "RU", "SE", "SG", "TH", "TR", "TW", "UA", "US", "VN", "ZA"};

    static const engine::FieldTable<StatsManager>& Fields();
    void Inject(engine::Injector& injector) override;

    // The fighters must outlive their watch: a later Setup, or Dispose, ends it.
    void Setup(std::span<IStats* const> personsControllers, engine::Camera* uiCamera);
    void SetStatsAlpha(float alpha);
    // Destroys every label; the loaded label template is kept.
    void Dispose() override;

    engine::DiContainer* DiContainer() const { return m_container; }
    // The label a fighter has now, or none.
    UI::UIStatsController* LabelOf(const IStats* stats) const;

    void Update() override;
    void OnDestroy() override;

private:
    using LabelEntry = std::pair<IStats*, engine::Ref<UI::UIStatsController>>;

    void StartLoad();
    void OnLoaded();
    bool IsTemplateLoaded() const { return m_uiStatsLoadHandler.Result() != nullptr; }
    void CheckVisiblePlayers();
    void UpdateLabel(IStats& stats);
    void CreateLabel(IStats& stats);
    static void RemoveLabel(UI::UIStatsController* label);
    std::vector<LabelEntry>::iterator FindLabel(const IStats* stats);

    engine::AssetReference m_uiStatsControllerAssetReference;
    engine::Ref<engine::RectTransform> m_uiStatsParentRectTransform;
    engine::Ref<engine::CanvasGroup> m_statsCanvasGroup;
    // Kept in the order the labels were made, so removals run in a stable order.
    std::vector<LabelEntry> m_visiblePlayersIStatsDictionary;
    std::vector<IStats*> m_personsControllers;
    // Labelled fighters not seen in this update; kept to spare an allocation each frame.
    std::vector<IStats*> m_leftovers;
    engine::Ref<engine::Camera> m_uiCamera;
    engine::AssetHandle<engine::Template> m_uiStatsLoadHandler;
    engine::Connection m_loadCompleted;
    engine::DiContainer* m_container = nullptr;
};

} // namespace Game
