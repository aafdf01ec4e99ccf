/*
 * Holds the arguments of one panel request as a plain value that can be queued and read later. The
 * shorter constructors all delegate to the first one, which leaves HidePanelId empty; only the
 * constructor for a change fills it.
 */
#pragma once

#include "framework/ui/UIPanelData.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class DiContainer;
}

namespace Orvex::Core::UI {

// One panel request written down, for callers that queue requests; the manager's operations take
// their arguments directly.
struct UIPanelOperation {
    // Numbering starts at 1, so a zero value matches no operation.
    enum class OperationType { ShowPanel = 1, HidePanel = 2, UpdatePanel = 3, ChangePanel = 4, LoadPanel = 5 };

    OperationType Type;
    std::string PanelId;
    std::string HidePanelId;
    std::shared_ptr<UIPanelData> Data;
    // Not owned: the container has to outlive the queued request. Null when the request names
    // none.
    engine::DiContainer* InjectContainer = nullptr;
    std::function<void()> CompleteAction;
    bool IsInstanceAnim = false;

    UIPanelOperation(OperationType type, std::string panelId, std::shared_ptr<UIPanelData> data, engine::DiContainer* container,
        std::function<void()> action, bool isInstanceAnim)
        : Type(type)
        , PanelId(std::move(panelId))
        , Data(std::move(data))
        , InjectContainer(container)
        , CompleteAction(std::move(action))
        , IsInstanceAnim(isInstanceAnim)
    {
    }
    UIPanelOperation(OperationType type, std::string panelId, std::function<void()> action, bool isInstanceAnim)
        : UIPanelOperation(type, std::move(panelId), nullptr, nullptr, std::move(action), isInstanceAnim)
    {
    }
    // The panel to hide comes before the panel to show. Both are strings, so swapped arguments
    // still compile.
    UIPanelOperation(OperationType type, std::string hidePanelId, std::string panelId, std::shared_ptr<UIPanelData> data,
        engine::DiContainer* container, std::function<void()> action, bool isInstanceAnim)
        : UIPanelOperation(type, std::move(panelId), std::move(data), container, std::move(action), isInstanceAnim)
    {
        // Set in the body because a delegating constructor cannot initialise members itself.
        HidePanelId = std::move(hidePanelId);
    }
    UIPanelOperation(OperationType type, std::string panelId, std::shared_ptr<UIPanelData> data)
        : UIPanelOperation(type, std::move(panelId), std::move(data), nullptr, {}, false)
    {
    }
};

} // namespace Orvex::Core::UI
