#pragma once

#include "engine/assets/AssetCatalogue.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

// One loaded asset: a Template, a config object, a TextAsset, a Sprite or an AudioClip.
class Asset {
public:
    // `object` points at the whole object of type `type` (for a config: its registered type).
    Asset(AssetKind kind, std::string file, std::shared_ptr<void> object, std::type_index type)
        : m_kind(kind)
        , m_file(std::move(file))
        , m_object(std::move(object))
        , m_type(type)
    {
    }

    AssetKind Kind() const { return m_kind; }
    // Relative to the content root (or the resources folder, for a built-in resource).
    const std::string& File() const { return m_file; }
    std::type_index Type() const { return m_type; }

    // The asset as a T: its own type, or for a config any registered base of it; else nullptr.
    template <class T>
    T* As() const
    {
        return static_cast<T*>(Cast(typeid(T)));
    }

private:
    void* Cast(std::type_index target) const;

    AssetKind m_kind;
    std::string m_file;
    std::shared_ptr<void> m_object;
    std::type_index m_type;
};

} // namespace engine
