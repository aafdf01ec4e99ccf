#pragma once

#include <filesystem>

namespace engine::ContentFolder {

// Where the game's content is: $PINFRAY_CONTENT_DIR when set, else the content/ folder of the
// source tree the program was built from.
std::filesystem::path Default();

} // namespace engine::ContentFolder
