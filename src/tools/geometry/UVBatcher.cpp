/*
 * Lays the UVs of several objects out in a grid, one cell an object, and joins them into one list.
 * Batch gathers the lists, Pack scales and shifts them, and CellSize and Offset supply the grid.
 * Objects fill the grid row by row, starting at the UV origin.
 */
#include "tools/geometry/UVBatcher.h"

#include "engine/core/SceneObject.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"

#include <cmath>

namespace Orvex::TechArt::Tools::Geometry {
namespace {

int Columns(int n) { return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))); }

} // namespace

glm::vec2 UVBatcher::CellSize(int n)
{
    // n must be at least 1, as no objects would mean no columns to divide by; Pack returns early
    // for that case.
    const int columns = Columns(n);
    // Whole rows by integers: ceil((1 / columns) x n) in floats gives 8 rows for 49 objects.
    const int rows = (n + columns - 1) / columns;
    // Five objects take 3 columns and (5 + 2) / 3 = 2 rows, so a cell is 1/3 by 1/2.
    return {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
}

glm::vec2 UVBatcher::Offset(int i, int n)
{
    const glm::vec2 cell = CellSize(n);
    const int columns = Columns(n);
    // Object 4 of 5 is in column 1, row 1, at offset (1/3, 1/2).
    return {cell.x * static_cast<float>(i % columns), cell.y * static_cast<float>(i / columns)};
}

std::vector<glm::vec4> UVBatcher::Pack(const std::vector<std::vector<glm::vec4>>& objectUVs)
{
    const int n = static_cast<int>(objectUVs.size());
    std::vector<glm::vec4> packed;
    if (n == 0) return packed;
    const glm::vec2 cell = CellSize(n);
    for (int i = 0; i < n; ++i) {
        const glm::vec2 offset = Offset(i, n);
        // UVs stay inside their cell only if they start out within 0..1.
        for (const glm::vec4& uv : objectUVs[i]) packed.emplace_back(uv.x * cell.x + offset.x, uv.y * cell.y + offset.y, 0.0f, 0.0f);
    }
    return packed;
}

void UVBatcher::Batch(engine::Mesh& mesh, const std::vector<engine::SceneObject*>& gos, int index)
{
    std::vector<std::vector<glm::vec4>> objectUVs;
    objectUVs.reserve(gos.size());
    for (engine::SceneObject* go : gos) {
        const auto* filter = go->GetComponent<engine::MeshFilter>();
        // An object without a mesh adds no UVs but still uses up its cell, so later objects keep
        // their places.
        objectUVs.push_back(filter && filter->SharedMesh() ? filter->SharedMesh()->GetUVs(index) : std::vector<glm::vec4>{});
    }
    mesh.SetUVs(index, Pack(objectUVs));
}

} // namespace Orvex::TechArt::Tools::Geometry
