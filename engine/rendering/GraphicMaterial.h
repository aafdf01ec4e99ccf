#pragma once

namespace engine {

class Graphic;
class Material;

// Gives the graphic a copy of its material (a fresh material when it had none) and returns the
// copy, so what is written into it shows on this graphic only.
Material& GiveOwnMaterial(Graphic& graphic);

} // namespace engine
