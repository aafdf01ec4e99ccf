#pragma once

#include "framework/installers/PrefabInstaller.h"

#include "engine/serialization/FieldTable.h"

#include <string>

namespace Orvex::Core::Firebase {

// Binds the Firebase manager (its template also carries the events handler), the Firebase
// analytics manager, the Firebase settings and the remote-config start-up step. Templates and
// settings are named as built-in resources.
class FirebaseInstaller : public Orvex::Core::Installers::PrefabInstaller {
public:
    void InstallBindings() override;

    static const engine::FieldTable<FirebaseInstaller>& Fields();

protected:
    virtual void BindManager(std::shared_ptr<engine::Template> prefab);

private:
    std::string m_firebaseManager;
    std::string m_analytics;
    std::string m_firebaseConfig;
};

// The game's installer: the same bindings over the game's manager.
class CustomFirebaseInstaller : public FirebaseInstaller {
protected:
    void BindManager(std::shared_ptr<engine::Template> prefab) override;
};

} // namespace Orvex::Core::Firebase
