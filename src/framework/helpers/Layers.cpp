/*
 * Resolves the layer names to numbers together, in one static struct that the accessors read, and
 * applies a layer to an object tree by recursion.
 */
#include "framework/helpers/Layers.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

namespace Modules::Core::Modules::Scripts::Extensions {

// Each member is initialised by its own lookup, so constructing the struct performs them all; a
// new layer needs a name, a member here and an accessor.
struct Layers::Indexes {
    int defaultLayer = engine::Layers::NameToLayer(DEFAULT);
    int ui = engine::Layers::NameToLayer(UI);
    int ui3d = engine::Layers::NameToLayer(UI3D);
    int bomb = engine::Layers::NameToLayer(BOMB);
    int flyItem = engine::Layers::NameToLayer(FLY_ITEM);
    int hourglass = engine::Layers::NameToLayer(HOURGLASS);
    int hourglassBall = engine::Layers::NameToLayer(HOURGLASS_BALL);
};

const Layers::Indexes& Layers::Index()
{
    // Built on the first call and never refreshed, so the project's layers must be defined before
    // any accessor is used: one missing at that moment stays -1 for the rest of the run.
    static const Indexes indexes;
    return indexes;
}

int Layers::DEFAULT_INDEX() { return Index().defaultLayer; }
int Layers::UI_INDEX() { return Index().ui; }
int Layers::UI3D_INDEX() { return Index().ui3d; }
int Layers::BOMB_INDEX() { return Index().bomb; }
int Layers::FLY_ITEM_INDEX() { return Index().flyItem; }
int Layers::HOURGLASS_INDEX() { return Index().hourglass; }
int Layers::HOURGLASS_BALL_INDEX() { return Index().hourglassBall; }

void Layers::SetLayerOnAll(engine::SceneObject& obj, int layer)
{
    obj.SetLayer(layer);
    // Each object is set before its children, and one without children ends the recursion.
    for (const auto& child : obj.Children()) SetLayerOnAll(*child, layer);
}

} // namespace Modules::Core::Modules::Scripts::Extensions
