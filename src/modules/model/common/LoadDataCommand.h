#pragma once

#include "modules/model/common/SaveDataCommand.h"

#include "framework/commands/AbstractCommand.h"
#include "framework/storage/IPersistence.h"
#include "framework/storage/IStorage.h"

#include "engine/di/Factory.h"

#include <memory>
#include <string>

namespace Modules::Core::Modules::Scripts::Model::Common {

// Reads a model's record from the storage; with nothing stored yet, stores the defaults first and
// reads them back, so every record takes the same path. A stored record that cannot be read
// (logged and kept aside by the storage) leaves the model with the record it had, its defaults
// at start-up, and still completes with success: one broken record must not keep the other
// models or the game from starting. It fails only when the defaults could not be stored.
class LoadDataCommand : public Orvex::Core::Commands::AbstractCommand {
public:
    class Factory : public engine::Factory<LoadDataCommand, Orvex::Storage::IPersistence*> {};

    explicit LoadDataCommand(Orvex::Storage::IPersistence* data);
    void Inject(engine::Injector& injector);

    void Execute() override;

private:
    void OnHasProperty(bool exists);
    void LoadRecord(bool justCreated);

    Orvex::Storage::IStorage* storage = nullptr;
    Orvex::Storage::IPersistence* data;
    SaveDataCommand::Factory* saveDataFactory = nullptr;
    std::string m_key;
    std::shared_ptr<SaveDataCommand> m_save;
    ICommand::Subscription m_saveSubscription = 0;
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
