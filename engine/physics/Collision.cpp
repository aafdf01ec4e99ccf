/*
 * Resolves the references held by collision and ray hit records into live objects when a caller
 * asks. Each getter passes on null when its reference no longer yields an object, so callers must
 * test the result.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider* Collision::GetCollider() const
{
    return collider.Get();
}

Rigidbody* Collision::GetRigidbody() const
{
    return rigidbody.Get();
}

SceneObject* Collision::GetSceneObject() const
{
    if (Rigidbody* body = rigidbody.Get()) return &body->GetSceneObject();
    if (Collider* other = collider.Get()) return &other->GetSceneObject();
    return nullptr;
}

Transform* Collision::GetTransform() const
{
    SceneObject* object = GetSceneObject();
    return object ? &object->GetTransform() : nullptr;
}

Collider* RaycastHit::GetCollider() const
{
    return collider.Get();
}

// The body is looked up from the collider at the time of the call, so a hit kept across a
// reparenting reports the body above the collider now.
Rigidbody* RaycastHit::GetRigidbody() const
{
    Collider* hitCollider = collider.Get();
    return hitCollider ? hitCollider->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::GetTransform() const
{
    Collider* hitCollider = collider.Get();
    return hitCollider ? &hitCollider->GetTransform() : nullptr;
}

} // namespace engine
