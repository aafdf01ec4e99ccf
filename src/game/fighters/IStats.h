/*
 * A pure interface that answers who a fighter is, whether it lives and where it stands;
 * SetIsActive is its one setter.
 */
#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Transform;
}

namespace Game {

// What the fighter stats overlay reads of a fighter.
class IStats {
public:
    virtual ~IStats() = default;
    virtual std::string Nickname() const = 0;
    virtual bool IsMe() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual engine::Transform& Transform() const = 0;
    virtual glm::vec3 GetGlobalPosition() const = 0;
    virtual glm::vec3 GetScreenPosition() const = 0;
    virtual glm::vec3 GetViewportPosition() const = 0;
    // Not const, so an implementation may pick the code on first use, as PersonBase does.
    virtual std::string GetCountryCode() = 0;
};

} // namespace Game
