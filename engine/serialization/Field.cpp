/*
 * Wraps the virtual Write and Read of a field for callers that hold only an untyped address, with
 * a refused edit and a failed read both ending in the same logged error.
 */
#include "engine/serialization/Field.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

namespace engine {

Field::Field(std::string name, FieldAccess access, bool readOnly)
    : m_name(std::move(name))
    , m_access(access)
    , m_readOnly(readOnly)
{
}

nlohmann::ordered_json Field::Get(const void* object) const
{
    nlohmann::ordered_json value;
    Write(object, value);
    return value;
}

bool Field::Set(void* object, const nlohmann::ordered_json& value, std::string& error) const
{
    if (IsWriteOnly()) {
        error = fmt::format("field '{}' is write-only", m_name);
    } else if (IsReadOnly()) {
        error = fmt::format("field '{}' is read-only", m_name);
    } else {
        JsonReadContext context;
        auto scope = context.Enter(m_name);
        // Fail builds the error text while the name is still entered, so it stays correct after
        // the scope closes.
        if (context.Run([&] { return Read(object, value, context); })) return true;
        error = context.Error();
    }
    Log::Error("Cannot set field: {}", error);
    return false;
}

} // namespace engine
