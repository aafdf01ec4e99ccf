#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/log/Log.h"

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>

namespace Orvex::Modules::Core::Loading {

// A reference to a template whose root carries a TComponent, stored {"asset": "<id>"}. Loads
// and instances hand over that component; none when the load fails or the root lacks it.
template <class TComponent>
class ComponentReference : public engine::AssetReference {
public:
    using ComponentType = TComponent;
    using Delivered = std::function<void(TComponent*)>;

    using AssetReference::AssetReference;

    // The component of the template's prototype, once this reference's load is done.
    void LoadAssetAsync(Delivered loaded)
    {
        Load<engine::Template>(Store()).AddCompleted([loaded = std::move(loaded)](const engine::AssetHandle<engine::Template>& handle) {
            const engine::Template* loadedTemplate = handle.Result();
            TComponent* component = loadedTemplate ? Carried(loadedTemplate->Prototype(), handle.Key()) : nullptr;
            if (loaded) loaded(component);
        });
    }

    // A new, awake instance under `parent` (the active scene's root when none), once the
    // template is loaded. Nothing is made for a parent destroyed in the meantime.
    void InstantiateAsync(engine::Transform* parent, Delivered instantiated)
    {
        Load<engine::Template>(Store()).AddCompleted(
            [under = engine::Ref<engine::Transform>(parent), wantsParent = parent != nullptr, instantiated = std::move(instantiated)](
                const engine::AssetHandle<engine::Template>& handle) {
                const engine::Template* loadedTemplate = handle.Result();
                TComponent* component = nullptr;
                if (loadedTemplate && (!wantsParent || under) && Carried(loadedTemplate->Prototype(), handle.Key()))
                    if (engine::SceneObject* instance = loadedTemplate->Instantiate(under.Get()))
                        component = instance->template GetComponent<TComponent>();
                if (instantiated) instantiated(component);
            });
    }

    // Destroys the instance's object and releases this reference's load.
    void ReleaseInstance(TComponent* instance)
    {
        if (instance) engine::Destroy(&instance->GetSceneObject());
        Release(Store());
    }

    bool ValidateAsset(const engine::SceneObject* object) const { return object && object->GetComponent<TComponent>(); }
    // Only a template can carry a component.
    bool ValidateAsset(std::string_view /*path*/) const { return false; }

private:
    static engine::AssetStore& Store() { return engine::Engine::Current().Extension<engine::AssetStore>(); }

    static TComponent* Carried(const engine::SceneObject* root, const std::string& key)
    {
        TComponent* component = root ? root->GetComponent<TComponent>() : nullptr;
        if (!component) engine::Log::Error("Template '{}' carries no {}", key, engine::FullTypeName(typeid(TComponent)));
        return component;
    }
};

template <class T>
concept ComponentReferenceField = std::derived_from<T, ComponentReference<typename T::ComponentType>>;

} // namespace Orvex::Modules::Core::Loading

namespace engine {

// Stored as the asset reference it is.
template <Orvex::Modules::Core::Loading::ComponentReferenceField T>
struct JsonCodec<T> {
    static void Write(const T& value, nlohmann::ordered_json& out) { JsonCodec<AssetReference>::Write(value, out); }
    static bool Read(const nlohmann::ordered_json& in, T& value, JsonReadContext& context)
    {
        AssetReference read;
        if (!JsonCodec<AssetReference>::Read(in, read, context)) return false;
        static_cast<AssetReference&>(value) = std::move(read);
        return true;
    }
};

} // namespace engine
