#pragma once

#include "framework/remoteconfig/RemoteConfig.h"
#include "framework/remoteconfig/RemoteFieldTable.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvex::Core::RemoteConfigs::RemoteConfigExtensions {

// Remote key and the field's current value as compact JSON, in field order.
using RemappedData = std::vector<std::pair<std::string, std::string>>;

// A key carried by two fields is logged and listed once, with the first field's value.
RemappedData GetRemappedData(RemoteConfig& origin);

// Parses the text for every field whose remote key is fieldName (ordinal comparison) and
// stores it where it parses and fits; true when at least one field took it.
bool SetJson(RemoteConfig& origin, std::string_view fieldName, std::string_view value);

// One field: parse, then store. A value of the wrong kind for its field (a bool key on an int
// field) is logged as a warning and the field keeps its value.
bool TryApply(RemoteConfig& origin, const RemoteFieldBinding& binding, std::string_view value);

} // namespace Orvex::Core::RemoteConfigs::RemoteConfigExtensions
