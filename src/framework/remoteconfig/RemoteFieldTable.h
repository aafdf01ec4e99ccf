#pragma once

#include "framework/remoteconfig/RemoteConfig.h"
#include "framework/remoteconfig/attributes/RemoteField.h"

#include "engine/log/Log.h"
#include "engine/serialization/FieldTable.h"

#include <concepts>
#include <memory>
#include <string_view>
#include <vector>

namespace Orvex::Core::RemoteConfigs {

// One config field that carries a remote key.
struct RemoteFieldBinding {
    std::shared_ptr<const Attributes::RemoteField> attribute;
    const engine::Field* field = nullptr;
    // The address the field works on, taken from the config that holds it.
    void* (*object)(RemoteConfig& config) = nullptr;
};

class RemoteFieldList {
public:
    const std::vector<RemoteFieldBinding>& All() const { return m_fields; }

protected:
    std::vector<RemoteFieldBinding> m_fields;
};

// The remote keys of a config type's fields, named by the fields of its field table, so each
// field is declared once:
//     const RemoteFieldList& GameConfig::RemoteFields() const
//     {
//         static const auto table = RemoteFieldTable<GameConfig>(Fields())
//             .Add("m_isAdsReloadSegment", std::make_shared<RemoteBoolField>("is_ads_reload_segment"));
//         return table;
//     }
// A derived config passes its base's list too, and keeps those keys.
template <std::derived_from<RemoteConfig> T>
class RemoteFieldTable : public RemoteFieldList {
public:
    explicit RemoteFieldTable(const engine::FieldTable<T>& fields)
        : m_table(&fields)
    {
    }

    RemoteFieldTable(const engine::FieldTable<T>& fields, const RemoteFieldList& base)
        : m_table(&fields)
    {
        for (const auto& binding : base.All()) Add(binding.field->Name(), binding.attribute);
    }

    RemoteFieldTable& Add(std::string_view fieldName, std::shared_ptr<const Attributes::RemoteField> attribute)
    {
        const engine::Field* field = m_table->Find(fieldName);
        if (!field) {
            engine::Log::Error("No field '{}' to carry the remote key '{}'", fieldName, attribute->Name());
            return *this;
        }
        m_fields.push_back({std::move(attribute), field, [](RemoteConfig& config) -> void* { return static_cast<T*>(&config); }});
        return *this;
    }

private:
    const engine::FieldTable<T>* m_table;
};

} // namespace Orvex::Core::RemoteConfigs
