/*
 * Supplies an empty remote field list, one shared static object, to policies that do not override
 * RemoteFields.
 */
#include "game/flow/levels/RepeatLevelsConfig.h"

#include "framework/remoteconfig/RemoteFieldTable.h"

namespace Orvex::GameCore {

const Orvex::Core::RemoteConfigs::RemoteFieldList& RepeatLevelsConfig::RemoteFields() const
{
    static const Orvex::Core::RemoteConfigs::RemoteFieldList none;
    return none;
}

} // namespace Orvex::GameCore
