#pragma once

#include <cstdint>

namespace Orvex::Storage {

// Counts the values that a record's codecs left out while reading (an item of an unknown type,
// say) rather than failing the whole record, so the storage can tell a partial read from a full one.
// Everything runs on the main thread.
class SkippedValues {
public:
    SkippedValues();

    // Values left out since this counter was made.
    std::uint64_t Count() const;

    static void Note();

private:
    std::uint64_t m_start;
};

} // namespace Orvex::Storage
