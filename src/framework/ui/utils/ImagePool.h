#pragma once

#include "framework/pool/ComponentPool.h"

#include "engine/ui/Image.h"

namespace Orvex::Core::Utils {

// Copies of a prototype image; authored {"m_proto": {"component": "<path>", "type": "Engine.UI.Image, Engine"}}.
using ImagePool = ComponentPool<engine::Image>;

} // namespace Orvex::Core::Utils
