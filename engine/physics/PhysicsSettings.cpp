/*
 * Carries authored physics settings into a running engine: the fixed step goes to the engine's
 * clock, gravity and ignored layer pairs to the physics world. ApplyResource picks the stored
 * settings or a default-constructed set, and both go through ApplyTo. A bad value is logged and
 * skipped without stopping the rest.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/serialization/codecs/GlmCodecs.h"

#include <fmt/ranges.h>

namespace engine {

const FieldTable<PhysicsSettings>& PhysicsSettings::Fields()
{
    static const auto table = FieldTable<PhysicsSettings>{}
                                  .Add("m_Gravity", &PhysicsSettings::m_gravity)
                                  .Add("m_FixedTimestep", &PhysicsSettings::m_fixedTimestep)
                                  .Add("m_IgnoredLayerPairs", &PhysicsSettings::m_ignoredLayerPairs);
    return table;
}

void PhysicsSettings::ApplyTo(Engine& engine) const
{
    // Zero, negative and NaN steps all fail this test and leave the clock as it was.
    if (m_fixedTimestep > 0.0f) engine.Time().SetFixedStep(m_fixedTimestep);
    else Log::Error("PhysicsSettings: the fixed step must be above 0, not {}; it stays {}", m_fixedTimestep, engine.Time().FixedStep());
    PhysicsWorld& world = engine.Extension<PhysicsWorld>();
    world.SetGravity(m_gravity);
    for (const std::vector<std::string>& pair : m_ignoredLayerPairs) {
        // An entry without exactly two names becomes -1 on both sides, so it takes the same error
        // path as an unknown name. Only listed pairs are touched; other pairs are not reset.
        const int a = pair.size() == 2 ? Layers::NameToLayer(pair[0]) : -1;
        const int b = pair.size() == 2 ? Layers::NameToLayer(pair[1]) : -1;
        if (a < 0 || b < 0) {
            Log::Error("PhysicsSettings: an ignored pair names two known layers; [{}] does not", fmt::join(pair, ", "));
            continue;
        }
        world.IgnoreLayerCollision(a, b);
    }
}

void PhysicsSettings::ApplyResource(Engine& engine)
{
    // The store has already logged why a resource could not be read.
    if (const auto settings = engine.Extension<AssetStore>().LoadResource<PhysicsSettings>(ResourceName)) {
        settings->ApplyTo(engine);
        return;
    }
    Log::Error("PhysicsSettings: no settings could be read from the resource '{}'; the defaults apply", ResourceName);
    PhysicsSettings{}.ApplyTo(engine);
}

} // namespace engine
