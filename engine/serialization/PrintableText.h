#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Outside text (a stored value, a key, a remote value) made fit for a log line or a listing:
// control bytes, backslashes and broken UTF-8 are escaped, so it stays on one line and cannot
// drive the terminal, and text past `limit` bytes is cut, with its full length given.
std::string PrintableText(std::string_view text, std::size_t limit = 200);

// The same in double quotes, with the quote character escaped too.
std::string QuotedText(std::string_view text, std::size_t limit = 200);

} // namespace engine
