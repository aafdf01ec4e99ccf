#pragma once

namespace engine {

// Called once by the container that created the object, after every binding it owns is
// injected; objects created after the container started are initialized right away.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace engine
