#pragma once

#include "engine/serialization/FieldTable.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FrameStages.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace engine {

class Engine;
class RectTransform;

// The root of a user interface drawn over the screen. A root canvas (one with no canvas above it)
// covers the device screen: its world space is screen pixels, origin at the lower-left corner, and
// its rectangle measures the screen in canvas units (pixels ÷ the scale factor of the canvas scaler
// on the same object, 1 without one). Canvases of a higher sort order lie on top; a canvas nested
// in another is drawn, and sorted, with its root.
//
// Every live canvas checks its fit in the late phase of each frame (so device changes show up on the
// next frame), refitting only when the screen, its scaler or its own pose has changed since the
// last fit, and rebuilds the layouts marked for rebuild.
class Canvas final : public Behaviour {
public:
    static const FieldTable<Canvas>& Fields();
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas() const;
    // Canvas units per screen pixel of the root canvas, as last fitted.
    float ScaleFactor() const;

    // Fits a root canvas to the device screen now; does nothing for a nested one, nor for one that
    // is still as the last fit left it.
    void FitToScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What a fit is worked out from. The transform's change count covers the canvas being moved,
    // re-parented, resized or placed under a parent that moved.
    struct FitInputs {
        glm::vec2 screen{0.0f};
        float scaleFactor = 0.0f;
        std::uint32_t transformChanges = 0;

        friend bool operator==(const FitInputs&, const FitInputs&) = default;
    };

    void OnLateFrame();
    float WantedScaleFactor(const glm::vec2& screen) const;

    int m_sortOrder = 0;
    std::optional<FitInputs> m_fitted;
    float m_scaleFactor = 1.0f;
    Engine* m_engine = nullptr;
    StageEntryId m_hook = 0;
};

} // namespace engine
