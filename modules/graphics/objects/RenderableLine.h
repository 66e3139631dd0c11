#ifndef PRISMANE_RENDERABLELINE_H
#define PRISMANE_RENDERABLELINE_H

// The API object of a run-time line: a list of points the dynamic-renderable
// manager keeps, drawn from a vertex buffer rebuilt on Update.

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/Wrapper.h"

#include "graphics/scene/DynamicLineRenderable.h"

#include <Core/ApiError.h>
#include <TorvaneApi/Graphics.h>

#include <string>

namespace TorvaneApi
{

/// A line of the dynamic-renderable manager. It shows no properties: every
/// name asked for is "Property not found" of this class.
class CRenderableLine : public CWrapper<IRenderableLine, Prismane::CDynamicLineRenderable>
{
public:
    CRenderableLine(Prismane::CDynamicLineRenderable* line, const FacadeRef& theFacade) : CWrapper(line, theFacade) {}

    /// A new line through the facade, named `name`, with this line's material
    /// and operation type and its stored properties; the points stay here.
    Core::CBase* Clone(const std::string& name, Core::CBase* parent) override;

    /// Appends a point; the next Update rebuilds the buffer.
    void AddPoint(float x, float y, float z) override;
    /// Appends a point; the next Update rebuilds the buffer.
    void AddPoint(TorvaneMath::CVector3 point) override;
    /// The point at index; E_ITEM_NOT_FOUND at or past the number of points.
    TorvaneMath::CVector3 GetPoint(unsigned short index) override;
    /// The number of points, changes not yet drawn included.
    unsigned short GetNumPoints() override;
    /// Removes every point; the next Update empties the buffer.
    void Clear() override;
    /// Rebuilds the vertex buffer and the bounds when the points changed.
    void Update() override;

    void SetVisibilityFlags(unsigned int flags) override { GetOgreObject()->setVisibilityFlags(flags); }
    unsigned int GetVisibilityFlags() override { return GetOgreObject()->getVisibilityFlags(); }
    void AddVisibilityFlags(unsigned int flags) override { GetOgreObject()->addVisibilityFlags(flags); }
    void RemoveVisibilityFlags(unsigned int flags) override { GetOgreObject()->removeVisibilityFlags(flags); }
    /// The scene node the line hangs from (through a tag point: the mesh
    /// instance's node), or null.
    INode* GetParentNode() override;
    /// The tag point the line hangs from, or null.
    ITagPoint* GetParentTagPoint() override;
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    bool IsInScene() override { return GetOgreObject()->isInScene(); }
    void SetVisible(bool visible) override { GetOgreObject()->setVisible(visible); }
    bool GetVisible() override { return GetOgreObject()->getVisible(); }
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    void SetRenderingDistance(float distance) override { GetOgreObject()->setRenderingDistance(distance); }
    float GetRenderingDistance() override { return GetOgreObject()->getRenderingDistance(); }
    void SetRenderQueueGroup(unsigned short group) override;
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }
    void SetQueryFlags(unsigned int flags) override { GetOgreObject()->setQueryFlags(flags); }
    void AddQueryFlags(unsigned int flags) override { GetOgreObject()->addQueryFlags(flags); }
    void RemoveQueryFlags(unsigned int flags) override { GetOgreObject()->removeQueryFlags(flags); }
    unsigned int GetQueryFlags() override { return GetOgreObject()->getQueryFlags(); }
    void SetDefaultQueryFlags(unsigned int flags) override;
    unsigned int GetDefaultQueryFlags() override;
    /// The API object of the line's material (made on first use), or null.
    IMaterial* GetMaterial() override;
    /// Lines carry no normals.
    bool GetNormaliseNormals() override { return false; }
    bool GetCastsShadows() override { return GetOgreObject()->getCastShadows(); }
    void SetCastsShadows(bool cast) override { GetOgreObject()->setCastShadows(cast); }
    void SetCustomParameter(int index, TorvaneMath::CVector4 value) override;
    /// The custom parameter at index; Ogre throws for one never set.
    TorvaneMath::CVector4 GetCustomParameter(int index) override;
    unsigned int GetLightMask() override { return GetOgreObject()->getLightMask(); }
    void SetLightMask(unsigned int mask) override { GetOgreObject()->setLightMask(mask); }

protected:
    /// The class a "Property not found" failure names.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CRenderableLine"; }
    /// The source file a "Property not found" failure names.
    const char* PropertySourceFile() const override { return Core::kGraphicsApiSource; }
};

}

#endif
