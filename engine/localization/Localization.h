#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class IKeyValueStore;

// Translations by key, one table per language and source folder: <folder>/<language>.json, a
// flat object of key to text. The first folder lists the languages; a key is looked up in the
// folders in the order they were added. Languages are codes ("en", "ru"); the player's choice
// is kept in the store.
class Localization {
public:
    static constexpr std::string_view LanguageKey = "Localization.Language";
    static constexpr std::string_view FallbackLanguage = "en";

    // The language is the stored choice when it has a table, else the device language when it
    // has one, else English.
    Localization(IKeyValueStore& store, std::filesystem::path folder, std::string_view deviceLanguage);

    const std::string& Language() const { return m_language; }
    // Every language with a table, in name order.
    const std::vector<std::string>& Languages() const { return m_languages; }
    bool HasLanguage(std::string_view language) const;
    // Remembered for later runs; false (after logging) for a language without a table.
    bool SetLanguage(std::string_view language);

    const std::vector<std::filesystem::path>& Sources() const { return m_sources; }
    // Takes effect at the next Reload.
    void AddSource(std::filesystem::path folder);
    // Reads every source's tables again.
    void Reload();

    // The current language's text, else the English one; nullopt when neither has the key.
    std::optional<std::string> Translate(std::string_view key) const;

    // From $LC_ALL, $LC_MESSAGES or $LANG ("ru_RU.UTF-8" gives "ru"); English when none says.
    static std::string DeviceLanguage();

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    Table LoadTable(std::string_view language) const;
    void Use(std::string language);

    IKeyValueStore& m_store;
    std::vector<std::filesystem::path> m_sources;
    std::vector<std::string> m_languages;
    std::string m_language;
    Table m_table;
    Table m_fallback;
};

} // namespace engine
