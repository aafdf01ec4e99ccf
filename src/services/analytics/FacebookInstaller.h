#pragma once

#include "framework/installers/PrefabInstaller.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Analytics {

// Binds the Facebook manager, made at once from its template, named as a built-in resource.
class FacebookInstaller : public Orvex::Core::Installers::PrefabInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<FacebookInstaller>& Fields();

private:
    std::string m_prefab;
};

} // namespace Orvex::Core::Analytics
