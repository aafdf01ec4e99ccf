#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::VectorMath {

// Below this length a vector counts as zero: it normalises to zero and makes no angle.
inline constexpr float ZeroLength = 1e-5f;

// The approximate float comparison the game's rules lean on: equal within a few ulps of the
// larger value, or within a tiny absolute step near zero.
bool Approximately(float a, float b);
// Quaternions equal as rotations (q and -q too), within float noise.
bool Approximately(const glm::quat& a, const glm::quat& b);
// Within 1e-5 of each other, as the engine's vector equality.
bool Approximately(const glm::vec3& a, const glm::vec3& b);

glm::vec3 Normalized(const glm::vec3& v);
// Unsigned angle in degrees, 0 when either vector is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle in degrees with the sign of axis · (from × to).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);
// a − n (a · n) for the plane through the origin with normal n (normalised here).
glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal);
// The rotation turning `from` onto `to`; identity when either is zero.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// Turns `from` towards `to` by at most maxDegrees.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
// Normalised linear interpolation with t limited to 0..1, along the shorter way.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);

// One step of a critically damped spring from `current` towards `target` taking about
// `smoothTime` seconds; `velocity` carries the spring's state between steps.
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity, float smoothTime, float deltaTime);

} // namespace engine::VectorMath
