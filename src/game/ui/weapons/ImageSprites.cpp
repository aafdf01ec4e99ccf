/*
 * Loads sprites asynchronously and puts them on images, numbering the requests so that late
 * results can be told from current ones. The numbers live in a shared block that load callbacks
 * hold weakly, which lets them notice that the owner is gone.
 */
#include "game/ui/weapons/ImageSprites.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Game::UI {

ImageSprites::ImageSprites()
    : m_requests(std::make_shared<Requests>())
{
}

void ImageSprites::Show(engine::Image* image, const engine::AssetReference& sprite, bool nativeSize)
{
    if (!image) return;
    // Numbered before the load starts and also when clearing: if a load took number 1 and a clear
    // then takes 2, the load finds 2 on arrival and leaves the image empty.
    const std::uint64_t request = ++m_requests->next;
    m_requests->latest[image] = request;
    if (!sprite.IsValid()) {
        image->SetSprite(nullptr);
        return;
    }
    auto& store = engine::Engine::Current().Extension<engine::AssetStore>();
    const engine::AssetHandle<engine::Sprite> handle = store.Load<engine::Sprite>(sprite.Id());
    handle.AddCompleted([weak = std::weak_ptr<Requests>(m_requests), target = engine::Ref<engine::Image>(image), request, nativeSize](
                            const engine::AssetHandle<engine::Sprite>& loaded) {
        const auto requests = weak.lock();
        engine::Image* live = target.Get();
        if (requests && live && requests->latest[live] == request && loaded.Result()) {
            live->SetSprite(std::make_shared<const engine::Sprite>(*loaded.Result()));
            if (nativeSize) live->SetNativeSize();
        }
        // The image keeps its own copy, so the asset need not stay loaded.
        engine::Engine::Current().Extension<engine::AssetStore>().Release(loaded);
    });
}

void SetShown(engine::Component* part, bool shown)
{
    if (part) part->GetSceneObject().SetActive(shown);
}

} // namespace Game::UI
