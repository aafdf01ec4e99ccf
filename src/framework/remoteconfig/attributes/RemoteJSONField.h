#pragma once

#include "framework/remoteconfig/attributes/RemoteField.h"
#include "framework/remoteconfig/attributes/RemoteText.h"

#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/JsonReadContext.h"

namespace Orvex::Core::RemoteConfigs::Attributes {

// A value of ObjectType given as JSON. Blank and malformed text fail, as does text that does
// not read as an ObjectType; the text null is accepted and gives no object. "$type" members are
// dropped before reading: which classes get created is never up to the remote text.
template <class T>
class RemoteJSONField final : public RemoteField {
public:
    using ObjectType = T;
    using RemoteField::RemoteField;

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override
    {
        convertedValue = nullptr;
        nlohmann::ordered_json json;
        if (!RemoteText::ParseJsonWithoutTypeNames(Name(), stringValue, json)) return false;
        if (json.is_null()) return true;
        ObjectType value{};
        engine::JsonReadContext context;
        if (!context.Run([&] { return context.Read(json, value); })) return false;
        engine::JsonCodec<ObjectType>::Write(value, convertedValue);
        return true;
    }
};

} // namespace Orvex::Core::RemoteConfigs::Attributes
