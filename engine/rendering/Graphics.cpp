/*
 * Fills a render texture pixel by pixel on the CPU, either from a registered shader function or by
 * sampling a source texture. Registration and blits meet in one process-wide map keyed by shader
 * name, so a shader must be registered before the first blit that uses it.
 */
#include "engine/rendering/Graphics.h"

#include "engine/log/Log.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture2D.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, Graphics::BlitShader, std::less<>>& BlitShaders()
{
    static std::map<std::string, Graphics::BlitShader, std::less<>> shaders;
    return shaders;
}

} // namespace

// Registering a name again replaces the earlier function.
void Graphics::RegisterBlitShader(std::string name, BlitShader shader) { BlitShaders()[std::move(name)] = std::move(shader); }

bool Graphics::HasBlitShader(std::string_view name) { return BlitShaders().contains(name); }

bool Graphics::Blit(const Texture2D* source, RenderTexture& target, const Material* material)
{
    const BlitShader* shader = nullptr;
    if (material) {
        // A material without a shader is looked up under an empty name.
        const std::string_view name = material->GetShader() ? std::string_view(material->GetShader()->Name()) : std::string_view();
        const auto found = BlitShaders().find(name);
        if (found == BlitShaders().end()) {
            Log::Error("Graphics: Blit(): no blit shader named '{}'", name);
            return false;
        }
        shader = &found->second;
    } else if (!source) {
        Log::Error("Graphics: Blit(): nothing to copy");
        return false;
    }
    // Copied before the first write, so a shader reading the previous content never sees pixels
    // this loop has already replaced.
    const Texture2D previous = target;
    const auto width = static_cast<float>(target.Width());
    const auto height = static_cast<float>(target.Height());
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            // The half pixel aims at pixel centres: at width 4, x runs 0.125, 0.375, 0.625, 0.875.
            const glm::vec2 uv((static_cast<float>(x) + 0.5f) / width, (static_cast<float>(y) + 0.5f) / height);
            target.SetPixel(x, y, shader ? (*shader)({uv, source, *material, previous}) : source->GetPixelBilinear(uv.x, uv.y));
        }
    }
    return true;
}

void Graphics::Clear(RenderTexture& target, const Color& color) { target.Fill(color); }

} // namespace engine
