#pragma once

#include "engine/physics/Collision.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class SceneObject;

// Turns each step's touching points into begin events. A pair touches in a step when one of its
// points has a distance of 0 or less; it begins when it touches now and did not in the step
// before. Begins go out sorted by the colliders' creation order, so a run is repeatable.
class ContactDispatcher {
public:
    void BeginStep();
    // A point of colliders a and b; normalOnB points from b towards a.
    void AddPoint(Collider& a, Collider& b, const glm::vec3& pointOnA, const glm::vec3& pointOnB,
        const glm::vec3& normalOnB, float distance);
    // Delivers this step's begins and remembers which pairs touch.
    void Dispatch();
    // Pairs touching after the last step, by creation orders.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>>& TouchingPairs() const { return m_touching; }

private:
    struct Point {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        Ref<Collider> lowCollider;
        Ref<Collider> highCollider;
        glm::vec3 point{0.0f};
        glm::vec3 normalTowardsLow{0.0f};
        float separation = 0.0f;
    };

    void Begin(std::size_t first, std::size_t end);
    static Collision Record(Collider& self, Collider& other, const Point* first, const Point* end, bool selfIsLow);
    static void Deliver(Collider& self, Collider& other, const Collision* collision);
    static void DeliverTo(SceneObject& object, Collider& other, const Collision* collision);

    std::vector<Point> m_points;
    std::vector<std::pair<std::size_t, std::size_t>> m_begins; // ranges of m_points
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_touching;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_previous;
};

} // namespace engine
