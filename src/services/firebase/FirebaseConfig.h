#pragma once

#include "engine/serialization/FieldTable.h"

#include <string_view>

namespace Orvex::Core::Firebase {

// Whether remote values are fetched and applied at all, and how long start-up waits for them.
class FirebaseConfig {
public:
    static constexpr std::string_view DefaultConfigsKey = "firebase_default_config";
    static constexpr std::string_view GroupIdKey = "group_id";

    bool IsRemoteConfigEnable() const { return m_isRemoteConfigEnable; }
    float WaitRemotesTimeout() const { return m_waitRemotesTimeout; }

    static const engine::FieldTable<FirebaseConfig>& Fields();

private:
    bool m_isRemoteConfigEnable = true;
    float m_waitRemotesTimeout = 10.0f;
};

} // namespace Orvex::Core::Firebase
