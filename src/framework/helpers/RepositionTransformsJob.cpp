/*
 * Moves transforms to world positions computed from parent-space targets, pairing the two lists by
 * index.
 */
#include "framework/helpers/RepositionTransformsJob.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Orvex::Core::Utils {

void RepositionTransformsJob::Execute(std::size_t index, engine::Transform& transform) const
{
    // The 1 as fourth component lets the matrix's translation take part: with a parent moved by
    // (10, 0, 0) and not turned or scaled, target (1, 2, 3) lands at (11, 2, 3).
    transform.SetPosition(glm::vec3(ParentLocalToWorldMatrix * glm::vec4(TargetPositions[index], 1.0f)));
}

void RepositionTransformsJob::Run(std::span<engine::Transform* const> transforms) const
{
    if (transforms.size() != TargetPositions.size())
        engine::Log::Error("RepositionTransformsJob: {} transforms for {} target positions; the extra ones are left alone",
            transforms.size(), TargetPositions.size());
    const std::size_t count = std::min(transforms.size(), TargetPositions.size());
    // A null transform is skipped but still uses up its target, so the pairs after it keep their
    // index.
    for (std::size_t i = 0; i < count; ++i)
        if (transforms[i]) Execute(i, *transforms[i]);
}

} // namespace Orvex::Core::Utils
