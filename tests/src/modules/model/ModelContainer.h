#pragma once

#include "modules/model/common/DataModel.h"
#include "modules/model/common/LoadDataCommand.h"
#include "modules/model/common/SaveDataCommand.h"

#include "framework/commands/SequenceCommand.h"
#include "framework/storage/Storage.h"

#include "engine/di/DiContainer.h"
#include "engine/storage/IKeyValueStore.h"

#include <memory>

namespace model_testing {

namespace Common = Modules::Core::Modules::Scripts::Model::Common;

// The application container as far as data models need it: record storage over the given
// key-value store and the two command factories.
class ModelContainer {
public:
    explicit ModelContainer(engine::IKeyValueStore& store)
    {
        container.Bind<engine::IKeyValueStore>().FromInstance(&store);
        container.Bind<Orvex::Storage::IStorage>().To<Orvex::Storage::Storage>().AsSingle();
        container.Bind<Common::SaveDataCommand::Factory>().AsSingle();
        container.Bind<Common::LoadDataCommand::Factory>().AsSingle();
    }

    // Loads every bound model in one sequence, as start-up does; the sequence's result.
    bool LoadAll()
    {
        container.Start();
        auto sequence = std::make_shared<Modules::Core::Modules::Scripts::Commands::SequenceCommand>();
        for (Common::DataModel<>* model : container.ResolveAll<Common::DataModel<>>()) sequence->Add(model->GetLoader());
        bool result = false;
        sequence->AddCompleted([&](Orvex::Core::Commands::ICommand&, bool success) { result = success; });
        sequence->Execute();
        return sequence->IsCompleted() && result;
    }

    engine::DiContainer container;
};

} // namespace model_testing
