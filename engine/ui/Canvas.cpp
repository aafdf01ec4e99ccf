/*
 * Keeps a root canvas matched to the device screen and runs the marked layout rebuilds. Enabling
 * fits it at once and hooks the late update; each late frame then refits before rebuilding, so
 * layouts work from the current rectangle. A fit takes its scale from the scaler, sizes the
 * rectangle, poses the transform and remembers its inputs, which lets later frames skip the work.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Device.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The search starts at the parent, so a canvas never finds itself.
Canvas* CanvasAbove(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    return parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
}

} // namespace

void Canvas::Awake()
{
    RectTransform::Require(GetSceneObject());
}

void Canvas::OnEnable()
{
    FitToScreen();
    // Kept so that OnDisable removes the hook from the engine it was added to, whichever is
    // current by then.
    m_engine = &Engine::Current();
    m_hook = m_engine->Stages().Add(FrameStage::LateUpdate, StageOrder::Canvases, [this] { OnLateFrame(); });
}

void Canvas::OnDisable()
{
    if (m_engine) m_engine->Stages().Remove(m_hook);
    m_engine = nullptr;
}

bool Canvas::IsRootCanvas() const
{
    return CanvasAbove(GetSceneObject()) == nullptr;
}

Canvas& Canvas::RootCanvas() const
{
    Canvas* root = GetSceneObject().GetComponent<Canvas>();
    while (Canvas* above = CanvasAbove(root->GetSceneObject())) root = above;
    return *root;
}

float Canvas::ScaleFactor() const
{
    return RootCanvas().m_scaleFactor;
}

float Canvas::WantedScaleFactor(const glm::vec2& screen) const
{
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

void Canvas::FitToScreen()
{
    if (!IsRootCanvas()) return;
    const glm::vec2 screen = Device::ScreenSize();
    const float scale = WantedScaleFactor(screen);
    Transform& transform = GetTransform();
    // Setting the same pose again would still mark every transform below as moved.
    if (m_fitted == FitInputs{screen, scale, transform.ChangeCount()}) return;
    m_scaleFactor = scale;

    RectTransform& rect = RectTransform::Require(GetSceneObject());
    // With the pivot in the middle, placing the canvas at the screen's centre puts its lower-left
    // corner at the origin.
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, screen.x / m_scaleFactor);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, screen.y / m_scaleFactor);

    // World space is the screen, whatever plain transforms the canvas hangs under.
    transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const Transform* parent = transform.Parent();
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // A flattened parent axis counts as 1, which avoids dividing by zero below.
    for (int i = 0; i < 3; ++i)
        if (parentScale[i] == 0.0f) parentScale[i] = 1.0f;
    // Cancels the parent's scale: factor 1 under a parent scaled by 2 gives a local 0.5.
    transform.SetLocalScale(glm::vec3(m_scaleFactor) / parentScale);
    // The change count is read after the writes above; an earlier count would make every frame
    // refit.
    m_fitted = FitInputs{screen, scale, transform.ChangeCount()};
}

void Canvas::OnLateFrame()
{
    FitToScreen();
    LayoutRebuilder::RebuildMarked();
}

} // namespace engine

namespace engine {

const FieldTable<Canvas>& Canvas::Fields()
{
    static const auto table = FieldTable<Canvas>{}.Add("m_SortOrder", &Canvas::m_sortOrder);
    return table;
}

} // namespace engine
