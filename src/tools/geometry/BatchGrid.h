#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Orvex::TechArt::Tools::Geometry {

// One cell of a batching box; its faces belong to it, so a point on a shared face is in both cells.
struct BatchCell {
    std::string name; // the cell number in decimal
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    bool Contains(const glm::vec3& point) const
    {
        const glm::vec3 half = size * 0.5f;
        return glm::all(glm::greaterThanEqual(point, center - half)) && glm::all(glm::lessThanEqual(point, center + half));
    }
};

// Cuts a box into counts.x x counts.y x counts.z cells; cell (x, y, z) is number
// x + y nx + z nx ny, which is also its place in the result.
class BatchGrid {
public:
    // Counts below 1 would leave no cell or a negative one: they are taken as 1 (logged).
    static std::vector<BatchCell> Build(const glm::vec3& center, const glm::vec3& boundingBox, glm::ivec3 counts);
};

} // namespace Orvex::TechArt::Tools::Geometry
