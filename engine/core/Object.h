#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// A slot index plus the generation the slot had when the object took it. A destroyed object's
// slot moves to the next generation, so every id that named it reads as none from then on.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Base of everything that lives in a scene (scene objects and their components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    // True from the moment the object is queued for destruction (or destroyed at once) until it
    // is gone; a scene object also says so when one above it does, a component when its object
    // does. Event code skips such objects.
    virtual bool IsBeingDestroyed() const = 0;

    // The live object with this id, or nullptr once it is destroyed.
    static Object* Find(ObjectId id);

protected:
    bool DestroyQueued() const { return m_destroyQueued; }

private:
    friend class Engine;

    ObjectId m_id;
    bool m_destroyQueued = false;
};

// Weak handle to a scene object or component: compares as none once the object is destroyed.
// Hold these across frames, never raw pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : m_id(object ? object->Id() : ObjectId{})
    {
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other)
        : m_id(other.Id())
    {
    }

    T* Get() const { return static_cast<T*>(Object::Find(m_id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return m_id; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    ObjectId m_id;
};

} // namespace engine
