/*
 * Links the scopes of nested reads into a chain whose innermost member is g_current. Each scope
 * puts the outer one back when it ends, so scopes must end in the reverse order of their creation.
 */
#include "engine/assets/AssetReadScope.h"

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

const AssetReadScope* g_current = nullptr;

} // namespace

AssetReadScope::AssetReadScope(const AssetCatalogue* catalogue, SceneObject* templateRoot)
    : m_catalogue(catalogue)
    , m_templateRoot(templateRoot)
    , m_outer(g_current)
{
    g_current = this;
}

AssetReadScope::~AssetReadScope()
{
    g_current = m_outer;
}

const AssetReadScope* AssetReadScope::Current()
{
    return g_current;
}

SceneObject* AssetReadScope::FindObject(std::string_view path) const
{
    if (!m_templateRoot) return nullptr;
    const std::size_t slash = path.find('/');
    // For "Panel/Title" this compares "Panel" and leaves "Title" for the search below. Without a
    // slash the whole path is compared.
    if (path.substr(0, slash) != m_templateRoot->Name()) return nullptr;
    if (slash == std::string_view::npos) return m_templateRoot;
    const std::string_view rest = path.substr(slash + 1);
    // "Panel/" names no child, and is not taken for the root either.
    if (rest.empty()) return nullptr;
    Transform* found = m_templateRoot->GetTransform().Find(rest);
    return found ? &found->GetSceneObject() : nullptr;
}

} // namespace engine
