#include "PlayCommand.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/ui/Device.h"
#include "tests/engine/storage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

using engine::testing::ScratchDirectory;

// Engine work that only changes cost must leave what the player sees and what is stored
// exactly as it was. Set PINFRAY_UPDATE_GOLDEN=1 to write the files again after a deliberate change.
const std::filesystem::path GoldenFolder = std::filesystem::path(__FILE__).parent_path() / "golden";

// A profile from an earlier run, with values whose digits are easy to get wrong.
constexpr const char* SeededProfile = R"({
  "CurrentTimeBonus": {"AddPercentes": 0.1, "EndTime": 0},
  "CurrentLevelNumber": 1,
  "CurrentLevelIndex": {"Value": 0, "HasValue": true},
  "AttemptsLevel": 2,
  "AttemptsCount": 7,
  "PlayTime": 1234.5678,
  "SoundEnabled": false,
  "Items": [
    {"$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CoinsCurrency, Pinfray", "Id": "Coins",
     "ReactiveValue": {"Value": 1e-7, "HasValue": true}, "Value": 98765.4321},
    {"$type": "Modules.Core.Modules.Scripts.Model.Item.Currency.CrystalsCurrency, Pinfray", "Id": "Crystals",
     "ReactiveValue": {"Value": 0.3, "HasValue": true}, "Value": 0.3}
  ],
  "FailsCount": 5
})";

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectGolden(const std::string& name, const std::string& actual)
{
    const std::filesystem::path file = GoldenFolder / name;
    if (std::getenv("PINFRAY_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(GoldenFolder);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << actual;
    }
    EXPECT_EQ(actual, ReadFile(file)) << "differs from " << file;
}

// The transcript without what changes from machine to machine: the data folder and the wall time.
std::string Steady(const std::string& transcript, const std::filesystem::path& dataDir)
{
    std::string text = transcript;
    for (auto at = text.find(dataDir.string()); at != std::string::npos; at = text.find(dataDir.string()))
        text.replace(at, dataDir.string().size(), "<data>");
    return std::regex_replace(text, std::regex(R"(wall time: [0-9.]+ ms)"), "wall time: <wall> ms");
}

// The stored records, with the launch dates the analytics keep (taken from the wall clock) masked.
std::string StoredRecords(const std::filesystem::path& file)
{
    const auto store = engine::SqliteKeyValueStore::Open(file);
    std::string dump;
    for (const std::string& key : store->Keys()) dump += "== " + key + "\n" + store->GetAsText(key).value_or("") + "\n";
    return std::regex_replace(dump, std::regex(R"("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:.]+[^"]*")"), "\"<wall date>\"");
}

class GoldenPlayTest : public ::testing::Test {
protected:
    ~GoldenPlayTest() override { engine::Device::Reset(); }

    std::string Play(std::uint32_t seed)
    {
        app::PlayOptions options;
        options.dataDir = directory.Path();
        options.seed = seed;
        // The boot, up to the first fight.
        options.levels = 0;
        std::ostringstream out;
        const int exitCode = app::Play(options, out);
        engine::Device::Reset();
        return Steady(out.str(), directory.Path()) + "exit code " + std::to_string(exitCode) + "\n";
    }

    ScratchDirectory directory;
    engine::LogCapture log;
};

TEST_F(GoldenPlayTest, APlayOverASavedProfileShowsAndStoresExactlyWhatItDidBefore)
{
    const auto storeFile = directory / engine::DataDirectory::StoreFileName;
    engine::SqliteKeyValueStore::Open(storeFile)->SetString("Modules.Core.Modules.Scripts.Model.User.User", SeededProfile);

    ExpectGolden("boot-transcript.txt", Play(7));
    ExpectGolden("stored-records.txt", StoredRecords(storeFile));
    // A second run reads back what the first one stored.
    ExpectGolden("second-boot-transcript.txt", Play(8));
    ExpectGolden("stored-records-after-second-run.txt", StoredRecords(storeFile));
}

} // namespace
