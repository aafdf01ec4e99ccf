#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// A graphic with geometry: the canvas asks it to rebuild when its vertices are marked dirty.
// The geometry is built by OnPopulateMesh (the standard quad unless overridden) and then handed
// to every enabled mesh modifier on the same object, in component order.
class GeometryGraphic : public Graphic {
public:
    virtual void SetVerticesDirty() { m_verticesDirty = true; }
    virtual void SetMaterialDirty() { m_materialDirty = true; }
    bool VerticesDirty() const { return m_verticesDirty; }
    bool MaterialDirty() const { return m_materialDirty; }

    // Builds the geometry afresh and clears both dirty marks.
    void Rebuild();
    const VertexHelper& Geometry() const { return m_geometry; }

protected:
    // One quad over the rectangle: corners lower-left, upper-left, upper-right, lower-right with
    // UVs (0,0) to (1,1), all in the graphic's colour; triangles (0,1,2) and (2,3,0).
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override;
    void OnDisable() override;

private:
    VertexHelper m_geometry;
    bool m_verticesDirty = false;
    bool m_materialDirty = false;
};

} // namespace engine
