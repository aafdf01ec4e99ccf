/*
 * Picks the content folder afresh on each call; an environment variable set to nothing counts as
 * unset.
 */
#include "engine/assets/ContentFolder.h"

#include <cstdlib>

namespace engine::ContentFolder {

std::filesystem::path Default()
{
    if (const char* overridden = std::getenv("PINFRAY_CONTENT_DIR"); overridden && *overridden) return overridden;
    return PINFRAY_CONTENT_DIR;
}

} // namespace engine::ContentFolder
