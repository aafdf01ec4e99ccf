/*
 * Keeps an event's parameters as a flat list searched from the front. Add does no lookup, so one
 * key can end up in two entries; Set and Find both work on the first match, and FindRepeatedKey
 * exposes such a list.
 */
#include "services/analytics/AnalyticsParameters.h"

#include <algorithm>

namespace Orvex::Core::Analytics {

AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries)
    : m_entries(entries)
{
}

void AnalyticsParameters::Add(std::string key, AnalyticsValue value)
{
    m_entries.emplace_back(std::move(key), std::move(value));
}

void AnalyticsParameters::Set(std::string_view key, AnalyticsValue value)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [key](const Entry& entry) { return entry.first == key; });
    if (found != m_entries.end()) {
        found->second = std::move(value);
        return;
    }
    m_entries.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into m_entries, so a later Add or Set that appends can leave it dangling.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const
{
    for (const Entry& entry : m_entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

// For keys a, b, b, a the result is the b at index 2.
const std::string* AnalyticsParameters::FindRepeatedKey() const
{
    // Events carry a handful of parameters: pairwise is cheaper than building a set.
    for (std::size_t later = 1; later < m_entries.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier)
            if (m_entries[earlier].first == m_entries[later].first) return &m_entries[later].first;
    return nullptr;
}

} // namespace Orvex::Core::Analytics
