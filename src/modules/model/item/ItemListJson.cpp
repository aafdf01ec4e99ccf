/*
 * Turns a list of items into a JSON array and back. Reading gives each element its own error
 * context and passes only repairs on to the outer one, so one bad element costs that element and
 * not the list: of three entries with a broken second, two are kept in order and Read returns
 * true.
 */
#include "modules/model/item/ItemListJson.h"

#include "modules/model/item/IItem.h"

#include "engine/log/Log.h"
#include "engine/serialization/PolymorphicJson.h"

namespace engine {

using ::Modules::Core::Modules::Scripts::Model::Item::IItem;
using Items = JsonCodec<std::vector<std::shared_ptr<IItem>>>::Items;

void JsonCodec<Items>::Write(const Items& items, nlohmann::ordered_json& out)
{
    out = nlohmann::ordered_json::array();
    auto& array = out.get_ref<nlohmann::ordered_json::array_t&>();
    array.reserve(items.size());
    for (const auto& item : items) JsonCodec<std::shared_ptr<IItem>>::Write(item, array.emplace_back());
}

bool JsonCodec<Items>::Read(const nlohmann::ordered_json& in, Items& items, JsonReadContext& context)
{
    // Checked before the clear, so input of the wrong kind fails with the caller's list untouched.
    if (!in.is_array()) return context.FailExpected("an array", in);
    items.clear();
    items.reserve(in.size());
    for (std::size_t index = 0; index < in.size(); ++index) {
        // Held for the whole iteration so that the pointer in the log names this element.
        auto scope = context.Enter(index);
        // Each item gets its own context: the outer one keeps its first error, which a skipped
        // item must not leave behind.
        JsonReadContext itemContext;
        std::shared_ptr<void> created;
        const bool read = itemContext.Run([&] {
            created = PolymorphicJson::Read(in[index], typeid(IItem), itemContext);
            return created != nullptr;
        });
        if (!read) {
            Log::Error("Skipped the item at '{}': {}", context.Pointer(), itemContext.Error());
            context.NoteRepair();
            continue;
        }
        context.NoteRepair(itemContext.Repairs());
        // The cast from void is unchecked; it relies on the read above having been asked for an
        // IItem.
        auto item = std::static_pointer_cast<IItem>(std::move(created));
        // Not a no-op: SetValue also writes the mirror. A stored Value of 5 beside a mirror of 3
        // ends as 5 in both.
        item->SetValue(item->Value());
        items.push_back(std::move(item));
    }
    return true;
}

} // namespace engine
