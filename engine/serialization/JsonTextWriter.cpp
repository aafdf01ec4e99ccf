/*
 * Prints a JSON document as indented text in one recursive walk. Write starts a Printer at column
 * 0; Value switches on the stored kind, and containers pass their children through Member, which
 * calls Value again one step deeper. The helpers append to a single output string. Along the way
 * the printer remembers whether some value became a null that would not read back as it was, and
 * Write hands that out beside the text.
 */
#include "engine/serialization/JsonTextWriter.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int IndentStep = 2;
// nlohmann's layout: plain digits while the decimal point is within 15 places, else an exponent.
constexpr int MaxFixedExponent = 15;
// Exclusive bound: 0.0001 has its point at -3 and prints in full, 0.00001 has it at -4 and prints
// as 1e-05.
constexpr int MinFixedExponent = -4;

bool IsPlainAscii(std::string_view text)
{
    // Bytes from 0x80 up are refused whether char is signed (negative, so below 0x20) or unsigned
    // (above 0x7e).
    for (const char c : text)
        if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
    return true;
}

void AppendString(std::string& out, const std::string& text)
{
    if (IsPlainAscii(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Escaped exactly as nlohmann does; broken UTF-8 (player-entered text) is replaced rather
    // than failing the save.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// At least two exponent digits, as in the library's layout: 5 gives +05, -7 gives -07, 100 gives
// +100.
void AppendExponent(std::string& out, int exponent)
{
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

void AppendDouble(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // signbit also catches negative zero, which a comparison with 0 would miss, so it prints as
    // -0.0. From here on the value has no sign, and the digit loop below meets only digits and the
    // point.
    if (std::signbit(value)) {
        out += '-';
        value = -value;
    }
    if (value == 0.0) {
        out += "0.0";
        return;
    }
    // Shortest digits as "d.ddde+XX"; the decimal point goes `point` digits into them.
    char scientific[32];
    // Without a precision, to_chars gives the fewest digits that read back to the same double, 17
    // at most, so both buffers have room. It writes no terminator: the digit loop stops at the
    // 'e', and `end` bounds the exponent.
    const char* end = std::to_chars(scientific, scientific + sizeof(scientific), value, std::chars_format::scientific).ptr;
    char digitBuffer[24];
    int length = 0;
    const char* cursor = scientific;
    for (; *cursor != 'e'; ++cursor)
        if (*cursor != '.') digitBuffer[length++] = *cursor;
    const std::string_view digits(digitBuffer, static_cast<std::size_t>(length));
    int exponent = 0;
    // Starts past the 'e' and its sign because from_chars does not accept a plus; the sign is
    // applied in the next line.
    std::from_chars(cursor + 2, end, exponent);
    // 1234.5 arrives as 1.2345e+03: digits 12345, exponent 3, so point is 4 and the text becomes
    // 1234.5.
    const int point = (cursor[1] == '-' ? -exponent : exponent) + 1;

    // A whole number: 1200 has digits 12 and point 4, so two zeros are added. The trailing .0
    // makes it parse as a float again rather than an integer.
    if (length <= point && point <= MaxFixedExponent) {
        out += digits;
        out.append(static_cast<std::size_t>(point - length), '0');
        out += ".0";
    } else if (0 < point && point <= MaxFixedExponent) {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    } else if (MinFixedExponent < point && point <= 0) {
        out += "0.";
        // 0.05 has the digit 5 and point -1, so one zero goes between the decimal point and the
        // digit.
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else {
        out += digits[0];
        if (length > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        // Undoes the + 1 in `point`, since one digit stands before the decimal point here: 1.5e+20
        // has point 21.
        AppendExponent(out, point - 1);
    }
}

template <class Integer>
void AppendInteger(std::string& out, Integer value)
{
    // The longest 64-bit integers, signed or unsigned, take 20 characters.
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

void AppendIndent(std::string& out, int indent)
{
    out.append(static_cast<std::size_t>(indent), ' ');
}

// Prints a whole document in one walk, noting on the way any value the text cannot hold as it is.
class Printer {
public:
    // `indent` is the column of the line the value starts on: children go one step deeper and the
    // closing bracket returns to it. The caller has already written the indentation and key for
    // the first line.
    void Value(const Json& value, int indent)
    {
        switch (value.type()) {
        case Json::value_t::object: {
            if (value.empty()) {
                m_out += "{}";
                return;
            }
            m_out += "{\n";
            bool first = true;
            for (auto member = value.begin(); member != value.end(); ++member) {
                if (!first) m_out += ",\n";
                first = false;
                AppendIndent(m_out, indent + IndentStep);
                AppendString(m_out, member.key());
                m_out += ": ";
                Member(member.value(), indent + IndentStep);
            }
            m_out += '\n';
            AppendIndent(m_out, indent);
            m_out += '}';
            return;
        }
        case Json::value_t::array: {
            if (value.empty()) {
                m_out += "[]";
                return;
            }
            m_out += "[\n";
            bool first = true;
            for (const Json& element : value) {
                if (!first) m_out += ",\n";
                first = false;
                AppendIndent(m_out, indent + IndentStep);
                Member(element, indent + IndentStep);
            }
            m_out += '\n';
            AppendIndent(m_out, indent);
            m_out += ']';
            return;
        }
        case Json::value_t::string: AppendString(m_out, value.get_ref<const std::string&>()); return;
        case Json::value_t::number_integer: AppendInteger(m_out, value.get<std::int64_t>()); return;
        // Kept apart from the signed case because values above the int64 maximum would come out
        // negative there.
        case Json::value_t::number_unsigned: AppendInteger(m_out, value.get<std::uint64_t>()); return;
        case Json::value_t::number_float: {
            const double number = value.get<double>();
            // Noted here because AppendDouble prints such a number as null and reports nothing
            // back.
            if (!std::isfinite(number)) m_unwritable = true;
            AppendDouble(m_out, number);
            return;
        }
        case Json::value_t::boolean: m_out += value.get<bool>() ? "true" : "false"; return;
        case Json::value_t::null: m_out += "null"; return;
        default: m_out += value.dump(-1, ' ', false, Json::error_handler_t::replace); return;
        }
    }

    // Moves the text out, so it is called once, after the walk.
    std::string Take() { return std::move(m_out); }
    bool HoldsUnwritable() const { return m_unwritable; }

private:
    // A member or element: null there cannot have been meant, as records leave null members out.
    void Member(const Json& value, int indent)
    {
        // The null is still printed; the flag leaves the decision to the caller.
        if (value.is_null()) m_unwritable = true;
        Value(value, indent);
    }

    std::string m_out;
    bool m_unwritable = false;
};

} // namespace

std::string JsonTextWriter::Write(const nlohmann::ordered_json& json)
{
    bool holdsUnwritable = false;
    return Write(json, holdsUnwritable);
}

std::string JsonTextWriter::Write(const nlohmann::ordered_json& json, bool& holdsUnwritable)
{
    Printer printer;
    // The root goes straight to Value, not through Member, so a document that is itself null is
    // not flagged.
    printer.Value(json, 0);
    holdsUnwritable = printer.HoldsUnwritable();
    return printer.Take();
}

} // namespace engine
