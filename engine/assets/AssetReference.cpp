/*
 * Stores a reference as its asset id, or as null when it has none. The load a reference may have
 * started is not written, so one that is read back starts without a load.
 */
#include "engine/assets/AssetReference.h"

#include "engine/assets/AssetReadScope.h"

#include <fmt/format.h>

namespace engine {

void JsonCodec<AssetReference>::Write(const AssetReference& value, nlohmann::ordered_json& out)
{
    if (value.Id().empty()) {
        out = nullptr;
        return;
    }
    out = nlohmann::ordered_json::object();
    out["asset"] = value.Id();
}

bool JsonCodec<AssetReference>::Read(const nlohmann::ordered_json& in, AssetReference& value, JsonReadContext& context)
{
    if (in.is_null()) {
        value = AssetReference();
        return true;
    }
    // The end iterator covers both a value that is no object and an object without the member, so
    // one message serves for both.
    const auto member = in.is_object() ? in.find("asset") : in.end();
    if (member == in.end()) return context.FailExpected("{\"asset\": \"<id>\"}", in);
    auto scope = context.Enter("asset");
    if (!member->is_string() || !AssetCatalogue::IsAssetId(member->get_ref<const std::string&>()))
        return context.FailExpected("an asset id of 32 lowercase hexadecimal digits", *member);
    const std::string& id = member->get_ref<const std::string&>();
    const AssetReadScope* reading = AssetReadScope::Current();
    // With no catalogue in scope, a well-formed but unknown id passes here and fails only when it
    // is loaded.
    if (reading && reading->Catalogue() && !reading->Catalogue()->FindById(id))
        return context.Fail(fmt::format("no asset has the id '{}'", id));
    // Assigned after every check, so a failed read leaves the old value in place.
    value = AssetReference(id);
    return true;
}

} // namespace engine
