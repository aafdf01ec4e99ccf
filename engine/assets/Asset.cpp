#include "engine/assets/Asset.h"

#include "engine/serialization/TypeRegistry.h"

namespace engine {

void* Asset::Cast(std::type_index target) const
{
    void* object = m_object.get();
    if (target == m_type) return object;
    // Up the registered bases, adjusting the address at each step.
    const TypeInfo* type = TypeRegistry::Global().Find(m_type);
    while (type && type->base) {
        object = type->toBase(object);
        if (*type->base == target) return object;
        type = TypeRegistry::Global().Find(*type->base);
    }
    return nullptr;
}

} // namespace engine
