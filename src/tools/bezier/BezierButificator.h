#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

namespace Orvex::TechArt::Tools::Bezier {

// Smooths tangents, rotations and scales around an anchor (m = the anchor's point index).
// Every operation checks all the points it reads before it writes, so an index error changes nothing.
class BezierButificator {
public:
    BezierButificator(std::vector<glm::vec3>& points, std::vector<glm::quat>& rotations, std::vector<glm::vec3>& scales);

    void Butify(int index);
    void ButifySegments(int m);
    // After an anchor was inserted at m.
    void ButifyEdges(int m);
    void RebuildControls(int m);
    // RebuildControls that leaves out the sides without a neighbouring anchor (the end of the path).
    void RebuildAvailableControls(int m);
    void MirrorTangent(int i, int s);
    void ButifyRotationAndScale(int k);

private:
    void Rebuild(int m, bool left, bool right);
    void RequirePoints(int first, int last) const;
    void RequireAnchors(int first, int last) const;

    std::vector<glm::vec3>& m_points;
    std::vector<glm::quat>& m_rotations;
    std::vector<glm::vec3>& m_scales;
};

} // namespace Orvex::TechArt::Tools::Bezier
