/*
 * Works out what the groups on an object and its ancestors add up to, by walking from the object
 * to the root on each call. Nothing is cached, so a changed group counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

void CanvasGroup::SetAlpha(float alpha)
{
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* current = &object; current; current = current->Parent())
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->m_interactable) return false;
    return true;
}

// Nested fades multiply: 0.5 under 0.5 gives 0.25.
float CanvasGroup::CombinedAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    for (const SceneObject* current = &object; current; current = current->Parent())
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>())
            if (group->Enabled()) alpha *= group->m_alpha;
    return alpha;
}

} // namespace engine
