/*
 * Checks how a content folder's catalogue.json becomes a list of assets that can be looked up by
 * id, address or label. Test content writes the catalogue, a test may then edit or delete the
 * file, and a fresh load shows what was accepted. Two kinds of failure are kept apart: a bad entry
 * is dropped with a logged error while the load still succeeds, but a file that can't be read or
 * parsed makes the load itself return false.
 */
#include "engine/assets/AssetCatalogue.h"
#include "engine/log/LogCapture.h"
#include "tests/engine/assets/TestContent.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using engine::Log::Level;

namespace {

TEST(AssetCatalogueTest, FindsAssetsByIdAddressAndLabel)
{
    TestContent content;
    content.Add({1, "Panels/Main", {"Preload", "Panels"}, "a.json", "template"}, "{}")
        .Add({2, "", {"Preload"}, "b.json", "config"}, "{}")
        .Add({3, "Clips/Hit", {}, "c.json", "audio"}, "{}");
    AssetCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load(content.Root()));

    ASSERT_EQ(catalogue.Entries().size(), 3u);
    EXPECT_EQ(catalogue.FindById(AssetId(1))->address, "Panels/Main");
    EXPECT_EQ(catalogue.FindByAddress("Clips/Hit")->kind, AssetKind::Audio);
    // Find takes either form of key, and both lead to the same entry object, not to equal copies.
    EXPECT_EQ(catalogue.Find("Panels/Main"), catalogue.Find(AssetId(1)));
    EXPECT_EQ(catalogue.Find("Nope"), nullptr);
    EXPECT_EQ(catalogue.FindByAddress(""), nullptr);
    const auto preload = catalogue.WithLabel("Preload");
    ASSERT_EQ(preload.size(), 2u);
    // Labelled assets come back in the order in which they were added.
    EXPECT_EQ(preload[0]->id, AssetId(1));
    EXPECT_EQ(preload[1]->id, AssetId(2));
}

// One good entry is already at index 0, so the seven pushed here sit at 1 to 7, and the pointers
// in the messages follow those indices. Six are bad in a different way each; the last is good.
TEST(AssetCatalogueTest, BadEntriesAreLeftOutWithTheirPointer)
{
    TestContent content;
    content.Add({1, "Taken", {}, "good.json", "sprite"}, "{}");
    nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(ReadFile(content.Root() / "catalogue.json"));
    // Must be a reference: pushing to a copy would leave the dumped catalogue unchanged.
    auto& assets = catalogue["assets"];
    const auto entry = [](std::string id, std::string file, std::string kind, std::string address = "") {
        return nlohmann::ordered_json{{"id", id}, {"address", address}, {"file", file}, {"kind", kind}};
    };
    assets.push_back(entry("ABCDEF00000000000000000000000000", "x.json", "sprite"));
    // Repeats the id of the good entry at index 0. The first holder keeps the id and the later
    // entry is the one reported.
    assets.push_back(entry(AssetId(1), "x.json", "sprite"));
    assets.push_back(entry(AssetId(2), "x.json", "sprite", "Taken"));
    assets.push_back(entry(AssetId(3), "x.json", "picture"));
    assets.push_back(entry(AssetId(4), "../outside.json", "sprite"));
    assets.push_back(nlohmann::ordered_json{{"id", AssetId(5)}, {"kind", "text"}});
    // No file of this name is written here, and the entry is still accepted: loading the catalogue
    // doesn't check that the asset files exist.
    assets.push_back(entry(AssetId(6), "fine.json", "text"));
    WriteFile(content.Root() / "catalogue.json", catalogue.dump());

    LogCapture log;
    AssetCatalogue loaded;
    ASSERT_TRUE(loaded.Load(content.Root()));
    // Index 0 and index 7 remain.
    EXPECT_EQ(loaded.Entries().size(), 2u);
    EXPECT_TRUE(loaded.FindById(AssetId(6)));
    for (const char* expected : {
             "JSON value at '/assets/1/id': 'ABCDEF00000000000000000000000000' is not 32 lowercase hexadecimal digits",
             "JSON value at '/assets/2/id': id '00000000000000000000000000000001' is listed twice",
             "JSON value at '/assets/3/address': address 'Taken' is listed twice",
             "JSON value at '/assets/4/kind': unknown kind 'picture'",
             "JSON value at '/assets/5/file': '../outside.json' is not a path inside the content folder",
             "JSON value at '/assets/6': member \"file\" is missing",
         })
        EXPECT_TRUE(log.Contains(Level::Error, expected)) << expected;
    // One error for each bad entry, so a dropped entry doesn't set off further messages.
    EXPECT_EQ(log.Messages(Level::Error).size(), 6u);
}

TEST(AssetCatalogueTest, AMissingOrMalformedCatalogueIsAnError)
{
    TestContent content;
    LogCapture log;
    AssetCatalogue catalogue;

    // Cut off inside the array, so parsing fails before any entry can be looked at.
    WriteFile(content.Root() / "catalogue.json", R"({"assets": [)");
    EXPECT_FALSE(catalogue.Load(content.Root()));
    EXPECT_TRUE(log.Contains(Level::Error, "Asset catalogue not loaded: malformed JSON"));

    std::filesystem::remove(content.Root() / "catalogue.json");
    EXPECT_FALSE(catalogue.Load(content.Root()));
    EXPECT_TRUE(log.Contains(Level::Error, "Asset catalogue not loaded: cannot read"));
    // The same object went through both failed loads and holds no entries afterwards.
    EXPECT_TRUE(catalogue.Entries().empty());
}

} // namespace
