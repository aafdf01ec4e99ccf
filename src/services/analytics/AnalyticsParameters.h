#pragma once

#include "services/analytics/AnalyticsValue.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvex::Core::Analytics {

// The named values of an event, in the order they were added: the order every service and
// log line sees them in.
class AnalyticsParameters {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // Appends even a key that is already there; the analytics hub refuses such an event.
    void Add(std::string key, AnalyticsValue value);
    // Replaces the key's value, or appends the key: how default-parameter fillers write.
    void Set(std::string_view key, AnalyticsValue value);

    const AnalyticsValue* Find(std::string_view key) const;
    // The first key that comes a second time, or nullptr.
    const std::string* FindRepeatedKey() const;

    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }
    std::size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }

    bool operator==(const AnalyticsParameters&) const = default;

private:
    std::vector<Entry> m_entries;
};

} // namespace Orvex::Core::Analytics
