#pragma once

namespace engine {

class VertexHelper;

// A component beside a geometry graphic that edits its geometry after the graphic builds it.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

} // namespace engine
