#pragma once

#include "framework/remoteconfig/attributes/RemoteField.h"

#include "engine/serialization/JsonCodec.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvex::Core::RemoteConfigs::Attributes {

// A member of the enumeration E, named exactly (same letter case, no white space); numbers and
// lists of names fail. C++ cannot list an enumeration's members, so the field is given them.
template <class E>
    requires std::is_enum_v<E>
class RemoteEnumField final : public RemoteField {
public:
    using Members = std::vector<std::pair<std::string, E>>;

    RemoteEnumField(std::string name, Members enumType)
        : RemoteField(std::move(name))
        , m_enumType(std::move(enumType))
    {
    }

    const Members& EnumType() const { return m_enumType; }
    void SetEnumType(Members enumType) { m_enumType = std::move(enumType); }

    bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const override
    {
        for (const auto& [memberName, member] : m_enumType) {
            if (memberName != stringValue) continue;
            engine::JsonCodec<E>::Write(member, convertedValue);
            return true;
        }
        convertedValue = nullptr;
        return false;
    }

private:
    Members m_enumType;
};

} // namespace Orvex::Core::RemoteConfigs::Attributes
