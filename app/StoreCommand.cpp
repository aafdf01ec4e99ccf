/*
 * Lists, reads and writes single entries of the store on disk, independently of the game. The
 * three commands open it through OpenStore and return 1 on failure and 0 on success. Results go to
 * out and messages to err, so the output can be piped. Keys are escaped for display, but a value
 * is printed raw.
 */
#include "StoreCommand.h"

#include "engine/serialization/PrintableText.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <iterator>
#include <memory>

namespace app {
namespace {

using Kind = engine::IKeyValueStore::ValueKind;

std::unique_ptr<engine::SqliteKeyValueStore> OpenStore(const StoreOptions& options, std::ostream& err)
{
    // An unresolved directory and a failed open both leave store null, so they share one message
    // and the callers need a single check.
    const auto directory = engine::DataDirectory::Resolve(options.dataDir);
    std::unique_ptr<engine::SqliteKeyValueStore> store;
    if (directory) store = engine::SqliteKeyValueStore::Open(*directory / engine::DataDirectory::StoreFileName, options.lockWait);
    if (!store) err << "pinfray: the store of saved progress could not be opened\n";
    return store;
}

const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Int: return "int";
    case Kind::String: return "string";
    default: return "other";
    }
}

} // namespace

int StoreList(const StoreOptions& options, std::ostream& out, std::ostream& err)
{
    const auto store = OpenStore(options, err);
    if (!store) return 1;
    for (const std::string& key : store->Keys()) {
        const Kind kind = store->KindOf(key);
        out << engine::PrintableText(key, key.size()) << '\t' << KindName(kind) << '\t';
        // An int 250 is listed as 250, while the text "250" is listed as 3, its length. A value
        // that yields no text counts as 0 bytes.
        if (kind == Kind::Int) out << store->GetInt(key) << '\n';
        else out << store->GetAsText(key).value_or("").size() << '\n';
    }
    return 0;
}

int StoreGet(const StoreOptions& options, std::ostream& out, std::ostream& err)
{
    const auto store = OpenStore(options, err);
    if (!store) return 1;
    const std::optional<std::string> value = store->GetAsText(options.key);
    // A missing key differs from an empty text, which prints nothing and returns 0.
    if (!value) {
        err << "pinfray: nothing is stored under " << engine::QuotedText(options.key) << "\n";
        return 1;
    }
    // No newline is added, so the output can be piped back through `set KEY -` unchanged.
    out << *value;
    return 0;
}

int StoreSet(const StoreOptions& options, std::istream& in, std::ostream& err)
{
    const auto store = OpenStore(options, err);
    if (!store) return 1;
    const std::string key = engine::QuotedText(options.key);
    // Checked before standard input is read, so a read-only store is refused without waiting for
    // the text.
    if (store->IsReadOnly()) {
        err << "pinfray: the store is read-only, so " << key << " was not written\n";
        return 1;
    }
    // The stream-buffer iterator keeps whitespace and newlines, which formatted reading would
    // skip.
    const std::string text = options.text == "-" ? std::string(std::istreambuf_iterator<char>(in), {}) : options.text;
    if (!store->SetString(options.key, text)) {
        err << "pinfray: " << key << " could not be written\n";
        return 1;
    }
    // The value is committed; only its copy into the main file is left to a later run.
    if (!store->Save()) err << "pinfray: warning: " << key << " was written, but the store could not be flushed to disk yet\n";
    return 0;
}

} // namespace app
