#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Orvex::Core::RemoteConfigs::Attributes {

// The remote key of one config field, and how the remote text for it becomes a value.
class RemoteField {
public:
    explicit RemoteField(std::string name);
    virtual ~RemoteField() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // True when the text was accepted: convertedValue then holds the value, as JSON, of the
    // kind's type. On false it holds the kind's neutral value and must not be stored. Nothing
    // is logged: a remote text that does not parse is an everyday event.
    virtual bool TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const = 0;

private:
    std::string m_name;
};

} // namespace Orvex::Core::RemoteConfigs::Attributes
