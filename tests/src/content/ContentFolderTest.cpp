/*
 * Walks the folder returned by ContentFolder::Default and hands what it finds to the real loaders:
 * catalogue entries and resources to AssetStore, translation tables to Localization, animator
 * graphs to AnimatorControllers. The expected names come from the disk or from the catalogue
 * itself, so a new file is covered without editing a test. A LogCapture in the loading tests turns
 * logged errors into failures. The last test goes the other way and checks each file on disk
 * against the catalogue and the folders that are loaded by name.
 */
#include "GameTypes.h"

#include "engine/animation/AnimatorControllers.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentFolder.h"
#include "engine/core/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using engine::Log::Level;

// Guards the real content folder as it grows: everything in it loads, and nothing is in it
// that no one can load.
namespace {

class ContentFolderTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the game's types are registered before any
    // content is read.
    static void SetUpTestSuite() { Pinfray::RegisterGameTypes(); }
};

const std::filesystem::path Root = ContentFolder::Default();
const std::filesystem::path Resources = Root / AssetStore::ResourcesFolder;
const std::filesystem::path Translations = Root / "localization";
const std::filesystem::path Animators = Root / AnimatorControllers::Folder;
// Files the command line reads (remote-config and ad scenarios), not the game.
const std::filesystem::path Scenarios = Root / "scenarios";

// Works on the path text alone, without touching the disk, and uses forward slashes on every
// platform, so the result can be compared with the file names in the catalogue.
std::string Relative(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    return file.lexically_relative(folder).generic_string();
}

bool IsUnder(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    // A path outside the folder starts with "..": "scenarios/a.json" seen from "localization" is
    // "../scenarios/a.json". An empty result means that no relative path exists, and it must be
    // ruled out before begin() is dereferenced.
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder, error))
        if (item.is_regular_file()) files.push_back(item.path());
    return files;
}

TEST_F(ContentFolderTest, EveryCatalogueAssetLoads)
{
    Engine engine;
    LogCapture log;
    AssetStore store(Root);
    std::vector<AssetHandle<Asset>> handles;
    for (const AssetEntry& entry : store.Catalogue().Entries()) handles.push_back(store.Load(entry.id));
    // The handles are read only after this frame, in which the requested loads are expected to
    // finish.
    engine.Step();

    // Handles were added in entry order, so index i names the same asset in both lists.
    for (std::size_t i = 0; i < handles.size(); ++i)
        EXPECT_EQ(handles[i].Status(), AssetStatus::Succeeded) << store.Catalogue().Entries()[i].file << ": " << handles[i].Error();
    EXPECT_TRUE(log.Messages(Level::Error).empty());
    EXPECT_TRUE(log.Messages(Level::Warning).empty());
}

TEST_F(ContentFolderTest, EveryResourceLoads)
{
    Engine engine;
    LogCapture log;
    AssetStore store(Root);
    for (const std::filesystem::path& file : FilesUnder(Resources)) {
        // Must stop the test here, because the next lines cut five characters, the length of
        // ".json", off the name: "a/b.json" is requested as "a/b".
        ASSERT_EQ(file.extension(), ".json") << file;
        const std::string name = Relative(file, Resources);
        EXPECT_TRUE(store.LoadResource(name.substr(0, name.size() - 5))) << name;
    }
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(ContentFolderTest, EveryTranslationTableLoadsAndEnglishHasTheFrameworkKeys)
{
    LogCapture log;
    MemoryKeyValueStore settings;
    Localization localization(settings, Translations, "en");
    for (const std::filesystem::path& file : FilesUnder(Translations)) {
        // SetLanguage gets only the stem, so a table in a subfolder could not be told apart by its
        // name.
        ASSERT_EQ(file.parent_path(), Translations) << file;
        ASSERT_EQ(file.extension(), ".json") << file;
        EXPECT_TRUE(localization.SetLanguage(file.stem().string()));
    }
    // The loop ends on whichever table the directory listing gave last, so English is selected
    // again before its text is checked.
    ASSERT_TRUE(localization.SetLanguage("en"));
    EXPECT_EQ(localization.Translate("error_try_again_notification"), "Error, try again");
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(ContentFolderTest, EveryAnimatorGraphLoads)
{
    LogCapture log;
    AnimatorControllers controllers(Animators);
    for (const std::filesystem::path& file : FilesUnder(Animators)) {
        ASSERT_EQ(file.extension(), ".json") << file;
        EXPECT_TRUE(controllers.Get(file.stem().string())) << file;
    }
    EXPECT_TRUE(log.Messages(Level::Error).empty());
}

TEST_F(ContentFolderTest, EveryOtherFileIsInTheCatalogue)
{
    AssetCatalogue catalogue;
    // Without a loaded catalogue the set would stay empty and each catalogued file would be
    // reported as unlisted.
    ASSERT_TRUE(catalogue.Load(Root));
    std::set<std::string> listed;
    for (const AssetEntry& entry : catalogue.Entries()) listed.insert(entry.file);

    for (const std::filesystem::path& file : FilesUnder(Root)) {
        const std::string relative = Relative(file, Root);
        const bool loadedByName = relative == AssetCatalogue::FileName || IsUnder(file, Resources) ||
            IsUnder(file, Translations) || IsUnder(file, Animators) || IsUnder(file, Scenarios);
        EXPECT_TRUE(loadedByName || listed.contains(relative)) << relative << " is not listed in " << AssetCatalogue::FileName;
    }
}

} // namespace
