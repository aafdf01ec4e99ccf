#pragma once

namespace engine {
class Transform;
}

namespace Orvex::TechArt::Tools::Eyes {

// A part of a character rig that is told its root.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void Init(engine::Transform& root) = 0;
};

} // namespace Orvex::TechArt::Tools::Eyes
