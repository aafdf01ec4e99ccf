/*
 * Owns the SDK objects of a run and acts as their common event sink, handing itself to them at
 * construction. An event reaching LogEvent goes to the file first and then to the listener, if one
 * is set. Three of the objects reach the game through the container, while the Amplitude plug-in
 * is reached through a process-wide pointer.
 */
#include "SdkStandIns.h"

#include "engine/di/DiContainer.h"

#include <utility>

namespace app {
namespace {

class StandInsInstaller : public engine::Installer {
public:
    StandInsInstaller(sdk::AppMetrica& appMetrica, sdk::FacebookSdk& facebook, sdk::FirebaseSdk& firebase)
        : m_appMetrica(appMetrica)
        , m_facebook(facebook)
        , m_firebase(firebase)
    {
    }
    void InstallBindings() override
    {
        Container().Bind<sdk::AppMetrica>().FromInstance(&m_appMetrica);
        Container().Bind<sdk::FacebookSdk>().FromInstance(&m_facebook);
        Container().Bind<sdk::FirebaseSdk>().FromInstance(&m_firebase);
    }

private:
    sdk::AppMetrica& m_appMetrica;
    sdk::FacebookSdk& m_facebook;
    sdk::FirebaseSdk& m_firebase;
};

} // namespace

std::unique_ptr<SdkStandIns> SdkStandIns::Create(const std::filesystem::path& dataDirectory, sdk::FirebaseScenario firebase)
{
    // Opened before the object exists, because LogEvent uses m_file without a null check.
    auto file = sdk::JsonLinesAnalyticsSink::Open(dataDirectory);
    if (!file) return nullptr;
    return std::unique_ptr<SdkStandIns>(new SdkStandIns(std::move(file), dataDirectory, std::move(firebase)));
}

SdkStandIns::SdkStandIns(
    std::unique_ptr<sdk::JsonLinesAnalyticsSink> file, const std::filesystem::path& dataDirectory, sdk::FirebaseScenario firebase)
    : m_file(std::move(file))
    , m_amplitude(this)
    , m_appMetrica(this)
    , m_facebook(this)
    , m_firebase(std::move(firebase), this, dataDirectory)
{
    // The native plug-in is part of the process, not of the container.
    sdk::AmplitudePlugin::Load(&m_amplitude);
}

SdkStandIns::~SdkStandIns()
{
    // The destructor's body runs before the members are destroyed, so the process-wide pointer is
    // cleared while m_amplitude still exists.
    sdk::AmplitudePlugin::Load(nullptr);
}

void SdkStandIns::LogEvent(std::string_view service, std::string_view eventName, const nlohmann::ordered_json& parameters)
{
    m_file->LogEvent(service, eventName, parameters);
    if (m_listener) m_listener(service, eventName);
}

std::shared_ptr<engine::Installer> SdkStandIns::Installer()
{
    // The installer keeps references to the members, so this object must outlive it and the
    // containers it has filled.
    return std::make_shared<StandInsInstaller>(m_appMetrica, m_facebook, m_firebase);
}

} // namespace app
