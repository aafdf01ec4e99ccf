/*
 * Builds a type's readable name from its type_info at each call.
 */
#include "engine/di/TypeId.h"

#include "engine/core/TypeName.h"

namespace engine {

std::string TypeId::Name() const
{
    return ReadableTypeName(*m_info);
}

} // namespace engine
