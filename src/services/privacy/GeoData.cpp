/*
 * Builds geo data from a JSON body and derives the EU answer from its country code. An absent
 * field keeps its default, while a field of the wrong type rejects the whole body.
 */
#include "services/privacy/GeoData.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace Orvex::Core::Privacy {
namespace {

const char* Bool(bool value)
{
    return value ? "True" : "False";
}

} // namespace

const std::vector<std::string> GeoData::EUROPEAN_CONTRIES = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
    "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

// The match is exact: DE is found, while de or an empty country gives false.
bool GeoData::InEu() const
{
    return std::find(EUROPEAN_CONTRIES.begin(), EUROPEAN_CONTRIES.end(), Country) != EUROPEAN_CONTRIES.end();
}

std::string GeoData::ToString() const
{
    return fmt::format("[PrivacyPoliceGeoData IsInited={} InEu={} InCn={} Country={} InCalifornia={} DialogType={} MinAge={}]",
        Bool(IsInited), Bool(InEu()), Bool(InCn()), Country, Bool(InCalifornia()), DialogType, MinAge);
}

std::optional<GeoData> GeoData::FromJson(std::string_view body)
{
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    GeoData data;
    if (auto found = json.find("dialogType"); found != json.end()) {
        if (!found->is_string()) return std::nullopt;
        data.DialogType = found->get<std::string>();
    }
    if (auto found = json.find("minAge"); found != json.end()) {
        // Checked before the conversion, which would narrow without an error: 3000000000 is
        // refused, and so is 16.0, which parses as a floating-point number.
        if (!found->is_number_integer() || *found < std::numeric_limits<int>::min() || *found > std::numeric_limits<int>::max())
            return std::nullopt;
        data.MinAge = found->get<int>();
    }
    if (auto found = json.find("country"); found != json.end()) {
        if (!found->is_string()) return std::nullopt;
        data.Country = found->get<std::string>();
    }
    // Set last, so a rejected body never yields data marked as inited. An empty object is accepted
    // and gives the defaults.
    data.IsInited = true;
    return data;
}

} // namespace Orvex::Core::Privacy
