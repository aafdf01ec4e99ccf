#pragma once

namespace engine {

class Injector;

// A class lists its dependencies in one public method, then does its post-injection work:
//     void Inject(Injector& in) { in.Get(m_ads); in.GetOptional(m_log); ... }
// The Injectable concept finds that method on statically known types; IInjectable is for
// objects injected through a base reference (scene components), where the consumer seen by
// conditions and error messages is the dynamic type.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Injector& injector) = 0;
};

template <class T>
concept Injectable = requires(T& object, Injector& injector) { object.Inject(injector); };

} // namespace engine
