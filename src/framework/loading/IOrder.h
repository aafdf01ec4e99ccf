#pragma once

namespace Orvex::Core {

// Lower runs or installs first.
class IOrder {
public:
    virtual ~IOrder() = default;
    virtual int Order() const = 0;
};

} // namespace Orvex::Core
