#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex::Core::Privacy {

// Where the consent service places the device, and which consent rules apply there.
class GeoData {
public:
    static const std::vector<std::string> EUROPEAN_CONTRIES;

    bool IsInited = false;
    std::string DialogType = "gdpr";
    int MinAge = 16;
    std::string Country = "none";

    // Exact, case-sensitive comparisons.
    bool InEu() const;
    bool InCn() const { return Country == "CN"; }
    bool InCalifornia() const { return DialogType == "ccpa"; }

    std::string ToString() const;

    // The service's JSON answer: an object whose "dialogType", "minAge" and "country", where
    // present, are of their kinds; absent ones keep their defaults. Nothing for any other body.
    static std::optional<GeoData> FromJson(std::string_view body);
};

} // namespace Orvex::Core::Privacy
