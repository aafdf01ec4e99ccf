#pragma once

#include "sdk/core/NativeMessageReceiver.h"

#include "engine/core/Behaviour.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {
class InstallReferrerNative;
}

namespace Orvex::Core::Referrer {

// The store's attribution details of the install, asked of the native Android bridge, which
// answers by a message to the scene object "InstallReffererBridge".
class InstallReffererBridge : public engine::Behaviour, public sdk::NativeMessageReceiver {
public:
    static constexpr const char* ObjectName = "InstallReffererBridge";

    // The pending result of one request.
    class AttributionTask {
    public:
        bool IsCompleted() const { return m_result.has_value() || IsFaulted(); }
        bool IsFaulted() const { return !m_error.empty(); }
        const std::string& Result() const { return *m_result; }
        const std::string& Error() const { return m_error; }

    private:
        friend class InstallReffererBridge;
        std::optional<std::string> m_result;
        std::string m_error;
    };

    // Every request still pending gets the next answer: a second request does not strand the first.
    static std::shared_ptr<const AttributionTask> GetAttributionDetails();

    void Inject(engine::Injector& injector) override;
    void AndroidCallback(const std::string& message);
    void IosCallback(const std::string& message);
    void OnNativeMessage(const std::string& method, const std::string& message) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Complete(const std::string& message);

    sdk::InstallReferrerNative* m_native = nullptr;
    static inline sdk::InstallReferrerNative* s_native = nullptr;
    static inline std::vector<std::shared_ptr<AttributionTask>> s_pending;
};

} // namespace Orvex::Core::Referrer
