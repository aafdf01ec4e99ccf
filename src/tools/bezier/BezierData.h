#pragma once

#include "tools/bezier/BezierButificator.h"
#include "tools/bezier/BezierTransform.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace Orvex::TechArt::Tools::Bezier {

// A chain of cubic segments: points hold anchor, forward tangent, backward tangent, anchor, ...
// (3n + 1 for n segments, local space), with one rotation and one scale per anchor.
class BezierData : public engine::Behaviour {
public:
    using Listener = engine::Event<>::Handler;
    using ListenerId = engine::Event<>::Id;
    // Called with the segment, the local position, the world rotation and the world scale.
    using PositionHandler = std::function<void(int, const glm::vec3&, const glm::quat&, const glm::vec3&)>;

    BezierData();

    std::vector<glm::vec3>& Points() { return m_points; }
    std::vector<glm::quat>& Rotations() { return m_rotations; }
    std::vector<glm::vec3>& Scales() { return m_scales; }
    const glm::vec3& Start() const;
    BezierTransform& GetBezierTransform();

    // The default path: two segments along +z with anchors at z = -1, 4 and 9.
    void Reset();
    void Init();

    ListenerId SubscribeOnChanges(Listener listener) { return m_onChanged.Add(std::move(listener)); }
    void UnsubscribeOnChanges(ListenerId id) { m_onChanged.Remove(id); }
    void PushChanges() { m_onChanged.Raise(); }

    // Splits the segment that starts at `leftIndex` at the point nearest to `p` (world space).
    void AddControlPoint(int leftIndex, const glm::vec3& p);
    // Removes an anchor with its tangents; an end anchor leaves with the tangent facing it.
    void RemoveControlPoint(int index);
    void Butify(int index);
    // Reports t = step, 2 step, ... up to 1 on every segment; the step must lie in (0, 1].
    void MoveThrough(float step, const PositionHandler& onPositionHandler);

protected:
    void Awake() override { Init(); }

private:
    void RequireEvaluators();

    std::vector<glm::vec3> m_points;
    std::vector<glm::quat> m_rotations;
    std::vector<glm::vec3> m_scales;
    std::unique_ptr<BezierTransform> m_bezierTransform;
    std::unique_ptr<BezierButificator> m_bezierButificator;
    engine::Event<> m_onChanged;
};

} // namespace Orvex::TechArt::Tools::Bezier
