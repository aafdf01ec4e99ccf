#pragma once

#include "engine/serialization/FieldTable.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/JsonTextWriter.h"
#include "engine/serialization/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Stored records (player saves, configs) as JSON, through their field tables. The record itself
// never carries "$type"; a polymorphic record is written with the fields of its runtime type.
// Loading reads into a new object and hands it over only on success; a failure is logged and
// returned in `error` with the JSON pointer of the offending value. Nothing throws.
class JsonRecord {
public:
    template <class T>
    static nlohmann::ordered_json ToJson(const T& record)
    {
        if constexpr (HasFieldTable<T>) {
            if constexpr (std::is_polymorphic_v<T>) {
                if (typeid(record) != typeid(T)) return WriteByRuntimeType(dynamic_cast<const void*>(&record), typeid(record));
            }
            return WriteFields(T::Fields(), &record);
        } else {
            static_assert(std::is_polymorphic_v<T>, "a record needs a field table, or a registered runtime type");
            return WriteByRuntimeType(dynamic_cast<const void*>(&record), typeid(record));
        }
    }

    // The stored form: two-space indented, one member per line. Use this rather than dump(),
    // which can print floats with more digits than they have.
    template <class T>
    static std::string ToText(const T& record)
    {
        return JsonTextWriter::Write(ToJson(record));
    }

    template <HasFieldTable T>
    static bool FromJson(const nlohmann::ordered_json& json, T& out, std::string& error)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            if (typeid(out) != typeid(T)) return Fail("cannot load into an object reached through its base; load it through its shared_ptr", error);
        }
        T fresh{};
        if (!ReadFields(json, T::Fields(), &fresh, error)) return false;
        out = std::move(fresh);
        return true;
    }

    template <HasFieldTable T>
    static bool FromText(std::string_view text, T& out, std::string& error)
    {
        nlohmann::ordered_json json;
        return Parse(text, json, error) && FromJson(json, out, error);
    }

    // Creates the registered type `typeName` ("$type" text), which must be Base or derive from it.
    template <class Base>
    static bool FromJson(const nlohmann::ordered_json& json, std::string_view typeName, std::shared_ptr<Base>& out, std::string& error)
    {
        return Assign(ReadNamed(json, typeName, typeid(Base), error), out);
    }

    template <class Base>
    static bool FromText(std::string_view text, std::string_view typeName, std::shared_ptr<Base>& out, std::string& error)
    {
        nlohmann::ordered_json json;
        return Parse(text, json, error) && FromJson(json, typeName, out, error);
    }

    // Creates a new object of out's runtime type (of Base when out is empty).
    template <class Base>
    static bool FromJson(const nlohmann::ordered_json& json, std::shared_ptr<Base>& out, std::string& error)
    {
        static_assert(std::is_polymorphic_v<Base>, "loading by runtime type needs a polymorphic base");
        const std::type_index type = out ? std::type_index(typeid(*out)) : std::type_index(typeid(Base));
        return Assign(ReadTyped(json, type, typeid(Base), error), out);
    }

    template <class Base>
    static bool FromText(std::string_view text, std::shared_ptr<Base>& out, std::string& error)
    {
        nlohmann::ordered_json json;
        return Parse(text, json, error) && FromJson(json, out, error);
    }

private:
    static nlohmann::ordered_json WriteFields(const FieldList& fields, const void* object);
    static nlohmann::ordered_json WriteByRuntimeType(const void* object, std::type_index type);

    static bool Parse(std::string_view text, nlohmann::ordered_json& json, std::string& error);
    static bool ReadFields(const nlohmann::ordered_json& json, const FieldList& fields, void* object, std::string& error);
    static std::shared_ptr<void> ReadNamed(const nlohmann::ordered_json& json, std::string_view typeName, std::type_index declared, std::string& error);
    static std::shared_ptr<void> ReadTyped(const nlohmann::ordered_json& json, std::type_index type, std::type_index declared, std::string& error);
    static std::shared_ptr<void> ReadAs(const nlohmann::ordered_json& json, const TypeInfo& type, std::type_index declared, std::string& error);
    static bool Fail(std::string message, std::string& error);

    template <class Base>
    static bool Assign(std::shared_ptr<void> created, std::shared_ptr<Base>& out)
    {
        if (!created) return false;
        out = std::static_pointer_cast<Base>(std::move(created));
        return true;
    }
};

} // namespace engine
