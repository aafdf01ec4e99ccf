#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Orvex::Core::Utils {

// Short money texts for counters and prices: "12.3 k", "5.00 bil". Values below 1000 keep the
// caller's number pattern (see NumberFormat).
class GameStrings {
public:
    // Entry i - 1 names 1000^i; only the first three characters are shown.
    static constexpr std::array<std::string_view, 101> NUMBERS_NAMES = {"k", "m", "billion", "trillion", "quadrillion",
        "quintillion", "sextillion", "septillion", "octillion", "nonillion", "decillion", "undecillion", "dodecillion",
        "tredecillion", "Quattuordecillion", "quindecillion", "seksdetsillionion", "septemdecillion", "octodecillion",
        "new million", "vigintillion", "unvigintillion", "duovigintillion", "trevigintillion", "quattuorvigintillion",
        "quinvigintillion", "sexvigintillion", "septenvigintillion", "octovigintillion", "novemvigintillion",
        "trigintillion", "untrigintillion", "duotrigintillion", "trestrigintillion", "quattuortrigintillion",
        "quintrigintillion", "sextrigintillion", "septentrigintillion", "octotrigintillion", "novemtrigintillion",
        "quadragintillion", "unquadragintillion", "duoquadragintillion", "trequadragintillion",
        "quattuorquadragintillion", "quinquadragintillion", "sexquadragintillion", "septenquadragintillion",
        "octoquadragintillion", "novemquadragintillion", "quinquagintillion", "unquinquagintillion",
        "duoquinquagintillion", "trequinquagintillion", "quattuorquinquagintillion", "quinquinquagintillion",
        "sexquinquagintillion", "septenquinquagintillion", "octoquinquagintillion", "novemquinquagintillion",
        "sexagintillion", "unsexagintillion", "duosexagintillion", "tresexagintillion", "quattuorsexagintillion",
        "quinsexagintillion", "sexsexagintillion", "septensexagintillion", "octosexagintillion", "novemsexagintillion",
        "septuagintillion", "unseptuagintillion", "duoseptuagintillion", "treseptuagintillion",
        "quattuorseptuagintillion", "quinseptuagintillion", "sexseptuagintillion", "septenseptuagintillion",
        "octoseptuagintillion", "novemseptuagintillion", "octogintillion", "unoctogintillion", "duooctogintillion",
        "treoctogintillion", "quattuoroctogintillion", "quinoctogintillion", "sexoctogintillion", "septoctogintillion",
        "octooctogintillion", "novemoctogintillion", "nonagintillion", "unnonagintillion", "duononagintillion",
        "trenonagintillion", "quattuornonagintillion", "quinnonagintillion", "sexnonagintillion",
        "septennonagintillion", "octononagintillion", "novemnonagintillion", "centillion"};

    // What a counter shows for NaN and the infinities, which no amount of coins can be.
    static constexpr std::string_view NOT_A_NUMBER_TEXT = "---";

    // Two decimals are cut, not rounded: 999999 shows "999 k". Past the last power name the
    // text is the whole count of that power ("2000 cen").
    static std::string GetMoneyShortVariant(double doubleValue, std::string_view defaultFormat);
    // Rounded to two decimals in single precision, as counters of ints always did: 999999 shows "1000 k".
    static std::string GetMoneyShortVariant(int i, std::string_view defaultFormat);

private:
    static std::string WithPowerName(std::string digits, int power);
};

} // namespace Orvex::Core::Utils
