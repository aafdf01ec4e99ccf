#include "framework/storage/Storage.h"

#include "framework/storage/RecordBackup.h"

#include "engine/core/TypeName.h"
#include "engine/log/Log.h"
#include "engine/serialization/JsonRecord.h"
#include "engine/serialization/JsonText.h"
#include "engine/serialization/JsonTextWriter.h"
#include "engine/serialization/PolymorphicJson.h"
#include "engine/serialization/PrintableText.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

namespace Orvex::Storage {
namespace {

using Json = nlohmann::ordered_json;

// The storage answers at once; the observable only hands the answer over.
engine::Observable<bool> Answer(bool value)
{
    return engine::Observable<bool>([value](engine::NextHandler<bool> onNext, engine::CompletedHandler onCompleted) {
        if (onNext) onNext(value);
        if (onCompleted) onCompleted();
        return engine::Disposable::Empty();
    });
}

// A new record of the current one's runtime type; a "$type" at the top is not looked at.
// `repairs` counts the values that were left out or brought into range on the way.
std::shared_ptr<Record> ReadRecord(std::string_view text, const std::shared_ptr<Record>& current, std::size_t& repairs, std::string& error)
{
    if (!current) {
        error = "there is no record to read into";
        return nullptr;
    }
    const Record& currentRecord = *current;
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(typeid(currentRecord));
    if (!type) {
        error = fmt::format("record type '{}' is not registered", engine::ReadableTypeName(typeid(currentRecord)));
        return nullptr;
    }
    Json json;
    if (!engine::JsonText::Parse(text, json, error)) return nullptr;
    engine::JsonReadContext context;
    std::shared_ptr<void> created;
    const bool read = context.Run([&] {
        created = engine::PolymorphicJson::ReadAs(json, *type, typeid(Record), context);
        return created != nullptr;
    });
    if (!read) {
        error = context.Error();
        return nullptr;
    }
    repairs = context.Repairs();
    return std::static_pointer_cast<Record>(std::move(created));
}

// Why the value under the key is not text a record could be read from; empty for text.
std::string NotText(engine::IKeyValueStore::ValueKind kind)
{
    using Kind = engine::IKeyValueStore::ValueKind;
    switch (kind) {
    case Kind::String: return {};
    case Kind::Missing: return "nothing is stored under the key";
    case Kind::Int: return "the stored value is an integer, not text";
    case Kind::Other: return "the stored value is not text";
    }
    return {};
}

// Where the text writer found a value it cannot store: null for an empty or unregistered
// pointer in a list (record members that are null are left out, so a null can only sit in a
// list or map), or a number that is not finite, which the text would hold as null. Reading either
// back would not give the value that was saved.
bool FindUnwritable(const Json& json, std::string& pointer)
{
    if (json.is_number_float() && !std::isfinite(json.get<double>())) return true;
    if (json.is_array()) {
        for (std::size_t index = 0; index < json.size(); ++index) {
            if (json[index].is_null() || FindUnwritable(json[index], pointer)) {
                pointer.insert(0, "/" + std::to_string(index));
                return true;
            }
        }
    } else if (json.is_object()) {
        for (auto member = json.begin(); member != json.end(); ++member) {
            if (member->is_null() || FindUnwritable(*member, pointer)) {
                pointer.insert(0, "/" + member.key());
                return true;
            }
        }
    }
    return false;
}

std::optional<std::string> WriteRecord(const std::shared_ptr<Record>& record, std::string& error)
{
    if (!record) {
        error = "there is no record";
        return std::nullopt;
    }
    try {
        const Json json = engine::JsonRecord::ToJson(*record);
        if (json.is_null()) {
            error = "the record's type is not registered";
            return std::nullopt;
        }
        bool holdsUnwritable = false;
        std::string text = engine::JsonTextWriter::Write(json, holdsUnwritable);
        // Searched for only when the printer saw one, so a save that succeeds walks the tree once.
        if (std::string pointer; holdsUnwritable && FindUnwritable(json, pointer)) {
            error = fmt::format("the value at '{}' cannot be written", pointer);
            return std::nullopt;
        }
        return text;
    } catch (const std::exception& exception) {
        error = exception.what();
        return std::nullopt;
    }
}

} // namespace

void Storage::Inject(engine::Injector& injector)
{
    injector.Get(m_store);
}

// A value of another kind counts as stored: read as a record it fails and is kept aside, where
// counting it as absent would have it silently replaced by defaults.
engine::Observable<bool> Storage::HasProperty(std::string_view propertyName)
{
    if (!m_store) return Answer(false);
    bool emptyText = false;
    const auto kind = m_store->ReadString(propertyName, [&emptyText](std::string_view text) { emptyText = text.empty(); });
    return Answer(kind != engine::IKeyValueStore::ValueKind::Missing && !emptyText);
}

engine::Observable<bool> Storage::Load(IPersistence& loadingObject, std::string_view keyName)
{
    return Answer(Read(loadingObject, keyName));
}

bool Storage::Save(IPersistence& savingObject, std::string_view keyName)
{
    if (!m_store) return false;
    std::string error;
    const std::optional<std::string> text = WriteRecord(savingObject.Persistence(), error);
    if (!text) {
        engine::Log::Error("Error on save {0} by key '{1}': {2}", engine::FullTypeNameOf(savingObject), engine::PrintableText(keyName), error);
        return false;
    }
    return m_store->SetString(keyName, *text);
}

bool Storage::Read(IPersistence& owner, std::string_view key)
{
    if (!m_store) return false;
    std::string error;
    std::size_t repairs = 0;
    std::shared_ptr<Record> record;
    // Read from the stored text in place; the store is used again only once it is done.
    const auto kind = m_store->ReadString(key, [&](std::string_view text) { record = ReadRecord(text, owner.Persistence(), repairs, error); });
    if (kind != engine::IKeyValueStore::ValueKind::String) error = NotText(kind);
    if (!record) {
        engine::Log::Error("Error on load {0} by key '{1}': {2}\r\n{3}", engine::FullTypeNameOf(owner), engine::PrintableText(key), error, KeepAside(key));
        return false;
    }
    if (repairs > 0)
        engine::Log::Warning("{} values stored under '{}' could not be read as they were, and were left out or brought into range. {}",
            repairs, engine::PrintableText(key), KeepAside(key));
    owner.SetPersistence(std::move(record));
    return true;
}

std::string Storage::KeepAside(std::string_view key)
{
    const std::optional<std::string> stored = m_store->GetAsText(key);
    if (!stored || stored->empty()) return "Nothing is stored under that key.";
    if (const auto backupKey = RecordBackup::Keep(*m_store, key, *stored))
        return fmt::format("The stored text is kept under '{}'.", engine::PrintableText(*backupKey));
    return "The stored text could not be kept aside.";
}

} // namespace Orvex::Storage
