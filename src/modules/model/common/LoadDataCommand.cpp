#include "modules/model/common/LoadDataCommand.h"

#include "framework/storage/IPersistenceExtensions.h"

namespace Modules::Core::Modules::Scripts::Model::Common {

LoadDataCommand::LoadDataCommand(Orvex::Storage::IPersistence* data)
    : data(data)
{
}

void LoadDataCommand::Inject(engine::Injector& injector)
{
    injector.Get(storage);
    injector.Get(saveDataFactory);
}

void LoadDataCommand::Execute()
{
    if (!storage || !data) {
        OnCompleted(false);
        return;
    }
    m_key = Orvex::Storage::IPersistenceExtensions::GetDefaultSaveKey(*data);
    // Stays alive until the storage answers, even when the caller lets go of it.
    const auto self = weak_from_this().lock();
    storage->HasProperty(m_key).First().Subscribe([this, self](const bool& exists) { OnHasProperty(exists); });
}

void LoadDataCommand::OnHasProperty(bool exists)
{
    if (exists) {
        LoadRecord(false);
        return;
    }
    if (!saveDataFactory) {
        OnCompleted(false);
        return;
    }
    m_save = saveDataFactory->Create(data);
    m_saveSubscription = m_save->AddCompleted([this](ICommand& command, bool saved) {
        command.RemoveCompleted(m_saveSubscription);
        if (saved) LoadRecord(true);
        else OnCompleted(false);
    });
    m_save->Execute();
}

void LoadDataCommand::LoadRecord(bool justCreated)
{
    const auto self = weak_from_this().lock();
    storage->Load(*data, m_key).First().Subscribe([this, self, justCreated](const bool& loaded) {
        data->SetJustCreate(justCreated);
        // The record still passes through the owner once per load, so what the owner sets up
        // for a new record (the profile's coins) exists whether or not the text was readable.
        if (!loaded) data->SetPersistence(data->Persistence());
        OnCompleted(true);
    });
}

} // namespace Modules::Core::Modules::Scripts::Model::Common
