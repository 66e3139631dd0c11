#include "game/world/actors/factories/ActorFactoryWater.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/things/ActorWater.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>

#include <exception>
#include <string>

namespace Ashgrave
{

const char* const kWaterMesh = "Water_surface.mesh";

namespace
{

const SFactoryRow kWaterRow = {"Water", false, false, nullptr, 0};

/// The access level the water's mesh instance carries (the editor's own objects' level).
const unsigned int kWaterMeshAccessLevel = 1;

/// The engine object a "Node" or "MeshInstance" component stands for, or null.
Core::CBase* WaterWrapped(TorvaneApi::IComponent* component)
{
    if (auto* node = dynamic_cast<TorvaneApi::IComponentNode*>(component))
        return node->GetComponentObject();
    if (auto* mesh = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(component))
        return mesh->GetComponentObject();
    return nullptr;
}

/// The logic module hears only that no water was made: the cause is told here.
void WarnWaterNotSetUp(const std::string& name, const std::string& cause)
{
    if (Core::ILog* log = GameLog())
        log->Write("The water \"" + name + "\" could not be set up: " + cause + "\n", Core::LMT_WARNING);
}

/// Removes a node or mesh instance through the graphics interface; nothing for null.
void RemoveWaterObject(TorvaneApi::IGraphicsInterface& graphics, Core::CBase* object)
{
    if (auto* mesh = dynamic_cast<TorvaneApi::IMeshInstance*>(object))
        graphics.MeshInstanceRemove(mesh);
    else if (auto* node = dynamic_cast<TorvaneApi::INode*>(object))
        graphics.NodeRemove(node);
}

/// A new instanced, locked component of the logic module of that type,
/// standing for `object`, which is marked as a component's object.
template <class TComponent, class TObject>
TComponent* AddWaterComponent(TorvaneApi::ILogicInterface& logic, TorvaneApi::IGraphicsInterface& graphics,
                              const std::string& name, const char* type, TObject* object)
{
    TorvaneApi::IComponent* made = logic.ComponentAdd(name, type, nullptr);
    auto* component = dynamic_cast<TComponent*>(made);
    if (component == nullptr)
    {
        logic.ComponentRemove(made);
        throw Core::CCoreException(Core::E_INVALID_OPERATION,
                                   std::string("The logic module's \"") + type + "\" component wraps no such object",
                                   "CActorFactoryWater::CreateInstance", ".\\ActorFactoryWater", __LINE__);
    }
    try
    {
        MarkInstanced(*component);
        component->SetComponentObject(object);
        component->SetLocked(true);
        CCriticalSectionLock held(graphics.GetCriticalSection());
        object->SetPropertyValue("Component", "True");
    }
    catch (...)
    {
        // The caller still holds the object and takes it down itself.
        component->SetComponentObject(nullptr);
        logic.ComponentRemove(component);
        throw;
    }
    return component;
}

}

CActorFactoryWater::CActorFactoryWater() : TGameActorFactory<CActorWater>(kWaterRow) {}

const SFactoryRow& CActorFactoryWater::Row() { return kWaterRow; }

TorvaneApi::IActor* CActorFactoryWater::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                       const std::string& name, bool)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (graphics == nullptr || logic == nullptr)
        return nullptr;
    CActorWater* water = new CActorWater(name, scriptingObject, GetTypeName(), this);
    // What is made but not yet held by a component of the water, for a failure to take down.
    TorvaneApi::INode* node = nullptr;
    TorvaneApi::IMeshInstance* mesh = nullptr;
    try
    {
        MarkInstanced(*water);
        {
            // The render thread walks the scene graph while it draws a frame.
            CCriticalSectionLock held(graphics->GetCriticalSection());
            node = graphics->NodeAdd(name + "WaterNode");
            MarkInstanced(*node);
            mesh = graphics->MeshInstanceAdd(name + "WaterMeshInstance", kWaterMesh);
            MarkInstanced(*mesh);
            mesh->SetCastShadows(false);
            mesh->AddAccessLevelFlags(kWaterMeshAccessLevel);
            mesh->SetMaterialName(kWaterMaterial);
            TorvaneApi::INode* root = graphics->NodeGet("SceneRoot");
            if (root == nullptr)
                throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "There is no scene root", "CActorFactoryWater::CreateInstance",
                                           ".\\ActorFactoryWater", __LINE__);
            root->AddChildNode(node);
            node->AttachMeshInstance(mesh);
        }
        // Components are the logic module's: made outside the render section
        // (the logic section comes first, never after it).
        auto* nodeComponent = AddWaterComponent<TorvaneApi::IComponentNode>(*logic, *graphics, name + "WaterNodeComp",
                                                                            "Node", node);
        water->SetNodeComponent(nodeComponent);
        node = nullptr;
        nodeComponent->SetPlaceable(true);
        auto* meshComponent = AddWaterComponent<TorvaneApi::IComponentMeshInstance>(
            *logic, *graphics, name + "WaterMeshInstanceComp", "MeshInstance", mesh);
        water->SetMeshComponent(meshComponent);
        mesh = nullptr;
        water->ComponentAdd(nodeComponent);
        water->ComponentAdd(meshComponent);
        water->AddPlaceableComponent(nodeComponent);
        return water;
    }
    catch (const Core::CCoreException& refusal)
    {
        WarnWaterNotSetUp(name, refusal.GetDescription());
    }
    catch (const std::exception& refusal)
    {
        WarnWaterNotSetUp(name, refusal.what());
    }
    // Nothing of a half-made water stays in the scene: the logic module only
    // hears that no actor was made.
    try
    {
        CCriticalSectionLock held(graphics->GetCriticalSection());
        RemoveWaterObject(*graphics, mesh);
        RemoveWaterObject(*graphics, node);
        Destroy(water);
    }
    catch (...)
    {
    }
    return nullptr;
}

void CActorFactoryWater::Destroy(TorvaneApi::IComponent* object)
{
    TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    // No frame is drawn while the node and mesh instance go.
    CCriticalSectionLock held(graphics != nullptr ? graphics->GetCriticalSection() : nullptr);
    // The actor goes whatever its graphics objects do; their failure follows.
    std::exception_ptr failure;
    auto* water = dynamic_cast<CActorWater*>(actor);
    if (water != nullptr && water->IsInstanced())
    {
        try
        {
            TakeDownComponents(*water);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    CommonRemoval(actor);
    if (failure)
        std::rethrow_exception(failure);
}

void CActorFactoryWater::TakeDownComponents(CActorWater& water)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // Once the other modules have gone (the engine's end), the logic
    // module's own removal takes the components apart with the water.
    if (graphics == nullptr || logic == nullptr)
        return;
    for (const bool meshFirst : {true, false})
    {
        TorvaneApi::IComponent* component = meshFirst ? water.GetMeshComponent() : water.GetNodeComponent();
        if (component == nullptr || !component->IsInstanced())
            continue;
        // Leaving the water makes it forget the component.
        if (component->GetParentActor() == &water)
            water.ComponentRemove(component);
        RemoveWaterObject(*graphics, WaterWrapped(component));
        logic->ComponentRemove(component);
        if (meshFirst)
            water.SetMeshComponent(nullptr);
        else
            water.SetNodeComponent(nullptr);
    }
}

}
