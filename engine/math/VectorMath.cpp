/*
 * Gathers tolerant comparisons, angles, rotations and smoothing over glm types. Most of it is
 * stateless; SmoothDamp alone keeps state between calls, in the velocity its caller owns.
 * Degenerate input mostly falls back to a neutral result, such as a zero vector, a zero angle or
 * the identity.
 */
#include "engine/math/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::VectorMath {

bool Approximately(float a, float b)
{
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the values, about 0.001 at 1000, and has a floor near 9.5e-7 so
    // that numbers around zero can still match.
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

bool Approximately(const glm::quat& a, const glm::quat& b)
{
    // The dot product is the cosine of half the angle between them, which holds only for unit
    // quaternions.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}

bool Approximately(const glm::vec3& a, const glm::vec3& b)
{
    const glm::vec3 d = a - b;
    // Compares squared lengths, so 1e-10 stands for a distance of 1e-5.
    return glm::dot(d, d) < 1e-10f;
}

glm::vec3 Normalized(const glm::vec3& v)
{
    const float length = glm::length(v);
    return length > ZeroLength ? v / length : glm::vec3(0.0f);
}

float Angle(const glm::vec3& from, const glm::vec3& to)
{
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < ZeroLength * ZeroLength) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos returns NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis)
{
    const float angle = Angle(from, to);
    // From +x to +y the cross product is +z, so axis +z gives 90 and axis -z gives -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal)
{
    // A zero normal stays zero here, and the vector comes back unchanged.
    const glm::vec3 n = Normalized(planeNormal);
    return vector - n * glm::dot(vector, n);
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 a = Normalized(from);
    const glm::vec3 b = Normalized(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return glm::quat(1, 0, 0, 0);
    const float cosine = glm::dot(a, b);
    // Near 180 degrees both the cross product and 1 + cosine vanish, leaving no axis to normalise.
    if (cosine < -1.0f + 1e-6f) {
        // Opposite: turn half way round any axis across `a`.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        // `a` lies along x, so the first cross product is too short to use.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const glm::vec3 axis = glm::cross(a, b);
    // Normalising (1 + cosine, cross) yields the half-angle quaternion without trigonometry. From
    // +x to +y it is (1, 0, 0, 1), scaled to 0.707 each: 90 degrees about z.
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees)
{
    const float dot = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(dot));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // With 90 degrees to go and a limit of 30, this covers one third of the arc.
    return glm::slerp(from, to, maxDegrees / angle);
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::quat end = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - t) + end * t);
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t)
{
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity, float smoothTime, float deltaTime)
{
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x); at x = 1 it gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec2 change = current - target;
    const glm::vec2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec2 result = target + (change + temp) * decay;
    // Never overshoot the target.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        // Leftover speed would carry the next step past the target.
        velocity = glm::vec2(0.0f);
    }
    return result;
}

} // namespace engine::VectorMath
