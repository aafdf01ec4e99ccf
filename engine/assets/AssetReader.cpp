/*
 * Turns a content file into an Asset that knows the exact type of its object. Read is told the
 * kind, while ReadJsonAsset judges it from the JSON; both then hand the parsed JSON to ReadParsed,
 * except that text is wrapped without parsing. A failure comes back as nullptr with the reason in
 * the error argument.
 */
#include "engine/assets/AssetReader.h"

#include "engine/assets/AssetReadScope.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/serialization/JsonReadContext.h"
#include "engine/serialization/PolymorphicJson.h"
#include "engine/serialization/TypeRegistry.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view TypeKey = "$type";

// The shared_ptr<void> still destroys a Record, because it takes over the deleter of the typed
// pointer it is made from.
template <class Record>
std::shared_ptr<void> ReadRecord(const Json& json, JsonReadContext& context)
{
    auto record = std::make_shared<Record>();
    if (!context.Read(json, *record)) return nullptr;
    return record;
}

// {"$type": "<registered name>", <fields>}: created as that type, whatever type the caller wants.
std::shared_ptr<void> ReadConfig(const Json& json, const TypeInfo*& type, JsonReadContext& context)
{
    if (!json.is_object()) {
        context.FailExpected("an object", json);
        return nullptr;
    }
    const auto name = json.find(TypeKey);
    if (name == json.end()) {
        context.Fail("a config names its type in \"$type\"");
        return nullptr;
    }
    {
        // This scope closes before the fields are read, so that their errors are not placed under
        // "$type".
        auto scope = context.Enter(TypeKey);
        if (!name->is_string()) {
            context.FailExpected("a type name", *name);
            return nullptr;
        }
        type = TypeRegistry::Global().Find(name->get_ref<const std::string&>());
        if (!type) {
            context.Fail(fmt::format("type '{}' is not registered", name->get_ref<const std::string&>()));
            return nullptr;
        }
    }
    // Asked for as its own registered type, not as a base, so the pointer is to the whole object.
    // Asset::Cast relies on that when it steps up to the bases.
    return PolymorphicJson::ReadAs(json, *type, type->type, context);
}

} // namespace

AssetReader::AssetReader(std::filesystem::path root, const AssetCatalogue* catalogue)
    : m_root(std::move(root))
    , m_catalogue(catalogue)
{
}

std::shared_ptr<Asset> AssetReader::Read(const std::string& file, AssetKind kind, std::string& error) const
{
    std::string text;
    if (!ContentFile::ReadText(m_root / file, text, error)) return nullptr;
    if (kind == AssetKind::Text) {
        // The asset is named after the file without folder or extension: "texts/intro.txt" gives
        // "intro".
        auto asset = std::make_shared<TextAsset>(TextAsset{std::filesystem::path(file).stem().string(), std::move(text)});
        return std::make_shared<Asset>(kind, file, std::move(asset), typeid(TextAsset));
    }
    Json json;
    if (!ContentFile::ParseJson(text, json, error)) return nullptr;
    return ReadParsed(file, kind, std::move(json), error);
}

std::shared_ptr<Asset> AssetReader::ReadJsonAsset(std::string_view name, std::string& error) const
{
    const std::string file = fmt::format("{}.json", name);
    Json json;
    if (!ContentFile::ReadJson(m_root / file, json, error)) return nullptr;
    const AssetKind kind = json.is_object() && json.contains(TypeKey) ? AssetKind::Config : AssetKind::Template;
    return ReadParsed(file, kind, std::move(json), error);
}

bool AssetReader::HasJsonAsset(std::string_view name) const
{
    std::error_code error;
    // The overload with an error code makes an unreadable path count as absent instead of
    // throwing. A true result says only that the file exists, not that it will read as an asset.
    return std::filesystem::is_regular_file(m_root / fmt::format("{}.json", name), error);
}

std::shared_ptr<Asset> AssetReader::ReadParsed(const std::string& file, AssetKind kind, Json json, std::string& error) const
{
    // Templates go first because Create takes the catalogue and fills in the error itself, so they
    // need neither the context nor the scope set up below.
    if (kind == AssetKind::Template) {
        std::shared_ptr<Template> created = Template::Create(std::move(json), m_catalogue, error);
        if (!created) return nullptr;
        return std::make_shared<Asset>(kind, file, std::move(created), typeid(Template));
    }

    JsonReadContext context;
    // Opened before the read, since reference fields can reach the catalogue only through the
    // current scope. There is no template root, as none of the kinds read here has a tree.
    AssetReadScope scope(m_catalogue, nullptr);
    std::shared_ptr<void> object;
    // A type_index has no empty state, so void stands in until the kind is known. It never reaches
    // an Asset, because each path that yields an object sets the type too.
    std::type_index type = typeid(void);
    context.Run([&] {
        switch (kind) {
        case AssetKind::Sprite:
            type = typeid(Sprite);
            object = ReadRecord<Sprite>(json, context);
            break;
        case AssetKind::Audio:
            type = typeid(AudioClip);
            object = ReadRecord<AudioClip>(json, context);
            break;
        // Text does not arrive here: Read deals with it earlier, and ReadJsonAsset passes only
        // configs and templates.
        default: { // a config
            const TypeInfo* config = nullptr;
            object = ReadConfig(json, config, context);
            // Still null when the type name was missing or not registered; the object is null then
            // as well.
            if (config) type = config->type;
            break;
        }
        }
        return object != nullptr;
    });
    if (!object) {
        error = context.Error();
        return nullptr;
    }
    return std::make_shared<Asset>(kind, file, std::move(object), type);
}

} // namespace engine
