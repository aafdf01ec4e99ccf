// Any bytes where the store file should be: opening, reading and writing must never crash or
// leak, whatever the file holds (a table of another shape may still refuse a write).
#include "engine/log/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// One folder for the whole run, emptied before each input. libFuzzer may end the process
// without running destructors, so fuzz/run gives it a temporary TMPDIR that it removes.
struct ScratchDirectory {
    ScratchDirectory()
        : path(std::filesystem::temp_directory_path() / ("pinfray-fuzz-store-" + std::to_string(getpid())))
    {
        engine::Log::SetLevel(engine::Log::Level::Off);
        std::filesystem::create_directories(path);
    }
    void Empty() const
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path, error)) std::filesystem::remove_all(entry.path(), error);
    }

    std::filesystem::path path;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchDirectory directory;
    directory.Empty();
    const auto file = directory.path / "prefs.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    auto store = engine::SqliteKeyValueStore::Open(file, std::chrono::milliseconds(0));
    if (!store) return 0;
    for (const std::string& key : store->Keys()) {
        store->KindOf(key);
        store->GetAsText(key);
        store->GetInt(key);
        store->GetString(key);
    }
    store->SetString("probe", "written");
    store->SetInt("count", 1);
    store->DeleteAll();
    store->Save();
    return 0;
}
