#pragma once

#include "engine/reactive/ReadOnlyReactiveProperty.h"

#include <utility>

namespace engine {

// A value that tells its observers when it changes.
//
// Copying makes a new property with the same value and no observers. Assigning (copy or move)
// sets the value as SetValue does: the target keeps its own observers, and they hear of the new
// value if it differs, so reloading a record into place updates whoever watches it. Moving
// construction takes the observers along. Needs T to be equality comparable.
template <class T>
class ReactiveProperty final : public ReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value)
        : ReadOnlyReactiveProperty<T>(std::move(value))
    {
    }

    ReactiveProperty(const ReactiveProperty&) = default;
    ReactiveProperty(ReactiveProperty&&) = default;
    ~ReactiveProperty() = default;

    ReactiveProperty& operator=(const ReactiveProperty& other)
    {
        SetValue(other.Value());
        return *this;
    }

    ReactiveProperty& operator=(ReactiveProperty&& other)
    {
        if (this != &other) SetValue(other.TakeValue());
        return *this;
    }

    // Tells nobody when the value is equal to the current one.
    void SetValue(T value)
    {
        if (this->Value() == value) return;
        this->Store(std::move(value));
    }

    void SetValueAndForceNotify(T value) { this->Store(std::move(value)); }
};

} // namespace engine
