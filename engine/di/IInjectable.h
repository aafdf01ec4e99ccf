#pragma once

namespace engine {

class Injector;

// For objects injected through a base reference (scene components); other classes just
// declare a member Inject(Injector&) and are found by the Injectable concept.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

template <class T>
concept Injectable = requires(T& object, Injector& injector) { object.Inject(injector); };

} // namespace engine
