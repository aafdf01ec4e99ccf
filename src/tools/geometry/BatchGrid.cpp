/*
 * Divides a box into equal cells and returns them ordered with x changing fastest, then y, then z.
 */
#include "tools/geometry/BatchGrid.h"

#include "engine/log/Log.h"

namespace Orvex::TechArt::Tools::Geometry {

std::vector<BatchCell> BatchGrid::Build(const glm::vec3& center, const glm::vec3& boundingBox, glm::ivec3 counts)
{
    if (glm::any(glm::lessThan(counts, glm::ivec3(1)))) {
        engine::Log::Error("ERROR: AreaBatcher: Init(): segmentCounts ({}, {}, {}) must be at least 1, taken as 1!", counts.x,
            counts.y, counts.z);
        counts = glm::max(counts, glm::ivec3(1));
    }
    // A box 4 wide, centred on 0 and cut in 2 along x, has cells 2 wide and its corner at -2, so
    // the centres are at -1 and 1.
    const glm::vec3 cell = boundingBox / glm::vec3(counts);
    const glm::vec3 corner = center - boundingBox * 0.5f;
    std::vector<BatchCell> cells(static_cast<std::size_t>(counts.x) * counts.y * counts.z);
    for (int x = 0; x < counts.x; ++x) {
        for (int y = 0; y < counts.y; ++y) {
            for (int z = 0; z < counts.z; ++z) {
                // With counts (2, 3, 2), cell (1, 2, 1) gets 1 + 2 * 2 + 1 * 2 * 3 = 11, the last
                // of 12. The loops run z fastest, so cells are stored by number and not appended.
                const int number = x + y * counts.x + z * counts.x * counts.y;
                cells[number] = {std::to_string(number), corner + cell * (glm::vec3(x, y, z) + 0.5f), cell};
            }
        }
    }
    return cells;
}

} // namespace Orvex::TechArt::Tools::Geometry
