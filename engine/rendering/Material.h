#pragma once

#include "engine/core/Color.h"

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Texture2D;

// A shader is known by its name; the engine's own shaders are registered by name and content
// materials are bound to them by that name.
class Shader {
public:
    explicit Shader(std::string name)
        : m_name(std::move(name))
    {
    }
    const std::string& Name() const { return m_name; }

    // The engine's shader of that name, or none.
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void Register(std::shared_ptr<Shader> shader);

private:
    std::string m_name;
};

// A shader and its named properties. Reading a property that was never set gives its default
// (0, clear, none) and no error, as materials of content often lack what code asks about.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr, std::string name = {});

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<Shader>& GetShader() const { return m_shader; }
    void SetShader(std::shared_ptr<Shader> shader) { m_shader = std::move(shader); }

    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
    int GetInt(std::string_view name) const;
    void SetInt(std::string_view name, int value) { m_ints[std::string(name)] = value; }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value) { m_colors[std::string(name)] = value; }
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const glm::vec4& value) { m_vectors[std::string(name)] = value; }
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) { m_textures[std::string(name)] = std::move(texture); }

    // The main colour, "_Color".
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

private:
    template <class Map>
    static auto Lookup(const Map& map, std::string_view name) -> std::optional<typename Map::mapped_type>;

    std::string m_name;
    std::shared_ptr<Shader> m_shader;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, glm::vec4, std::less<>> m_vectors;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> m_textures;
};

} // namespace engine
