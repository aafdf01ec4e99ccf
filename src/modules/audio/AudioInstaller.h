#pragma once

#include "framework/installers/PrefabInstaller.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Modules::Audio {

// Binds the audio service, made at once from its template, with the audio database and the two
// command factories. Both are named as built-in resources, so they are read before anything runs.
class AudioInstaller : public Orvex::Core::Installers::PrefabInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<AudioInstaller>& Fields();

private:
    std::string m_audioManagerPrefab;
    std::string audioDatabase;
};

} // namespace Orvex::Modules::Audio
