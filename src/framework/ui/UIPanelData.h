#pragma once

namespace Orvex::Core::UI {

// The record a caller hands a panel or widget when it shows or updates it. Records are plain
// objects owned by whoever made them; panels keep a shared reference until they deinitialise.
class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};

} // namespace Orvex::Core::UI
