#pragma once

#include "modules/core/BaseModule.h"
#include "modules/core/operations/Operation.h"

#include "framework/commands/ActionCommand.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Injector;
}

namespace Orvex::Modules::Core {

class Module;
class ModulesContainer;
class ModulesLoader;

// An operation on one module by name: loads it when it is not registered yet, then its assets.
class ModuleOperation : public Operation {
public:
    using LoadedCallback = std::function<void(bool success, Module* module)>;

    void Inject(engine::Injector& injector);

    // Builds the module's loader and runs it at once; the operation keeps it.
    void LoadModule(std::string_view name, std::shared_ptr<BaseModule::AbstractArgs> args, LoadedCallback callback);

protected:
    virtual void OnInject(engine::Injector& /*injector*/) {}
    // A command that makes sure the module is registered, then loads its assets; the callback
    // gets the module once they are loaded, or failure with none.
    std::shared_ptr<Orvex::Core::Commands::ICommand> GetModuleLoader(
        std::string name, std::shared_ptr<BaseModule::AbstractArgs> args, LoadedCallback callback);

    ModulesLoader* Loader = nullptr;
    ModulesContainer* Container = nullptr;
    Orvex::Core::Commands::custom::ActionCommand::Factory* m_actionCommandFactory = nullptr;

private:
    void LoadAssets(const std::string& name, const std::shared_ptr<BaseModule::AbstractArgs>& args, const LoadedCallback& callback);

    std::shared_ptr<Orvex::Core::Commands::ICommand> m_loader;
};

} // namespace Orvex::Modules::Core
