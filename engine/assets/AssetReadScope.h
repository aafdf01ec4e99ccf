#pragma once

#include <string_view>

namespace engine {

class AssetCatalogue;
class SceneObject;

// What reference fields may point at while one piece of content is read: the objects of the
// template being built, and the catalogue that asset ids must be in. Field codecs have no other
// way to see them, so the reader sets a scope around the read.
class AssetReadScope {
public:
    // Either may be null: a config has no tree, and an instantiation skips the catalogue
    // (the load already checked the ids).
    AssetReadScope(const AssetCatalogue* catalogue, SceneObject* templateRoot);
    ~AssetReadScope();
    AssetReadScope(const AssetReadScope&) = delete;
    AssetReadScope& operator=(const AssetReadScope&) = delete;

    // The innermost scope, or nullptr outside any read.
    static const AssetReadScope* Current();

    const AssetCatalogue* Catalogue() const { return m_catalogue; }
    SceneObject* TemplateRoot() const { return m_templateRoot; }
    // By names from the template root, the root's own name first: "Panel" is the root,
    // "Panel/Title" its child. Among siblings of one name the first wins.
    SceneObject* FindObject(std::string_view path) const;

private:
    const AssetCatalogue* m_catalogue;
    SceneObject* m_templateRoot;
    const AssetReadScope* m_outer;
};

} // namespace engine
