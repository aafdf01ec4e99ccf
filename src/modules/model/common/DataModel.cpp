/*
 * Saving and loading go through command objects built by injected factories, so the model itself
 * never calls the storage. Save and Load run the new command before returning it, while GetLoader
 * leaves running it to its caller.
 */
#include "modules/model/common/DataModel.h"

namespace Modules::Core::Modules::Scripts::Model::Common {

void DataModel<>::Inject(engine::Injector& injector)
{
    injector.Get(_saveDataCommandFactory);
    injector.Get(_loadDataCommandFactory);
}

std::shared_ptr<SaveDataCommand> DataModel<>::Save()
{
    if (!CheckInjected()) return nullptr;
    auto command = _saveDataCommandFactory->Create(this);
    command->Execute();
    return command;
}

std::shared_ptr<LoadDataCommand> DataModel<>::Load()
{
    auto command = GetLoader();
    if (command) command->Execute();
    return command;
}

std::shared_ptr<LoadDataCommand> DataModel<>::GetLoader()
{
    if (!CheckInjected()) return nullptr;
    return _loadDataCommandFactory->Create(this);
}

bool DataModel<>::CheckInjected() const
{
    // Both factories are required whichever one is about to be used, so a model holding only one
    // is refused for Save and Load alike.
    if (_saveDataCommandFactory && _loadDataCommandFactory) return true;
    engine::Log::Error("{} has no command factories: it was not injected", engine::FullTypeNameOf(*this));
    return false;
}

} // namespace Modules::Core::Modules::Scripts::Model::Common
