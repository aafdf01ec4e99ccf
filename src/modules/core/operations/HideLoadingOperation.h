#pragma once

#include "modules/core/operations/Operation.h"

#include "engine/di/Factory.h"

namespace engine {
class Injector;
}

namespace Orvex::Core::UI {
class UIManager;
class UILoadingAwaiter;
} // namespace Orvex::Core::UI

namespace Orvex::Modules::Core {

// Takes the loading overlay down once it may go; for a show told not to hide it.
class HideLoadingOperation : public Operation {
public:
    class Factory : public engine::Factory<HideLoadingOperation> {};

    void Inject(engine::Injector& injector);

protected:
    void Start() override;

private:
    Orvex::Core::UI::UILoadingAwaiter* m_uiLoadingAwaiter = nullptr;
    Orvex::Core::UI::UIManager* m_uiManager = nullptr;
};

} // namespace Orvex::Modules::Core
