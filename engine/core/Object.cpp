#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// One table for the whole process: ids stay unique across engine instances in tests.
struct Registry {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never used, so a default id is always none
    std::vector<std::uint32_t> free;

    ObjectId Take(Object* object)
    {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = object;
        return {index, slots[index].generation};
    }

    void Release(ObjectId id)
    {
        Slot& slot = slots[id.index];
        slot.object = nullptr;
        ++slot.generation;
        free.push_back(id.index);
    }
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

Object::Object()
    : m_id(TheRegistry().Take(this))
{
}

Object::~Object()
{
    TheRegistry().Release(m_id);
}

Object* Object::Find(ObjectId id)
{
    const auto& slots = TheRegistry().slots;
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace engine
