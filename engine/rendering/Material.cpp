/*
 * Keeps the process-wide list of shaders and answers property reads on materials. Each value type
 * has its own map, and the getters share one lookup that turns a missing name into that type's
 * default.
 */
#include "engine/rendering/Material.h"

#include "engine/rendering/Texture2D.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::shared_ptr<Shader>>& KnownShaders()
{
    static std::vector<std::shared_ptr<Shader>> shaders;
    return shaders;
}

} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    for (const auto& shader : KnownShaders())
        if (shader->Name() == name) return shader;
    return nullptr;
}

void Shader::Register(std::shared_ptr<Shader> shader)
{
    // The first shader registered under a name stays; a null one or a later namesake is dropped
    // without a message.
    if (!shader || Find(shader->Name())) return;
    KnownShaders().push_back(std::move(shader));
}

Material::Material(std::shared_ptr<Shader> shader, std::string name)
    : m_name(std::move(name))
    , m_shader(std::move(shader))
{
}

template <class Map>
auto Material::Lookup(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type>
{
    const auto found = map.find(name);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

bool Material::HasProperty(std::string_view name) const
{
    // True if the name is in at least one map, while a getter reads just its own: after
    // SetInt("x", 3), HasProperty("x") is true yet GetFloat("x") gives 0. A texture set to null
    // also counts as present.
    return m_floats.contains(name) || m_ints.contains(name) || m_colors.contains(name) || m_vectors.contains(name) || m_textures.contains(name);
}

float Material::GetFloat(std::string_view name) const
{
    return Lookup(m_floats, name).value_or(0.0f);
}

int Material::GetInt(std::string_view name) const
{
    return Lookup(m_ints, name).value_or(0);
}

Color Material::GetColor(std::string_view name) const
{
    return Lookup(m_colors, name).value_or(Color::Clear());
}

glm::vec4 Material::GetVector(std::string_view name) const
{
    return Lookup(m_vectors, name).value_or(glm::vec4(0.0f));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const
{
    return Lookup(m_textures, name).value_or(nullptr);
}

} // namespace engine
