#pragma once

#include "modules/model/common/LoadDataCommand.h"
#include "modules/model/common/SaveDataCommand.h"

#include "framework/storage/IPersistence.h"
#include "framework/storage/Record.h"

#include "engine/core/TypeName.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/serialization/TypeRegistry.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Modules::Core::Modules::Scripts::Model::Common {

template <class T = void>
class DataModel;

// Every data model: DataModel<> is what the loaders see, DataModel<Record> what a model derives
// from. Nothing is saved by itself: a caller changes the record, then calls Save.
template <>
class DataModel<void> : public Orvex::Storage::IPersistence {
public:
    // Subclasses that need more than the command factories call this first.
    virtual void Inject(engine::Injector& injector);

    bool JustCreate() const override { return m_justCreate; }
    void SetJustCreate(bool value) override { m_justCreate = value; }

    // Both have completed when they return (the storage answers at once); nullptr when the
    // model was never injected.
    virtual std::shared_ptr<SaveDataCommand> Save();
    virtual std::shared_ptr<LoadDataCommand> Load();
    // The load command, not yet executed, for the start-up sequence.
    std::shared_ptr<LoadDataCommand> GetLoader();

    // Makes the model and binds it as itself (single) and as one of every DataModel<>, to be
    // injected when the container starts.
    template <std::derived_from<DataModel<>> Model>
    static std::shared_ptr<Model> BindData(engine::DiContainer& container)
    {
        auto model = std::make_shared<Model>();
        container.Bind<Model>().FromInstance(model).AsSingle();
        container.Bind<DataModel<>>().FromInstance(model);
        container.QueueForInject(static_cast<DataModel<>&>(*model));
        return model;
    }

protected:
    DataModel() = default;

private:
    bool CheckInjected() const;

    SaveDataCommand::Factory* _saveDataCommandFactory = nullptr;
    LoadDataCommand::Factory* _loadDataCommandFactory = nullptr;
    bool m_justCreate = false;
};

// A model over one record type T, which starts with T's defaults. T is registered for the
// storage under its full type name when the first model of it is made.
template <class T>
class DataModel : public DataModel<> {
    static_assert(std::is_base_of_v<Orvex::Storage::Record, T> && std::is_default_constructible_v<T>,
        "a data model's record derives from Record and has a default constructor");

public:
    DataModel()
        : m_data(std::make_shared<T>())
    {
        engine::TypeRegistry::Global().Register<T, Orvex::Storage::Record>(engine::FullTypeName(typeid(T)), "Pinfray");
    }

    // A load replaces the record: read Data again after one rather than keeping a reference.
    T& Data() { return *m_data; }
    const T& Data() const { return *m_data; }

    std::shared_ptr<Orvex::Storage::Record> Persistence() const override { return m_data; }

    // Takes a T or a subclass of T; anything else is refused (after logging) and changes nothing.
    void SetPersistence(std::shared_ptr<Orvex::Storage::Record> record) override
    {
        std::shared_ptr<T> data = std::dynamic_pointer_cast<T>(std::move(record));
        if (!data) {
            engine::Log::Error("{} was given a record that is not a {}", engine::FullTypeNameOf(*this), engine::FullTypeName(typeid(T)));
            return;
        }
        m_data = std::move(data);
    }

private:
    std::shared_ptr<T> m_data;
};

} // namespace Modules::Core::Modules::Scripts::Model::Common
