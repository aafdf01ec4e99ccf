/*
 * Ties the serialized names to the private members in one table, built on the first call; a
 * renamed string no longer matches content saved under the old name.
 */
#include "services/privacy/IpApiConfig.h"

namespace Orvex::Core::Privacy {

const engine::FieldTable<IpApiConfig>& IpApiConfig::Fields()
{
    static const auto table = engine::FieldTable<IpApiConfig>{}
                                  .Add("m_url", &IpApiConfig::m_url)
                                  .Add("m_requestTimeout", &IpApiConfig::m_requestTimeout)
                                  .Add("m_requestTryCount", &IpApiConfig::m_requestTryCount);
    return table;
}

} // namespace Orvex::Core::Privacy
