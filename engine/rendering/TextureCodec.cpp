/*
 * Saves a texture as its name alone and reads a name back as a shared one-pixel texture, without
 * any picture data. Reads of one name give the same object for as long as something holds it.
 */
#include "engine/rendering/TextureCodec.h"

#include <map>
#include <string>

namespace engine {
namespace {

std::shared_ptr<Texture2D> NamedTexture(const std::string& name)
{
    static std::map<std::string, std::weak_ptr<Texture2D>, std::less<>> textures;
    // The table holds weak references, so it keeps no texture alive. A new name and an expired one
    // both fail the lock and get a new texture.
    std::weak_ptr<Texture2D>& kept = textures[name];
    if (auto texture = kept.lock()) return texture;
    auto texture = std::make_shared<Texture2D>(1, 1);
    texture->SetName(name);
    kept = texture;
    return texture;
}

} // namespace

void JsonCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& value, nlohmann::ordered_json& out)
{
    if (value) out = value->Name();
    else out = nullptr;
}

bool JsonCodec<std::shared_ptr<Texture2D>>::Read(const nlohmann::ordered_json& in, std::shared_ptr<Texture2D>& value, JsonReadContext& context)
{
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (!in.is_string()) return context.FailExpected("a texture name", in);
    const std::string& name = in.get_ref<const std::string&>();
    value = name.empty() ? nullptr : NamedTexture(name);
    return true;
}

} // namespace engine
