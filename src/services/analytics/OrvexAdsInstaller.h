#pragma once

#include "framework/installers/PrefabInstaller.h"
#include "framework/loading/IOrder.h"

#include "engine/serialization/FieldTable.h"

#include <string>
#include <vector>

namespace Orvex::Core::Analytics {

class OrvexAdsAnalytics;

// Puts the analytics hub in place of the silent default, binds the user-acquisition milestones
// with their start-up step, and makes one service manager from each template (named as
// built-in resources). Firebase's manager comes from its own installer.
class OrvexAdsInstaller : public Orvex::Core::Installers::PrefabInstaller, public virtual Orvex::Core::IOrder {
public:
    // Among the first global installers, after the core ones.
    int Order() const override { return -100; }

    void InstallBindings() override;

    // Binds the hub in place of the bound analytics service; the process's one unless given.
    static void BindHub(engine::DiContainer& container, OrvexAdsAnalytics& hub);

    static const engine::FieldTable<OrvexAdsInstaller>& Fields();

private:
    bool m_enableUaEvents = true;
    std::vector<std::string> m_analyticsPrefabs;
};

} // namespace Orvex::Core::Analytics
