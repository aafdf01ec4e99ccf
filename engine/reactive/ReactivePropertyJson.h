#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/serialization/JsonCodec.h"

namespace engine {

// Stored as {"Value": v, "HasValue": true}; only "Value" is read back. Reading sets the value,
// so whoever watches a property of a reloaded record hears of the change.
template <class T>
struct JsonCodec<ReactiveProperty<T>> {
    static void Write(const ReactiveProperty<T>& property, nlohmann::ordered_json& out)
    {
        out = nlohmann::ordered_json::object();
        nlohmann::ordered_json value;
        JsonCodec<T>::Write(property.Value(), value);
        AppendJsonMember(out, "Value", std::move(value));
        AppendJsonMember(out, "HasValue", true);
    }

    static bool Read(const nlohmann::ordered_json& in, ReactiveProperty<T>& property, JsonReadContext& context)
    {
        if (!in.is_object()) return context.FailExpected("an object", in);
        T value = property.Value();
        if (!context.ReadMember(in, "Value", value)) return false;
        property.SetValue(std::move(value));
        return true;
    }
};

// A reactive counter takes a range like a plain one.
template <JsonInteger T>
struct RangedNumber<ReactiveProperty<T>> {
    static std::int64_t Get(const ReactiveProperty<T>& property) { return RangedNumber<T>::Get(property.Value()); }
    static void Set(ReactiveProperty<T>& property, std::int64_t number) { property.SetValue(static_cast<T>(number)); }
};

} // namespace engine
