/*
 * Requests a page from the engine's HTTP client and passes on only whether the response succeeded.
 * The overload without an address uses one setting shared by the whole program.
 */
#include "framework/helpers/NetworkExtension.h"

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

#include <utility>

namespace Modules::Core::Modules::Scripts::Extensions {
namespace {

std::string& Setting()
{
    // Url() hands out a reference to this string, so a later SetUrl also changes what holders of
    // that reference see.
    static std::string url;
    return url;
}

} // namespace

const std::string& NetworkExtension::Url()
{
    return Setting();
}

void NetworkExtension::SetUrl(std::string url)
{
    Setting() = std::move(url);
}

void NetworkExtension::CheckInternetConnection(std::function<void(bool)> action)
{
    CheckInternetConnection(std::move(action), Url());
}

void NetworkExtension::CheckInternetConnection(std::function<void(bool)> action, const std::string& url)
{
    // The callback moves into the closure and runs on a later frame, so anything it captures by
    // reference must still exist then.
    engine::Engine::Current().Extension<engine::HttpClient>().Get(url, [action = std::move(action)](const engine::HttpResponse& response) {
        if (action) action(response.success);
    });
}

} // namespace Modules::Core::Modules::Scripts::Extensions
