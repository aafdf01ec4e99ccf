#pragma once

#include "engine/serialization/FieldTable.h"

#include <string>
#include <vector>

namespace Orvex::Core::Ads {

// The ad-network identifiers an iOS build declares; nothing reads them while the game runs.
class SkAdNetworkIdentifiers {
public:
    const std::vector<std::string>& Identifiers() const { return m_skAdNetworkIdentifiers; }

    static const engine::FieldTable<SkAdNetworkIdentifiers>& Fields()
    {
        static const auto table =
            engine::FieldTable<SkAdNetworkIdentifiers>{}.Add("m_skAdNetworkIdentifiers", &SkAdNetworkIdentifiers::m_skAdNetworkIdentifiers);
        return table;
    }

private:
    std::vector<std::string> m_skAdNetworkIdentifiers;
};

} // namespace Orvex::Core::Ads
