/*
 * Escapes outside text for display, walking it byte by byte. PrintableText and QuotedText share
 * Escape and differ in the quotes. Plain ASCII is copied, PrintableSequence decides whether other
 * bytes form a character that may be copied whole, and the rest become hex escapes.
 */
#include "engine/serialization/PrintableText.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence at the start of `text` that encodes a printable
// character (C1 controls excluded: some terminals obey them); 0 when there is none.
std::size_t PrintableSequence(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    // Needs non-empty text, which the loop in Escape guarantees.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned int codePoint = 0;
    // 0xC0 and 0xC1 could only start overlong forms, so two-byte leads begin at 0xC2. For the
    // bytes C3 A9, 3 shifted by six bits plus 0x29 gives 0xE9, and the length is 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (byte(at) & 0x3Fu);
    }
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF || codePoint < 0xA0) return 0;
    return length;
}

// `limit` counts bytes of the input; escapes can make the output longer.
std::string Escape(std::string_view text, std::size_t limit, bool quoted)
{
    std::string out;
    if (quoted) out += '"';
    std::size_t at = 0;
    while (at < text.size() && at < limit) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        // Escaping the backslash itself keeps a literal \n in the text distinct from an escaped
        // line break.
        if (c == '\\' || (quoted && c == '"')) {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else if (const std::size_t length = PrintableSequence(text.substr(at)); length > 0) {
            // Copied whole even across the limit, so a character is not split: with limit 200, a
            // four-byte one starting at 199 ends at 203.
            out.append(text.substr(at, length));
            at += length;
            continue;
        } else {
            // Escapes a single byte, and the next one is examined afresh: C2 85, a C1 control,
            // becomes \xc2\x85.
            out += fmt::format("\\x{:02x}", byte);
        }
        ++at;
    }
    if (quoted) out += '"';
    if (at < text.size()) out += fmt::format("... ({} bytes in all)", text.size());
    return out;
}

} // namespace

std::string PrintableText(std::string_view text, std::size_t limit)
{
    return Escape(text, limit, false);
}

std::string QuotedText(std::string_view text, std::size_t limit)
{
    return Escape(text, limit, true);
}

} // namespace engine
