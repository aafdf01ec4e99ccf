#pragma once

#include "engine/serialization/JsonReadContext.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

enum class FieldAccess {
    ReadWrite,
    WriteOnly, // saved for whoever reads the stored text, never loaded back
};

// One declared member, read and written as JSON without knowing its C++ type, so remote config
// and the debug console can reach it by name. `object` is always the address of an object of
// the type whose table holds the field (for a registered type: dynamic_cast<void*> of it).
class Field {
public:
    Field(std::string name, FieldAccess access);
    virtual ~Field() = default;

    const std::string& Name() const { return m_name; }
    bool IsWriteOnly() const { return m_access == FieldAccess::WriteOnly; }

    virtual void Write(const void* object, nlohmann::ordered_json& out) const = 0;
    // Leaves the member unchanged on failure (unless its type cannot be copied).
    virtual bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const = 0;

    nlohmann::ordered_json Get(const void* object) const;
    // Fails on a write-only field and on a value of the wrong kind; the error names "/<Name>".
    bool Set(void* object, const nlohmann::ordered_json& value, std::string& error) const;

private:
    std::string m_name;
    FieldAccess m_access;
};

} // namespace engine
