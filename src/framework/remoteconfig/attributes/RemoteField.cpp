/*
 * Holds the key that the derived kinds of field share.
 */
#include "framework/remoteconfig/attributes/RemoteField.h"

namespace Orvex::Core::RemoteConfigs::Attributes {

RemoteField::RemoteField(std::string name)
    : m_name(std::move(name))
{
}

} // namespace Orvex::Core::RemoteConfigs::Attributes
