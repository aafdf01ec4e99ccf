#pragma once

#include "framework/loading/IOrder.h"

#include "engine/assets/Template.h"
#include "engine/di/Installer.h"
#include "engine/serialization/FieldTable.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvex::Modules::Core::Loading {

// The boot configuration: an asset among the built-in resources that is also an installer.
// Its template installers are named as built-in resources, so they can be read before anything runs.
class CoreLoaderConfigs : public engine::Installer, public virtual Orvex::Core::IOrder {
public:
    static constexpr const char* ResourceName = "CoreLoaderConfigs";

    // The asset from the built-in resources, read at once; nullptr (after logging) when missing.
    static std::shared_ptr<CoreLoaderConfigs> Load();

    int Order() const override { return -100; }
    void InstallBindings() override;
    std::vector<std::shared_ptr<engine::Template>> PrefabInstallers() const;

    static const engine::FieldTable<CoreLoaderConfigs>& Fields();

private:
    std::vector<std::string> m_prefabInstallers;
};

} // namespace Orvex::Modules::Core::Loading
