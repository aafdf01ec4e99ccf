/*
 * Saves in one step: the storage's own answer becomes the command's result.
 */
#include "modules/model/common/SaveDataCommand.h"

#include "framework/storage/IPersistenceExtensions.h"

namespace Modules::Core::Modules::Scripts::Model::Common {

SaveDataCommand::SaveDataCommand(Orvex::Storage::IPersistence* data)
    : data(data)
{
}

void SaveDataCommand::Inject(engine::Injector& injector)
{
    injector.Get(storage);
}

void SaveDataCommand::Execute()
{
    // The && chain stops at the first null, so without a storage or a model no key is computed and
    // the command completes with false.
    OnCompleted(storage && data && storage->Save(*data, Orvex::Storage::IPersistenceExtensions::GetDefaultSaveKey(*data)));
}

} // namespace Modules::Core::Modules::Scripts::Model::Common
