/*
 * Fills the global registries with the engine's types, tying each C++ class to the name that
 * templates use for it. Most entries go to the component registry; a few that serve as bases or as
 * plain data go to the type registry instead. The function keeps no state of its own, so a second
 * call repeats every registration.
 */
#include "engine/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioListener.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/context/ObjectContext.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cloth.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents()
{
    // The template arguments are the class and its base; the strings are the two halves of
    // "$type", so Animator answers to "Engine.Animator, Engine". Templates refer to the strings,
    // so renaming a C++ class must leave them as they are.
    auto& registry = ComponentRegistry::Global();
    registry.Register<Animator, Behaviour>("Engine.Animator", "Engine");
    registry.Register<RotationConstraint, Behaviour>("Engine.RotationConstraint", "Engine");
    registry.Register<Camera, Behaviour>("Engine.Camera", "Engine");
    registry.Register<VirtualCamera, Behaviour>("Engine.VirtualCamera", "Engine");
    registry.Register<TargetGroup, Behaviour>("Engine.TargetGroup", "Engine");
    registry.Register<CameraBrain, Behaviour>("Engine.CameraBrain", "Engine");
    // Registered as a type but not as a component, ahead of the three renderers below that give it
    // as their base.
    TypeRegistry::Global().Register<Renderer, Behaviour>("Engine.Renderer", "Engine");
    registry.Register<MeshFilter, Behaviour>("Engine.MeshFilter", "Engine");
    registry.Register<MeshRenderer, Renderer>("Engine.MeshRenderer", "Engine");
    registry.Register<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer", "Engine");
    registry.Register<LineRenderer, Renderer>("Engine.LineRenderer", "Engine");
    registry.Register<Light, Behaviour>("Engine.Light", "Engine");
    registry.Register<ParticleSystem, Behaviour>("Engine.ParticleSystem", "Engine");
    // Plain type registration with no base given: this entry is neither tied to Behaviour nor
    // entered as a component.
    TypeRegistry::Global().Register<PhysicsSettings>("Engine.PhysicsSettings", "Engine");
    registry.Register<Rigidbody, Behaviour>("Engine.Rigidbody", "Engine");
    // As with Renderer, only the type is registered; the concrete shapes that follow are the
    // components and name Collider as their base.
    TypeRegistry::Global().Register<Collider, Behaviour>("Engine.Collider", "Engine");
    registry.Register<BoxCollider, Collider>("Engine.BoxCollider", "Engine");
    registry.Register<SphereCollider, Collider>("Engine.SphereCollider", "Engine");
    registry.Register<CapsuleCollider, Collider>("Engine.CapsuleCollider", "Engine");
    registry.Register<MeshCollider, Collider>("Engine.MeshCollider", "Engine");
    registry.Register<CharacterJoint, Behaviour>("Engine.CharacterJoint", "Engine");
    registry.Register<Cloth, Behaviour>("Engine.Cloth", "Engine");
    registry.Register<ObjectContext, Behaviour>("Engine.ObjectContext", "Engine");
    registry.Register<AudioListener, Behaviour>("Engine.AudioListener", "Engine");
    // The one component here registered without a base argument. From here on the names carry an
    // "Engine.UI." prefix, although the classes sit directly in the engine namespace, so a name
    // cannot be derived from the C++ scope.
    registry.Register<RectTransform>("Engine.UI.RectTransform", "Engine");
    registry.Register<HorizontalLayoutGroup, Behaviour>("Engine.UI.HorizontalLayoutGroup", "Engine");
    registry.Register<ContentSizeFitter, Behaviour>("Engine.UI.ContentSizeFitter", "Engine");
    registry.Register<Canvas, Behaviour>("Engine.UI.Canvas", "Engine");
    registry.Register<CanvasScaler, Behaviour>("Engine.UI.CanvasScaler", "Engine");
    registry.Register<CanvasGroup, Behaviour>("Engine.UI.CanvasGroup", "Engine");
    registry.Register<Button, Behaviour>("Engine.UI.Button", "Engine");
    registry.Register<Dropdown, Behaviour>("Engine.UI.Dropdown", "Engine");
    registry.Register<Image, Behaviour>("Engine.UI.Image", "Engine");
    registry.Register<RawImage, Behaviour>("Engine.UI.RawImage", "Engine");
    registry.Register<Slider, Behaviour>("Engine.UI.Slider", "Engine");
    registry.Register<Text, Behaviour>("Engine.UI.Text", "Engine");
}

} // namespace engine
