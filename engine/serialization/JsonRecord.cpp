/*
 * Carries whole records between JSON and objects, giving each read its own JsonReadContext and
 * reporting failures through a log line and an error string. Known field lists go through
 * WriteFields and ReadFields. ReadNamed and ReadTyped look the type up in the global registry and
 * then share ReadAs, which returns a new object or null. On success the error string is left as it
 * was.
 */
#include "engine/serialization/JsonRecord.h"

#include "engine/log/Log.h"
#include "engine/serialization/JsonText.h"

#include <fmt/format.h>

namespace engine {

nlohmann::ordered_json JsonRecord::WriteFields(const FieldList& fields, const void* object)
{
    // Must be an object before the fields are written, as they are appended to it as members.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    fields.Write(object, out);
    return out;
}

nlohmann::ordered_json JsonRecord::WriteByRuntimeType(const void* object, std::type_index type)
{
    nlohmann::ordered_json out;
    // The same type is passed as both the actual and the declared one.
    PolymorphicJson::Write(object, type, type, out);
    return out;
}

bool JsonRecord::Parse(std::string_view text, nlohmann::ordered_json& json, std::string& error)
{
    std::string problem;
    return JsonText::Parse(text, json, problem) || Fail(std::move(problem), error);
}

bool JsonRecord::ReadFields(const nlohmann::ordered_json& json, const FieldList& fields, void* object, std::string& error)
{
    JsonReadContext context;
    // A failure partway leaves the object with the fields read before it already changed.
    return context.Run([&] { return fields.Read(object, json, context); }) || Fail(context.Error(), error);
}

std::shared_ptr<void> JsonRecord::ReadNamed(const nlohmann::ordered_json& json, std::string_view typeName, std::type_index declared, std::string& error)
{
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type) {
        Fail(fmt::format("type '{}' is not registered", typeName), error);
        return nullptr;
    }
    return ReadAs(json, *type, declared, error);
}

std::shared_ptr<void> JsonRecord::ReadTyped(const nlohmann::ordered_json& json, std::type_index type, std::type_index declared, std::string& error)
{
    const TypeInfo* info = TypeRegistry::Global().Find(type);
    if (!info) {
        Fail(fmt::format("type '{}' is not registered", TypeRegistry::Global().NameOf(type)), error);
        return nullptr;
    }
    return ReadAs(json, *info, declared, error);
}

std::shared_ptr<void> JsonRecord::ReadAs(const nlohmann::ordered_json& json, const TypeInfo& type, std::type_index declared, std::string& error)
{
    JsonReadContext context;
    std::shared_ptr<void> created;
    // The pointer is kept outside the lambda because Run deals only in success or failure; a null
    // result counts as failure even when no reason was recorded.
    if (!context.Run([&] { return (created = PolymorphicJson::ReadAs(json, type, declared, context)) != nullptr; })) {
        Fail(context.Error(), error);
        return nullptr;
    }
    return created;
}

bool JsonRecord::Fail(std::string message, std::string& error)
{
    // Logged before the message is moved into error.
    Log::Error("Record not loaded: {}", message);
    error = std::move(message);
    return false;
}

} // namespace engine
