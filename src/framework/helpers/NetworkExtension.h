#pragma once

#include <functional>
#include <string>

namespace Modules::Core::Modules::Scripts::Extensions {

// Whether a web page can be fetched: one GET, answered on a later frame.
class NetworkExtension {
public:
    // The page asked by CheckInternetConnection(action); empty (the shipped value) fails on the
    // next frame without a request.
    static const std::string& Url();
    static void SetUrl(std::string url);

    // action (may be empty) gets true when the request completes, false when it fails.
    static void CheckInternetConnection(std::function<void(bool)> action);
    static void CheckInternetConnection(std::function<void(bool)> action, const std::string& url);
};

} // namespace Modules::Core::Modules::Scripts::Extensions
