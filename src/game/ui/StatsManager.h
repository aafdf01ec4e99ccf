#pragma once

#include <array>
#include <string_view>

namespace Game {

// The fighter stats overlay. So far only the flags it can show.
class StatsManager {
public:
    // ISO 3166-1 codes of the flags the overlay shows beside a bot's name.
    static constexpr std::array<std::string_view, 47> COUNTRY_CODES{"AE", "AR", "AT", "AU", "BE", "BR", "CH", "CL", "CN", "CO",
        "CZ", "DE", "DK", "ES", "FI", "FR", "GB", "GE", "GR", "HK", "ID", "IE", "IL", "IN", "IT", "JM", "JP", "KR", "MX", "MY", "NL",
        "NO", "PE", "PH", "PL", "PT", "RO", "RU", "SE", "SG", "TH", "TR", "TW", "UA", "US", "VN", "ZA"};
};

} // namespace Game
