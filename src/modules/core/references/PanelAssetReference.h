#pragma once

#include "modules/core/references/ComponentReference.h"

#include "framework/ui/UIPanel.h"

#include <optional>
#include <string>

namespace Orvex::Modules::Core::Loading {

// A panel template.
class PanelAssetReference : public ComponentReference<Orvex::Core::UI::UIPanel> {
public:
    using ComponentReference::ComponentReference;

    // The panel's id, the one the panel manager knows it by; none when the reference is empty
    // or holds no id.
    std::optional<std::string> PanelId() const
    {
        if (!IsValid()) return std::nullopt;
        return Id();
    }
};

} // namespace Orvex::Modules::Core::Loading
