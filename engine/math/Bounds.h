/*
 * Holds an axis-aligned box as centre and size, and derives its corners on demand. The growing and
 * transforming operations work on minimum and maximum corners and go back through FromMinMax.
 */
#pragma once

#include <glm/glm.hpp>

#include <limits>

namespace engine {

// An axis-aligned box by its centre and size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    // The corners are not sorted: a min above max gives a negative size, and Contains then fails
    // for every point.
    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max) { return {(min + max) * 0.5f, max - min}; }
    // The axis-aligned box around `local` carried through `toWorld`.
    static Bounds Transformed(const Bounds& local, const glm::mat4& toWorld);

    glm::vec3 Min() const { return center - size * 0.5f; }
    glm::vec3 Max() const { return center + size * 0.5f; }
    glm::vec3 Extents() const { return size * 0.5f; }
    // True only when all three sizes are exactly zero; a flat box is not empty.
    bool IsEmpty() const { return size == glm::vec3(0.0f); }
    bool Contains(const glm::vec3& point) const;
    // Grows to the smallest box holding both.
    void Encapsulate(const Bounds& other);
    void Encapsulate(const glm::vec3& point);

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

inline bool Bounds::Contains(const glm::vec3& point) const
{
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
}

inline void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

// An empty box still counts as a point at its centre. Growing a default box by (4,0,0) therefore
// keeps the origin: centre (2,0,0), size (4,0,0).
inline void Bounds::Encapsulate(const glm::vec3& point)
{
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

inline Bounds Bounds::Transformed(const Bounds& local, const glm::mat4& toWorld)
{
    const glm::vec3 min = local.Min();
    const glm::vec3 max = local.Max();
    // Starts inside out, so the first corner replaces both limits.
    glm::vec3 worldMin(std::numeric_limits<float>::max());
    glm::vec3 worldMax(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of `corner` picks max or min on one axis: 5 is binary 101, giving max.x, min.y,
        // max.z.
        const glm::vec3 point((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z);
        // w = 1 applies the translation; the resulting w is dropped without a divide, so `toWorld`
        // must be affine.
        const glm::vec3 world(toWorld * glm::vec4(point, 1.0f));
        worldMin = glm::min(worldMin, world);
        worldMax = glm::max(worldMax, world);
    }
    return FromMinMax(worldMin, worldMax);
}

} // namespace engine
