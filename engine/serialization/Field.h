#pragma once

#include "engine/serialization/JsonReadContext.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine {

enum class FieldAccess {
    ReadWrite,
    WriteOnly, // saved for whoever reads the stored text, never loaded back
};

// Marks a field that the debug console shows without letting it be edited; it is stored and
// loaded like any other:  FieldTable<T>{}.Add("m_extent", &T::m_extent, ReadOnlyAttribute{})
struct ReadOnlyAttribute {};

// One declared member, read and written as JSON without knowing its C++ type, so remote config
// and the debug console can reach it by name. `object` is always the address of an object of
// the type whose table holds the field (for a registered type: dynamic_cast<void*> of it).
class Field {
public:
    Field(std::string name, FieldAccess access, bool readOnly = false);
    virtual ~Field() = default;

    const std::string& Name() const { return m_name; }
    FieldAccess Access() const { return m_access; }
    bool IsWriteOnly() const { return m_access == FieldAccess::WriteOnly; }
    // Shown by the debug console, never edited there.
    bool IsReadOnly() const { return m_readOnly; }

    virtual void Write(const void* object, nlohmann::ordered_json& out) const = 0;
    // Leaves the member unchanged on failure (unless its type cannot be copied).
    virtual bool Read(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const = 0;
    // The same, for an object that is dropped when its read fails: nothing needs keeping, so the
    // member is read where it is, without a copy.
    virtual bool ReadInPlace(void* object, const nlohmann::ordered_json& in, JsonReadContext& context) const
    {
        return Read(object, in, context);
    }

    nlohmann::ordered_json Get(const void* object) const;
    // An edit from the debug console. Fails on a write-only or read-only field and on a value of
    // the wrong kind; the error names "/<Name>".
    bool Set(void* object, const nlohmann::ordered_json& value, std::string& error) const;

private:
    std::string m_name;
    FieldAccess m_access;
    bool m_readOnly;
};

} // namespace engine
