/*
 * Turns remote text into a 32-bit float without consulting the device's locale. One reader takes
 * leading marks, digits, an exponent and trailing marks in that order; each step advances the
 * shared position and stops at what it does not recognise. Digits are collected without point or
 * commas, while a power of ten keeps their scale. A number is built only once the whole text has
 * been used up.
 */
#include "framework/remoteconfig/attributes/RemoteFloatField.h"

#include "framework/remoteconfig/attributes/RemoteText.h"

#include "engine/serialization/FloatNarrowing.h"
#include "engine/serialization/JsonCodec.h"

#include <charconv>
#include <string>

namespace Orvex::Core::RemoteConfigs::Attributes {
namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4"; // U+00A4, the culture-independent currency sign
// Far enough past the float range that no digit string can bring the value back into it.
constexpr int ExponentLimit = 100'000;
constexpr int LargestFloatExponent = 39;
// Values under about 7e-46, half the smallest subnormal float, round to zero, so lower powers of
// ten need no conversion.
constexpr int SmallestFloatExponent = -46;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the text once, in the order the invariant number format allows its parts.
class InvariantNumberReader {
public:
    explicit InvariantNumberReader(std::string_view text)
        : m_text(text)
    {
    }

    // Good for one call only, as the position, digits and flags are never reset.
    bool Read(float& value)
    {
        ReadLeading();
        if (!ReadDigits()) return false;
        ReadExponent();
        ReadTrailing();
        // An unclosed parenthesis or any leftover character fails the whole text, so "(5" and "5x"
        // are both refused.
        if (m_parenthesis || m_at != m_text.size()) return false;
        return ToFloat(value);
    }

private:
    char Current() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
    bool AtCurrencySign() const { return !m_currency && m_text.substr(m_at).starts_with(CurrencySign); }

    void ReadLeading()
    {
        while (m_at < m_text.size()) {
            const char c = Current();
            // A blank may not follow a sign, unless a currency sign came in between.
            if (RemoteText::IsWhite(c) && !(m_sign && !m_currency)) {
                ++m_at;
            } else if (!m_sign && (c == '+' || c == '-')) {
                TakeSign(c == '-');
            } else if (!m_sign && c == '(') {
                // The parenthesis uses up the one sign allowed, so "(-5)" fails.
                TakeSign(true);
                m_parenthesis = true;
            } else if (AtCurrencySign()) {
                TakeCurrency();
            } else {
                return;
            }
        }
    }

    bool ReadDigits()
    {
        bool decimalPoint = false;
        while (m_at < m_text.size()) {
            const char c = Current();
            if (IsDigit(c)) {
                m_digits += c;
                // Each digit after the point lowers the scale by one: "12.5" gives the digits 125
                // and the exponent -1.
                if (decimalPoint) --m_exponent;
            } else if (c == '.' && !decimalPoint) {
                decimalPoint = true;
            } else if (c != ',' || m_digits.empty() || decimalPoint) {
                break;
            }
            ++m_at;
        }
        // A digit is needed on either side of the point, so ".5" and "5." pass but "." fails.
        return !m_digits.empty();
    }

    // An "e" without digits after it is not part of the number.
    void ReadExponent()
    {
        if (Current() != 'e' && Current() != 'E') return;
        std::size_t at = m_at + 1;
        const bool negative = at < m_text.size() && m_text[at] == '-';
        if (at < m_text.size() && (m_text[at] == '+' || m_text[at] == '-')) ++at;
        if (at >= m_text.size() || !IsDigit(m_text[at])) return;
        // Growth stops at the limit, which keeps the int from overflowing, while the remaining
        // digits are still consumed.
        int exponent = 0;
        for (; at < m_text.size() && IsDigit(m_text[at]); ++at)
            if (exponent < ExponentLimit) exponent = exponent * 10 + (m_text[at] - '0');
        // Added to the scale left by the decimals: "1.5e3" has -1 from its one decimal and ends at
        // 2, that is 15e2.
        m_exponent += negative ? -exponent : exponent;
        m_at = at;
    }

    void ReadTrailing()
    {
        while (m_at < m_text.size()) {
            const char c = Current();
            if (RemoteText::IsWhite(c)) {
                // Unlike in the leading part, a blank may follow a sign here.
                ++m_at;
            } else if (!m_sign && (c == '+' || c == '-')) {
                TakeSign(c == '-');
            } else if (c == ')' && m_parenthesis) {
                m_parenthesis = false;
                ++m_at;
            } else if (AtCurrencySign()) {
                TakeCurrency();
            } else {
                return;
            }
        }
    }

    void TakeSign(bool negative)
    {
        m_sign = true;
        m_negative = negative;
        ++m_at;
    }

    void TakeCurrency()
    {
        m_currency = true;
        m_at += CurrencySign.size();
    }

    bool ToFloat(float& value) const
    {
        const std::size_t first = m_digits.find_first_not_of('0');
        if (first == std::string::npos) {
            value = 0.0f;
            return true;
        }
        const std::string_view digits = std::string_view(m_digits).substr(first);
        // The power of ten of the first significant digit: "0.05" leaves the digit 5 with exponent
        // -2, so 1 - 2 - 1 = -2.
        const long long leadingExponent = static_cast<long long>(digits.size()) + m_exponent - 1;
        // This check and the next keep the number well inside the range of a double, so the
        // conversion below cannot run out of range.
        if (leadingExponent > LargestFloatExponent) return false;
        if (leadingExponent < SmallestFloatExponent) {
            value = 0.0f;
            return true;
        }
        const std::string scientific = std::string(digits) + "e" + std::to_string(m_exponent);
        double parsed = 0.0;
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), parsed);
        return engine::NarrowToFloat(m_negative ? -parsed : parsed, value);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    std::string m_digits;
    // The power of ten by which m_digits, read as a whole number, is multiplied.
    long long m_exponent = 0;
    bool m_sign = false;
    bool m_negative = false;
    // True only while an opened parenthesis waits for its closing one.
    bool m_parenthesis = false;
    bool m_currency = false;
};

} // namespace

bool RemoteFloatField::TryParse(std::string_view stringValue, nlohmann::ordered_json& convertedValue) const
{
    float value = 0.0f;
    const bool parsed = InvariantNumberReader(stringValue).Read(value);
    engine::JsonCodec<float>::Write(parsed ? value : 0.0f, convertedValue);
    return parsed;
}

} // namespace Orvex::Core::RemoteConfigs::Attributes
