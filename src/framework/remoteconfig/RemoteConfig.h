#pragma once

#include <string>
#include <string_view>

namespace Orvex::Core::RemoteConfigs {

class RemoteFieldList;

// A tuning config whose fields may carry remote keys; the remote-config service sets those
// fields from fetched text at start-up.
class RemoteConfig {
public:
    // Listed in LiveRemoteConfigs while alive.
    virtual ~RemoteConfig();

    // Every field of the runtime type that carries a remote key, base classes' included; build
    // it once with RemoteFieldTable.
    virtual const RemoteFieldList& RemoteFields() const = 0;

    // One "key - value \n" line per remote key, the value as compact JSON; for tooling.
    std::string GetConfigJson();
    // fieldName is the remote key. True when a field took the value.
    bool SetJsonToConfig(std::string_view fieldName, std::string_view value);

protected:
    RemoteConfig();
    RemoteConfig(const RemoteConfig&);
    RemoteConfig& operator=(const RemoteConfig&) = default;
};

} // namespace Orvex::Core::RemoteConfigs
