#pragma once

#include <string>

namespace engine {

// A text file of the content folder, as it is on disk.
struct TextAsset {
    std::string name; // the file name without its extension
    std::string text;
};

} // namespace engine
