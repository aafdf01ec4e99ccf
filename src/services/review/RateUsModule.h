#pragma once

#include "modules/core/Module.h"
#include "modules/core/ModuleShowValidator.h"

namespace engine {
class IKeyValueStore;
}

namespace Modules::Core::Modules::Scripts::Model::User {
class User;
}

namespace Orvex::Core::Review {

class RateUsConfig;

// The review prompt: shown at most once per installation, once the player has come far enough.
class RateUsModule : public Modules::Core::Module {
public:
    static constexpr const char* Name = "RateUsModule";
    static constexpr const char* PlayerPrefsIsRateUsAvailable = "is_rate_us_available";

    // Absent counts as available.
    static bool IsRateUsAvailable(const engine::IKeyValueStore& store);
    // Written to disk at once.
    static void SetIsRateUsAvailable(engine::IKeyValueStore& store, bool available);

protected:
    void BindOwnContracts(engine::DiContainer& container) override { BindContracts<RateUsModule>(container); }
};

namespace RateUs {

// Lets the prompt show while it is unused and the player's level index is past the config's.
class Validator : public Modules::Core::ModuleShowValidator {
public:
    void Inject(engine::Injector& injector) override;
    bool CanShow(const std::shared_ptr<Modules::Core::BaseModule::AbstractArgs>& args) override;

private:
    RateUsConfig* m_rateUsConfig = nullptr;
    ::Modules::Core::Modules::Scripts::Model::User::User* m_user = nullptr;
    engine::IKeyValueStore* m_store = nullptr;
};

} // namespace RateUs
} // namespace Orvex::Core::Review
