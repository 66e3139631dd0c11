/*
 * Exposes a dynamic line of points as an API object. Adding or clearing points changes just the
 * line's point list; the vertex buffer follows when Update finds the line dirty, so callers must
 * call Update before a change is drawn. The scene, query and material calls forward to Ogre, and
 * engine parents and materials are turned into API objects through the facade reference.
 */
#include "graphics/objects/RenderableLine.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Material.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>

#include <OGRE/OgreMovableObject.h>
#include <OGRE/OgreTagPoint.h>

namespace TorvaneApi
{

Core::CBase* CRenderableLine::Clone(const std::string& name, Core::CBase*)
{
    // New lines are made by the facade, so once it has gone there is no copy and the caller gets
    // null.
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    Ogre::RenderOperation drawn;
    GetOgreObject()->getRenderOperation(drawn);
    // A line without a material passes an empty name on instead of dereferencing a null pointer.
    const Ogre::MaterialPtr& material = GetOgreObject()->getMaterial();
    // The copy draws like the original: a strip stays a strip.
    IRenderableLine* copy = graphics->RenderableLineAdd(name, material ? material->getName() : std::string(),
                                                        static_cast<RENDER_OPERATION_TYPE>(drawn.operationType));
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

void CRenderableLine::AddPoint(float x, float y, float z) { GetOgreObject()->AddPoint(x, y, z); }

void CRenderableLine::AddPoint(TorvaneMath::CVector3 point) { GetOgreObject()->AddPoint(point.x, point.y, point.z); }

TorvaneMath::CVector3 CRenderableLine::GetPoint(unsigned short index)
{
    // With three points the indices 0 to 2 pass; an empty line refuses every index.
    if (index >= GetOgreObject()->GetNumPoints())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No point at that index", "TorvaneApi::CRenderableLine::GetPoint",
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::FromOgre(GetOgreObject()->GetPoint(index));
}

unsigned short CRenderableLine::GetNumPoints()
{
    return static_cast<unsigned short>(GetOgreObject()->GetNumPoints());
}

void CRenderableLine::Clear() { GetOgreObject()->Clear(); }

void CRenderableLine::Update()
{
    // Called every frame by the line components: an unchanged line costs
    // one flag test.
    if (GetOgreObject()->IsDirty())
        GetOgreObject()->FillHardwareBuffers();
}

INode* CRenderableLine::GetParentNode()
{
    return Prismane::LinkedNode(GetOgreObject()->getParentSceneNode(), GetFacadeRef());
}

ITagPoint* CRenderableLine::GetParentTagPoint()
{
    Prismane::CDynamicLineRenderable* line = GetOgreObject();
    // The static_cast below is valid only for a tag point, so this test has to come first.
    if (!line->isParentTagPoint())
        return nullptr;
    return Prismane::LinkedObject<CTagPoint>(static_cast<Ogre::TagPoint*>(line->getParentNode()), GetFacadeRef());
}

void CRenderableLine::SetRenderQueueGroup(unsigned short group)
{
    GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(group));
}

// The default is static in Ogre: it applies to movable objects created afterwards, not to this
// line, whose own flags are set by SetQueryFlags.
void CRenderableLine::SetDefaultQueryFlags(unsigned int flags) { Ogre::MovableObject::setDefaultQueryFlags(flags); }

unsigned int CRenderableLine::GetDefaultQueryFlags() { return Ogre::MovableObject::getDefaultQueryFlags(); }

IMaterial* CRenderableLine::GetMaterial()
{
    return CMaterial::Of(GetOgreObject()->getMaterial(), GetFacadeRef());
}

void CRenderableLine::SetCustomParameter(int index, TorvaneMath::CVector4 value)
{
    // The API vector calls its fourth component t, Ogre calls it w; GetCustomParameter maps it
    // back the same way.
    GetOgreObject()->setCustomParameter(static_cast<size_t>(index), Ogre::Vector4(value.x, value.y, value.z, value.t));
}

TorvaneMath::CVector4 CRenderableLine::GetCustomParameter(int index)
{
    const Ogre::Vector4& value = GetOgreObject()->getCustomParameter(static_cast<size_t>(index));
    return TorvaneMath::CVector4(value.x, value.y, value.z, value.w);
}

}
