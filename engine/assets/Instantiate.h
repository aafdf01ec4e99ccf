#pragma once

namespace engine {

class SceneObject;
class Transform;

// A deep copy of a live object and its children under `parent` (at the root of the active scene
// when null), made through the template builder: names, tags, layers, active flags, local
// placement, and every component registered with the ComponentRegistry with its field values
// and enabled flag. A reference field pointing into the copied tree points at the copy's own
// object or component; one pointing outside keeps its target, and an asset stays the same
// asset. A component that is not registered cannot be made again: it is left out with an
// error. The copy keeps the original's name and wakes at once unless the original is inactive.
// nullptr (after logging) when the copy cannot be built.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);

} // namespace engine
