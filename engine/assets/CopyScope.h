#pragma once

namespace engine {

class Component;
class SceneObject;

// While Instantiate copies a live tree: reference fields are written by the identity of their
// target and read back as the copy's own object or component when the target lies in the
// original tree, or as the same target when it lies outside. Names play no part, so siblings
// of one name are told apart.
class CopyScope {
public:
    explicit CopyScope(const SceneObject& original);
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

    // The innermost scope, or nullptr outside any copy.
    static const CopyScope* Current();

    // Whether a copy carries this component: only registered ones can be made again, and the
    // transform comes with every object.
    static bool Copies(const Component& component);

    // The object standing for `target` under `copyRoot`, a copy of the original root made while
    // this scope is open: the copy's own when `target` lies in the original tree, else `target`.
    SceneObject* Counterpart(SceneObject& target, SceneObject& copyRoot) const;
    // The same for a component; nullptr for a component of the tree that the copy does not carry.
    Component* Counterpart(Component& target, SceneObject& copyRoot) const;

private:
    const SceneObject& m_original;
    const CopyScope* m_outer;
};

} // namespace engine
