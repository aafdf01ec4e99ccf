#pragma once

#include <string>

namespace sdk {

// A behaviour that native code answers by the name of its scene object.
class NativeMessageReceiver {
public:
    virtual ~NativeMessageReceiver() = default;
    virtual void OnNativeMessage(const std::string& method, const std::string& message) = 0;
};

// Delivers to the first root object of that name (keep-alive objects first) that has a
// receiver; false when none has.
bool SendNativeMessage(const std::string& objectName, const std::string& method, const std::string& message);

} // namespace sdk
