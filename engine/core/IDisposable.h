#pragma once

namespace engine {

// Something that holds a resource or a subscription until it is disposed.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine
