#pragma once

#include "engine/serialization/JsonCodec.h"

#include <memory>
#include <vector>

namespace Modules::Core::Modules::Scripts::Model::Item {
class IItem;
} // namespace Modules::Core::Modules::Scripts::Model::Item

namespace engine {

// A list of items is read one item at a time: an item that cannot be read (a "$type" naming an
// unknown class, a broken member) is logged and left out, the rest of the list still loads, and
// the read notes the repair so the storage keeps the stored text aside. After a read an item's
// reactive mirror shows its Value, whatever the stored mirror said. Writing is as for any list.
template <>
struct JsonCodec<std::vector<std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem>>> {
    using Items = std::vector<std::shared_ptr<::Modules::Core::Modules::Scripts::Model::Item::IItem>>;

    static void Write(const Items& items, nlohmann::ordered_json& out);
    static bool Read(const nlohmann::ordered_json& in, Items& items, JsonReadContext& context);
};

} // namespace engine
