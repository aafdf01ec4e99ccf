#pragma once

#include "engine/assets/AssetReference.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {
class Component;
class Image;
} // namespace engine

namespace Game::UI {

// Puts sprite assets on images as they load. The last request for an image wins, even over an
// earlier one whose asset arrives later; the owner going away drops what is still loading.
class ImageSprites {
public:
    ImageSprites();

    // An invalid reference clears the image at once. With nativeSize the image takes the
    // sprite's size once it is on.
    void Show(engine::Image* image, const engine::AssetReference& sprite, bool nativeSize = false);

private:
    struct Requests {
        std::unordered_map<const engine::Image*, std::uint64_t> latest;
        std::uint64_t next = 0;
    };

    std::shared_ptr<Requests> m_requests;
};

// Switches the object of an optional part of a template on or off; a part the template leaves
// out is skipped.
void SetShown(engine::Component* part, bool shown);

} // namespace Game::UI
