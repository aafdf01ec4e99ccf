#pragma once

#include "framework/pool/ComponentPool.h"

#include "engine/core/Transform.h"

namespace Orvex::Core::Utils {

// Copies of a prototype object, lent as their transforms; authored {"m_proto": {"object": "<path>"}}.
using TransformPool = ComponentPool<engine::Transform>;

} // namespace Orvex::Core::Utils
