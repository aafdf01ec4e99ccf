/*
 * Declares a config, both asset and remotely tunable, that holds an ordered list of steps with a
 * few settings and gives read-only access to them.
 */
#pragma once

#include "framework/configs/IConfigAsset.h"
#include "framework/remoteconfig/RemoteConfig.h"
#include "modules/core/references/PanelAssetReference.h"

#include "engine/serialization/FieldTable.h"

#include <string>
#include <vector>

namespace Orvex::ResultScreen::Configs {

// The result screen's queue of end-of-level steps and the lose panel's countdown.
class ResultScreenConfig : public Orvex::Core::RemoteConfigs::RemoteConfig,
                           public Orvex::Core::Configs::ConfigAssetOf<ResultScreenConfig, Orvex::Core::RemoteConfigs::RemoteConfig> {
public:
    struct ResultScreenItem {
        // The numbers are written out, so reordering the names does not change their values; a new
        // kind needs a new number.
        enum class ResultScreenType { Undefined = 0, Result = 1, Module = 2, UiPanel = 3 };

        ResultScreenType m_resultType = ResultScreenType::Undefined;
        std::string m_moduleName;
        Orvex::Modules::Core::Loading::PanelAssetReference m_panelReference;
        // Both outcome flags start true, so an item that sets neither is marked for defeat and for
        // a win.
        bool m_onDefeat = true;
        bool m_onWin = true;
    };

    float RetryTimerSeconds() const { return m_retryTimerSeconds; }
    // Returns a reference to the config's own list, valid only while the config lives.
    const std::vector<ResultScreenItem>& ResultScreenItems() const { return m_resultScreenItems; }
    bool ShowLosePanelOnLose() const { return m_showLosePanelOnLose; }

    static const engine::FieldTable<ResultScreenConfig>& Fields();
    const Orvex::Core::RemoteConfigs::RemoteFieldList& RemoteFields() const override;

private:
    float m_retryTimerSeconds = 5.0f;
    std::vector<ResultScreenItem> m_resultScreenItems;
    bool m_showLosePanelOnLose = true;
};

} // namespace Orvex::ResultScreen::Configs
