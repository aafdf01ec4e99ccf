#pragma once

#include "framework/commands/AbstractCommand.h"
#include "framework/storage/IPersistence.h"
#include "framework/storage/IStorage.h"

#include "engine/di/Factory.h"

namespace Modules::Core::Modules::Scripts::Model::Common {

// Writes a model's record under the model's key; completes with whether it was written.
class SaveDataCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<SaveDataCommand, Orvex::Storage::IPersistence*> {};

    explicit SaveDataCommand(Orvex::Storage::IPersistence* data);
    void Inject(engine::Injector& injector);

    void Execute() override;

private:
    Orvex::Storage::IStorage* storage = nullptr;
    Orvex::Storage::IPersistence* data;
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
