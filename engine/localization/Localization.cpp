/*
 * Loads key-to-text tables from JSON files and answers lookups from the current language first,
 * then from English. The constructor lists the languages before it loads anything, because
 * LoadTable and the choice of language both depend on that list. SetLanguage swaps the current
 * table and stores the choice, while Reload rebuilds the tables from all sources. A file or entry
 * that cannot be used is logged and left out, and the rest still loads.
 */
#include "engine/localization/Localization.h"

#include "engine/assets/ContentFile.h"
#include "engine/log/Log.h"
#include "engine/storage/IKeyValueStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

namespace engine {

Localization::Localization(IKeyValueStore& store, std::filesystem::path folder, std::string_view deviceLanguage)
    : m_store(store)
    , m_sources{std::move(folder)}
{
    // With an error_code, a folder that cannot be opened gives an empty listing instead of an
    // exception; no language is then known, and Translate finds nothing.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(m_sources.front(), error))
        if (file.is_regular_file() && file.path().extension() == ".json") m_languages.push_back(file.path().stem().string());
    if (error) Log::Error("Localisation folder {} cannot be read: {}", m_sources.front().string(), error.message());
    std::sort(m_languages.begin(), m_languages.end());

    m_fallback = LoadTable(FallbackLanguage);
    const std::string stored = m_store.GetString(LanguageKey);
    if (!stored.empty() && !HasLanguage(stored)) Log::Warning("Stored language '{}' has no translations; it is not used", stored);
    // Use, unlike SetLanguage, does not write to the store, so a language taken from the device is
    // not saved as the player's choice.
    if (HasLanguage(stored)) Use(stored);
    else Use(HasLanguage(deviceLanguage) ? std::string(deviceLanguage) : std::string(FallbackLanguage));
}

bool Localization::HasLanguage(std::string_view language) const
{
    return std::find(m_languages.begin(), m_languages.end(), language) != m_languages.end();
}

bool Localization::SetLanguage(std::string_view language)
{
    if (!HasLanguage(language)) {
        Log::Error("Language '{}' has no translations", language);
        return false;
    }
    // Choosing the current language again skips the load but still stores it, which turns a
    // language taken from the device into a remembered choice.
    if (language != m_language) Use(std::string(language));
    return m_store.SetString(LanguageKey, language);
}

void Localization::AddSource(std::filesystem::path folder)
{
    m_sources.push_back(std::move(folder));
}

void Localization::Reload()
{
    // The list of languages stays as the constructor built it, so a file for a new language is not
    // picked up here.
    m_fallback = LoadTable(FallbackLanguage);
    Use(m_language);
}

std::optional<std::string> Localization::Translate(std::string_view key) const
{
    if (const auto found = m_table.find(key); found != m_table.end()) return found->second;
    if (const auto found = m_fallback.find(key); found != m_fallback.end()) return found->second;
    return std::nullopt;
}

void Localization::Use(std::string language)
{
    // English lives only in m_fallback: m_table stays empty and lookups fall through to it, so the
    // same files are not loaded twice.
    m_table = language == FallbackLanguage ? Table{} : LoadTable(language);
    m_language = std::move(language);
}

Localization::Table Localization::LoadTable(std::string_view language) const
{
    Table table;
    if (!HasLanguage(language)) return table;
    for (const auto& source : m_sources) {
        const std::filesystem::path file = source / (std::string(language) + ".json");
        // A later source need not translate every language.
        if (&source != &m_sources.front() && !std::filesystem::exists(file)) continue;
        nlohmann::ordered_json json;
        std::string error;
        if (!ContentFile::ReadJson(file, json, error)) {
            Log::Error("Translations not loaded: {}", error);
            continue;
        }
        if (!json.is_object()) {
            Log::Error("Translations not loaded: {} is not an object of key to text", file.string());
            continue;
        }
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            // A bad entry costs only its own key; an earlier source's text wins.
            if (entry.value().is_string()) table.emplace(entry.key(), entry.value().get<std::string>());
            else Log::Error("Translation left out: {} at '/{}' is not a text", file.string(), entry.key());
        }
    }
    return table;
}

std::string Localization::DeviceLanguage()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        const std::string_view setting(value);
        // "C" and "POSIX" name no language.
        if (setting == "C" || setting == "POSIX" || setting.starts_with("C.")) continue;
        // Cuts at the first separator: "pt_BR.UTF-8" gives "pt" and "de@euro" gives "de". Without
        // a separator the search returns npos and the whole value is kept.
        return std::string(setting.substr(0, setting.find_first_of("_.@")));
    }
    return std::string(FallbackLanguage);
}

} // namespace engine
