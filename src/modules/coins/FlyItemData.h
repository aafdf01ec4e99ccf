#pragma once

#include "framework/ui/utils/TransformPool.h"

#include <glm/vec3.hpp>

namespace Orvex::Modules::Coins {

// One delivery for a fly logic: how much to bring, from where to where, and the pool that lends
// the flying icons. The pool must outlive every delivery started with it.
class FlyItemData {
public:
    FlyItemData(double itemsCount, const glm::vec3& targetPosition, const glm::vec3& startPosition, Orvex::Core::Utils::TransformPool* pool)
        : m_itemsCount(itemsCount)
        , m_targetPosition(targetPosition)
        , m_startPosition(startPosition)
        , m_pool(pool)
    {
    }

    double ItemsCount() const { return m_itemsCount; }
    // World space.
    const glm::vec3& TargetPosition() const { return m_targetPosition; }
    const glm::vec3& StartPosition() const { return m_startPosition; }
    Orvex::Core::Utils::TransformPool* Pool() const { return m_pool; }

private:
    double m_itemsCount;
    glm::vec3 m_targetPosition;
    glm::vec3 m_startPosition;
    Orvex::Core::Utils::TransformPool* m_pool;
};

} // namespace Orvex::Modules::Coins
