/*
 * Adds a small turn to the object's local rotation each frame, at a speed read from serialized
 * data or set in code.
 */
#include "framework/helpers/RotateTransform.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace Orvex::Core::Utils {

void RotateTransform::Update()
{
    engine::Transform& transform = GetTransform();
    // Scaling by the frame's duration keeps the speed independent of the frame rate: 90 degrees
    // per second over 0.02 seconds gives 1.8 degrees.
    const float degrees = engine::Engine::Current().Time().DeltaTime() * m_rotationSpeed;
    // Multiplying on the right turns about the object's own axis; on the left it would be the
    // parent's.
    transform.SetLocalRotation(transform.LocalRotation() * engine::Transform::Euler({0.0f, degrees, 0.0f}));
}

const engine::FieldTable<RotateTransform>& RotateTransform::Fields()
{
    static const auto table = engine::FieldTable<RotateTransform>{}.Add("m_rotationSpeed", &RotateTransform::m_rotationSpeed);
    return table;
}

} // namespace Orvex::Core::Utils
