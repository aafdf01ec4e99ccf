/*
 * Ties the two settings fields to their serialized names in a table that is built on the first
 * call and shared afterwards.
 */
#include "services/firebase/FirebaseConfig.h"

namespace Orvex::Core::Firebase {

const engine::FieldTable<FirebaseConfig>& FirebaseConfig::Fields()
{
    static const auto table = engine::FieldTable<FirebaseConfig>{}
                                  .Add("m_isRemoteConfigEnable", &FirebaseConfig::m_isRemoteConfigEnable)
                                  .Add("m_waitRemotesTimeout", &FirebaseConfig::m_waitRemotesTimeout);
    return table;
}

} // namespace Orvex::Core::Firebase
