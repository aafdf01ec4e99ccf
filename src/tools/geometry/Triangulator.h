#pragma once

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Orvex::TechArt::Tools::Geometry {

// Fills a simple polygon (read in the xy plane) by cutting ears; three vertex indices a triangle.
// Ears are cut from clockwise outlines; an anti-clockwise outline is cut reversed, so its
// triangles come out in its own indices with the winding of a clockwise one.
class Triangulator {
public:
    static std::vector<int> Execute(std::span<const glm::vec3> vertices);

    // The sign of the z component of (p2 - p1) x (p1 - p0).
    static int Orientation(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
    static bool ClockWise(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2) { return Orientation(p0, p1, p2) == 1; }
    // Whether any other vertex lies strictly inside the triangle.
    static bool ContainsVertex(std::span<const glm::vec3> vertices, int i0, int i1, int i2);

private:
    static std::vector<int> ExecuteRecursively(std::span<const glm::vec3> vertices);
};

} // namespace Orvex::TechArt::Tools::Geometry
