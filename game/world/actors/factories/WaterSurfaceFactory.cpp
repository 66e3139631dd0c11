#include "game/world/actors/factories/WaterSurfaceFactory.h"

#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"
#include "game/world/things/WaterSurface.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <exception>

namespace Ashgrave
{

const char* const kFresnelWaterMaterial = "FresnelWater";

namespace
{

const SFactoryRow kWaterSurfaceRow = {"WaterSurface", true, false, nullptr, 0};

// The surface's render textures (pixels), plane (world units), tiling and axes.
const TorvaneMath::CVector3 kWaterSurfaceTextureSize(256.0f, 256.0f, 1.0f);
const TorvaneMath::CVector3 kWaterSurfacePlaneSize(10.0f, 10.0f, 1.0f);
const unsigned int kWaterSurfaceTiling = 1;
// The plane faces up; its texture's up runs along +Z. An up along the
// normal gives the plane no second axis: the graphics module refuses such a
// plane, and the actor would never get its water.
const TorvaneMath::CVector3 kWaterSurfaceUp(0.0f, 0.0f, 1.0f);
const TorvaneMath::CVector3 kWaterSurfaceNormal(0.0f, 1.0f, 0.0f);

/// The graphics objects of a surface named `name`, linked as they are made.
void AddWaterSurfaceObjects(TorvaneApi::IGraphicsInterface& graphics, CWaterSurface& surface, const std::string& name)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(&graphics);
    TorvaneApi::INode* root = graphics.NodeGet("SceneRoot");
    if (root == nullptr)
        return;
    TorvaneApi::INode* node =
        root->CreateChildNode(name + "Actor", TorvaneMath::CVector3(0.0f, 0.0f, 0.0f), TorvaneMath::CQuaternion(1.0f, 0.0f, 0.0f, 0.0f));
    surface.SetNode(node);
    if (node == nullptr)
        return;
    // The node belongs to the running scene: a saved copy would come back
    // from the scene file and take the name the next load makes it under.
    MarkInstanced(*node);
    node->SetSerializable(false);
    surface.SetWaterSurface(graphics.FresnelSurfaceAdd(surface.GetName() + "WaterSurface", name + "Actor",
                                                       kFresnelWaterMaterial, kWaterSurfaceTextureSize,
                                                       kWaterSurfacePlaneSize, kWaterSurfaceTiling, kWaterSurfaceUp,
                                                       kWaterSurfaceNormal));
}

}

CWaterSurfaceFactory::CWaterSurfaceFactory() : TGameActorFactory<CWaterSurface>(kWaterSurfaceRow) {}

const SFactoryRow& CWaterSurfaceFactory::Row() { return kWaterSurfaceRow; }

TorvaneApi::IActor* CWaterSurfaceFactory::Create(TorvaneApi::IScriptingObject* scriptingObject,
                                                 const std::string& name, bool persistent)
{
    TorvaneApi::IActor* actor = CGameActorFactory::Create(scriptingObject, name, persistent);
    auto* surface = dynamic_cast<CWaterSurface*>(actor);
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (surface == nullptr || graphics == nullptr || ProjectPlace().IsEditorMode())
        return actor;
    try
    {
        AddWaterSurfaceObjects(*graphics, *surface, name);
    }
    catch (const Core::CCoreException&)
    {
        // The surface stays with whatever was made.
    }
    return actor;
}

void CWaterSurfaceFactory::Destroy(TorvaneApi::IComponent* object)
{
    TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    std::exception_ptr failure;
    auto* surface = dynamic_cast<CWaterSurface*>(actor);
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (surface != nullptr && graphics != nullptr)
    {
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // Each goes by itself: a failure of one leaves the other to go.
        try
        {
            if (surface->GetWaterSurface() != nullptr)
            {
                surface->SetWaterSurface(nullptr);
                graphics->FresnelSurfaceRemove(surface->GetName() + "WaterSurface");
            }
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        try
        {
            if (TorvaneApi::INode* node = surface->GetNode())
            {
                surface->SetNode(nullptr);
                graphics->NodeRemove(node);
            }
        }
        catch (...)
        {
            if (!failure)
                failure = std::current_exception();
        }
    }
    CommonRemoval(actor);
    if (failure)
        std::rethrow_exception(failure);
}

}
