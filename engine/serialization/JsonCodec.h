#pragma once

#include "engine/serialization/FloatNarrowing.h"
#include "engine/serialization/JsonReadContext.h"
#include "engine/serialization/PolymorphicJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class FieldTable;

// A record type: declares its own fields through a public `static const FieldTable<T>& Fields()`.
template <class T>
concept HasFieldTable = requires {
    { T::Fields() } -> std::same_as<const FieldTable<T>&>;
};

// Keys of records and std::map are unique already, so skip ordered_map's linear duplicate search.
inline void AppendJsonMember(nlohmann::ordered_json& object, std::string_view key, nlohmann::ordered_json&& value)
{
    object.get_ref<nlohmann::ordered_json::object_t&>().emplace_back(key, std::move(value));
}

// How a member type is stored. Another layer adds a type by specialising JsonCodec<T> with
//   static void Write(const T& value, nlohmann::ordered_json& out);
//   static bool Read(const nlohmann::ordered_json& in, T& value, JsonReadContext& context);
// Write may produce null, which leaves the member out of its record. Read reports a mismatch
// through context.Fail / FailExpected; it may leave `value` half read on failure, the caller
// keeps the old value. Nested values are read through context.Read / ReadMember / Enter, so
// errors carry their JSON pointer.
template <class T>
struct JsonCodec {
    static_assert(sizeof(T) == 0, "No JSON codec for this member type: give it a field table or specialise engine::JsonCodec");
};

template <>
struct JsonCodec<bool> {
    static void Write(bool value, nlohmann::ordered_json& out) { out = value; }
    static bool Read(const nlohmann::ordered_json& in, bool& value, JsonReadContext& context)
    {
        if (!in.is_boolean()) return context.FailExpected("a boolean", in);
        value = in.get<bool>();
        return true;
    }
};

// Character types are left out: a char member is more likely text than a number.
template <class T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t>
    && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <JsonInteger T>
struct JsonCodec<T> {
    static void Write(T value, nlohmann::ordered_json& out)
    {
        if constexpr (std::is_signed_v<T>) out = static_cast<std::int64_t>(value);
        else out = static_cast<std::uint64_t>(value);
    }
    static bool Read(const nlohmann::ordered_json& in, T& value, JsonReadContext& context)
    {
        if (in.is_number_unsigned()) return Store(in.get<std::uint64_t>(), in, value, context);
        if (in.is_number_integer()) return Store(in.get<std::int64_t>(), in, value, context);
        return context.FailExpected("an integer", in);
    }

private:
    template <class Parsed>
    static bool Store(Parsed parsed, const nlohmann::ordered_json& in, T& value, JsonReadContext& context)
    {
        if (!std::in_range<T>(parsed)) return context.Fail("integer " + in.dump() + " is out of range");
        value = static_cast<T>(parsed);
        return true;
    }
};

// How a field declared with an IntRange reaches its number: an integer is its own number, and a
// wrapper (a reactive value) specialises this.
template <class T>
struct RangedNumber {};

template <JsonInteger T>
    requires(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t))
struct RangedNumber<T> {
    static std::int64_t Get(const T& value) { return static_cast<std::int64_t>(value); }
    static void Set(T& value, std::int64_t number) { value = static_cast<T>(number); }
};

template <class T>
concept HasRangedNumber = requires(T& value, std::int64_t number) {
    { RangedNumber<T>::Get(value) } -> std::same_as<std::int64_t>;
    RangedNumber<T>::Set(value, number);
};

template <>
struct JsonCodec<float> {
    // Stored as the double nearest to the float's shortest decimal form (fewest significant
    // digits), so 0.1f is written as 0.1 rather than 0.10000000149011612.
    static void Write(float value, nlohmann::ordered_json& out)
    {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::scientific);
        double shortest = value;
        std::from_chars(text, written.ptr, shortest);
        out = shortest;
    }
    static bool Read(const nlohmann::ordered_json& in, float& value, JsonReadContext& context)
    {
        if (!in.is_number()) return context.FailExpected("a number", in);
        if (!NarrowToFloat(in.get<double>(), value)) return context.Fail("number " + in.dump() + " is out of range");
        return true;
    }
};

template <>
struct JsonCodec<double> {
    static void Write(double value, nlohmann::ordered_json& out) { out = value; }
    // Text such as 1e999 parses as an infinity, which no stored text can hold: taken in, it would
    // make the record impossible to save.
    static bool Read(const nlohmann::ordered_json& in, double& value, JsonReadContext& context)
    {
        if (!in.is_number()) return context.FailExpected("a number", in);
        const double parsed = in.get<double>();
        if (!std::isfinite(parsed)) return context.Fail("number is out of range");
        value = parsed;
        return true;
    }
};

template <>
struct JsonCodec<std::string> {
    static void Write(const std::string& value, nlohmann::ordered_json& out) { out = value; }
    static bool Read(const nlohmann::ordered_json& in, std::string& value, JsonReadContext& context)
    {
        if (!in.is_string()) return context.FailExpected("a string", in);
        value = in.get_ref<const std::string&>();
        return true;
    }
};

// Enums are stored as their integer values.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(T value, nlohmann::ordered_json& out) { JsonCodec<Underlying>::Write(static_cast<Underlying>(value), out); }
    static bool Read(const nlohmann::ordered_json& in, T& value, JsonReadContext& context)
    {
        Underlying number{};
        if (!context.Read(in, number)) return false;
        value = static_cast<T>(number);
        return true;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(const std::optional<T>& value, nlohmann::ordered_json& out)
    {
        if (value) JsonCodec<T>::Write(*value, out);
        else out = nullptr;
    }
    static bool Read(const nlohmann::ordered_json& in, std::optional<T>& value, JsonReadContext& context)
    {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        if (!value) value.emplace();
        return context.Read(in, *value);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(const std::vector<T>& values, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::array();
        auto& array = out.get_ref<nlohmann::ordered_json::array_t&>();
        array.reserve(values.size());
        for (const auto& value : values) JsonCodec<T>::Write(value, array.emplace_back());
    }
    static bool Read(const nlohmann::ordered_json& in, std::vector<T>& values, JsonReadContext& context)
    {
        if (!in.is_array()) return context.FailExpected("an array", in);
        values.clear();
        values.reserve(in.size());
        for (std::size_t index = 0; index < in.size(); ++index) {
            T value{};
            auto scope = context.Enter(index);
            if (!context.Read(in[index], value)) return false;
            values.push_back(std::move(value));
        }
        return true;
    }
};

template <class T>
struct JsonCodec<std::map<std::string, T>> {
    static void Write(const std::map<std::string, T>& values, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::object();
        for (const auto& [key, value] : values) {
            nlohmann::ordered_json written;
            JsonCodec<T>::Write(value, written);
            AppendJsonMember(out, key, std::move(written));
        }
    }
    static bool Read(const nlohmann::ordered_json& in, std::map<std::string, T>& values, JsonReadContext& context)
    {
        if (!in.is_object()) return context.FailExpected("an object", in);
        values.clear();
        for (auto member = in.begin(); member != in.end(); ++member) {
            T value{};
            auto scope = context.Enter(member.key());
            if (!context.Read(member.value(), value)) return false;
            values.emplace(member.key(), std::move(value));
        }
        return true;
    }
};

// A record held by value: an object of its fields, never with "$type" (its type is exact).
template <HasFieldTable T>
struct JsonCodec<T> {
    static void Write(const T& value, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::object();
        T::Fields().Write(&value, out);
    }
    static bool Read(const nlohmann::ordered_json& in, T& value, JsonReadContext& context) { return T::Fields().Read(&value, in, context); }
};

// A registered polymorphic type held through a pointer to its base or interface.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static_assert(std::is_polymorphic_v<T>, "shared_ptr members must point to polymorphic registered types");

    static void Write(const std::shared_ptr<T>& value, nlohmann::ordered_json& out)
    {
        if (!value) {
            out = nullptr;
            return;
        }
        PolymorphicJson::Write(dynamic_cast<const void*>(value.get()), typeid(*value), typeid(T), out);
    }
    static bool Read(const nlohmann::ordered_json& in, std::shared_ptr<T>& value, JsonReadContext& context)
    {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        std::shared_ptr<void> created = PolymorphicJson::Read(in, typeid(T), context);
        if (!created) return false;
        value = std::static_pointer_cast<T>(std::move(created));
        return true;
    }
};

} // namespace engine
