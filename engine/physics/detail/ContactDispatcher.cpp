/*
 * Groups a step's contact points by collider pair, compares the pairs with those of the step
 * before and tells the behaviours on both sides about new ones. The calls go in a fixed order:
 * BeginStep, AddPoint for the points found, then Dispatch once. Sorting brings a pair's points
 * together and lets old and new pairs be compared in one pass. Handlers may destroy objects, so
 * delivery works through Refs that are tested again after handlers have run.
 */
#include "engine/physics/detail/ContactDispatcher.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace engine {

void ContactDispatcher::BeginStep()
{
    m_points.clear();
}

// Distance is stored but not tested, so any point added makes its pair count as touching.
void ContactDispatcher::AddPoint(Collider& a, Collider& b, const glm::vec3& pointOnA, const glm::vec3& pointOnB,
    const glm::vec3& normalOnB, float distance)
{
    Point point;
    // Ordering by creation gives a pair one key whichever way round it arrives: orders 9 and 4 are
    // stored as low 4, high 9 in both cases.
    const bool aIsLow = a.CreationOrder() < b.CreationOrder();
    Collider& low = aIsLow ? a : b;
    Collider& high = aIsLow ? b : a;
    point.lowCollider = &low;
    point.highCollider = &high;
    point.low = low.CreationOrder();
    point.high = high.CreationOrder();
    point.point = (pointOnA + pointOnB) * 0.5f;
    // The incoming normal points towards a, so it is flipped when b is the low collider.
    point.normalTowardsLow = aIsLow ? normalOnB : -normalOnB;
    point.separation = distance;
    m_points.push_back(point);
}

void ContactDispatcher::Dispatch()
{
    // A stable sort keeps the points of one pair in the order they were added.
    std::stable_sort(m_points.begin(), m_points.end(),
        [](const Point& x, const Point& y) { return x.low != y.low ? x.low < y.low : x.high < y.high; });

    // The last step's list becomes the one to compare with. It was filled from sorted points, so
    // it is sorted already, as the merge below requires.
    m_previous.swap(m_touching);
    m_touching.clear();
    m_begins.clear();
    std::size_t previous = 0;
    for (std::size_t first = 0; first < m_points.size();) {
        std::size_t end = first + 1;
        while (end < m_points.size() && m_points[end].low == m_points[first].low && m_points[end].high == m_points[first].high)
            ++end;
        const std::pair<std::uint64_t, std::uint64_t> key{m_points[first].low, m_points[first].high};
        m_touching.push_back(key);
        while (previous < m_previous.size() && m_previous[previous] < key) ++previous;
        // With (1,2) and (3,4) touching before and (1,2) and (2,5) now, the search for (2,5) stops
        // at (3,4), so only (2,5) begins.
        if (previous == m_previous.size() || m_previous[previous] != key) m_begins.emplace_back(first, end);
        first = end;
    }
    // Handlers may add or destroy colliders; the points stay ours until the next step.
    for (const auto& [first, end] : m_begins) Begin(first, end);
}

void ContactDispatcher::Begin(std::size_t first, std::size_t end)
{
    const Point& sample = m_points[first];
    const Ref<Collider> low = sample.lowCollider;
    const Ref<Collider> high = sample.highCollider;
    // A handler of an earlier pair may have destroyed either collider; the pair is then dropped
    // without an event, though it stays in m_touching.
    if (!low || !high) return;
    const bool trigger = low->IsTrigger() || high->IsTrigger();
    if (trigger) {
        Deliver(*low, *high, nullptr);
        if (low && high) Deliver(*high, *low, nullptr);
        return;
    }
    // Both records are made before either is delivered, so a handler on the low side cannot change
    // the velocities the high side is told. The end pointer is built by addition because `end` may
    // equal the size of m_points.
    const Collision lowSide = Record(*low, *high, &m_points[first], &m_points[0] + end, true);
    const Collision highSide = Record(*high, *low, &m_points[first], &m_points[0] + end, false);
    Deliver(*low, *high, &lowSide);
    if (low && high) Deliver(*high, *low, &highSide);
}

Collision ContactDispatcher::Record(Collider& self, Collider& other, const Point* first, const Point* end, bool selfIsLow)
{
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.AttachedRigidbody();
    collision.contacts.reserve(static_cast<std::size_t>(end - first));
    for (const Point* point = first; point != end; ++point) {
        ContactPoint contact;
        contact.point = point->point;
        // Each side receives a normal that points towards itself.
        contact.normal = selfIsLow ? point->normalTowardsLow : -point->normalTowardsLow;
        contact.separation = point->separation;
        contact.thisCollider = &self;
        contact.otherCollider = &other;
        collision.contacts.push_back(contact);
    }
    const Rigidbody* selfBody = self.AttachedRigidbody();
    const glm::vec3 selfVelocity = selfBody ? selfBody->Velocity() : glm::vec3(0.0f);
    const glm::vec3 otherVelocity = collision.rigidbody ? collision.rigidbody->Velocity() : glm::vec3(0.0f);
    // A side without a body counts as still. Speeds of 3 for self and -1 for the other along one
    // axis give 4, and the other side's record gets -4.
    collision.relativeVelocity = selfVelocity - otherVelocity;
    return collision;
}

// Tells the collider's own object first, then the object of its body if that is a different one,
// so a body beside its collider is not told twice. The body is looked up before the first
// delivery, since handlers may change things.
void ContactDispatcher::Deliver(Collider& self, Collider& other, const Collision* collision)
{
    const Ref<Collider> selfRef(&self);
    const Ref<Collider> otherRef(&other);
    const Ref<Rigidbody> body(self.AttachedRigidbody());
    const Ref<SceneObject> colliderObject(&self.GetSceneObject());
    DeliverTo(*colliderObject, other, collision);
    if (!body || !otherRef || &body->GetSceneObject() == colliderObject.Get()) return;
    DeliverTo(body->GetSceneObject(), *otherRef, collision);
}

void ContactDispatcher::DeliverTo(SceneObject& object, Collider& other, const Collision* collision)
{
    const Ref<Collider> otherRef(&other);
    // A copy of the component list, held as Refs, lets handlers add or destroy behaviours during
    // the loop; one added meanwhile is not called for this event.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* behaviour : object.GetComponents<Behaviour>()) receivers.emplace_back(behaviour);
    for (const Ref<Behaviour>& receiver : receivers) {
        Behaviour* behaviour = receiver.Get();
        if (!behaviour || !otherRef) continue;
        // A null collision marks a trigger contact, which has no contact points to hand over.
        if (collision) behaviour->OnCollisionEnter(*collision);
        else behaviour->OnTriggerEnter(*otherRef);
    }
}

} // namespace engine
