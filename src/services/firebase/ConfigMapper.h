#pragma once

#include <string>
#include <vector>

namespace Orvex::Core::RemoteConfigs {
class RemoteConfig;
}

namespace Orvex::Core::Firebase {

class FirebaseManager;

// Writes remote values into one config's remote fields, base classes' first.
namespace ConfigMapper {

// Through the given manager: nothing unless it is ready. Each field takes its remote text when
// that parses and fits, and the text becomes the key's fallback; otherwise the fallback text,
// reported as an issue and cached again as the JSON of the value applied; otherwise the field
// keeps its value. The keys written into a field are appended to appliedKeys.
void SetRemappedData(RemoteConfigs::RemoteConfig& origin, FirebaseManager& manager, std::vector<std::string>& appliedKeys);
// Through the package manager.
void SetRemappedData(RemoteConfigs::RemoteConfig& origin);

} // namespace ConfigMapper

// The same through the game's manager.
namespace CustomConfigMapper {
void SetRemappedData(RemoteConfigs::RemoteConfig& origin);
}

} // namespace Orvex::Core::Firebase
