/*
 * Supplies the factory for CEnemyUnit from one constant row and takes its units apart on
 * destruction. The graphics body goes first, while the unit's pointers to it still hold, and the
 * actor then passes through the common removal. Within the body the order is sense area, animation
 * pointers, mesh, then nodes.
 */
#include "game/world/units/enemies/EnemyUnitFactory.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/world/units/enemies/EnemyUnit.h"

#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

const SFactoryRow kEnemyUnitRow = {"EnemyUnit", true, true, nullptr, 0};

}

CEnemyUnitFactory::CEnemyUnitFactory() : TGameActorFactory<CEnemyUnit>(kEnemyUnitRow) {}

const SFactoryRow& CEnemyUnitFactory::Row() { return kEnemyUnitRow; }

void CEnemyUnitFactory::Destroy(TorvaneApi::IComponent* object)
{
    auto* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    // Null, or an object that is no actor, is left alone; an actor of another class skips the body
    // stage and gets only the common removal.
    if (actor == nullptr)
        return;
    if (auto* unit = dynamic_cast<CEnemyUnit*>(actor))
        TakeDownDedaroBody(*unit);
    CommonRemoval(actor);
}

void CEnemyUnitFactory::TakeDownDedaroBody(CEnemyUnit& unit)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // Once the other modules have gone (the engine's end), the logic
    // module's own removal takes the components apart with the unit.
    if (graphics == nullptr || logic == nullptr)
        return;
    // The sense area hangs under the unit's node.
    unit.RemoveSenseArea();
    // These point into the mesh's animations, so they are forgotten before the mesh goes and
    // cannot dangle.
    unit.AnimationSlots.fill(nullptr);
    unit.Animations = nullptr;
    TorvaneApi::IComponent* meshComponent = unit.MeshComponent;
    if (meshComponent != nullptr && meshComponent->IsInstanced())
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(meshComponent);
        TorvaneApi::IMeshInstance* mesh = link != nullptr ? link->GetComponentObject() : nullptr;
        if (mesh != nullptr)
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            // Unregistering needs the mesh to exist still, so it comes before the removal below,
            // which takes the lock again.
            graphics->AnimationUnregisterMeshInstance(mesh);
        }
        unit.ComponentRemove(meshComponent);
        if (mesh != nullptr)
        {
            // A mesh was found only through `link`, so `link` is not null here. The component lets
            // go of the mesh before the mesh is removed.
            link->SetComponentObject(static_cast<TorvaneApi::IMeshInstance*>(nullptr));
            CCriticalSectionLock held(graphics->GetCriticalSection());
            graphics->MeshInstanceRemove(mesh);
        }
        logic->ComponentRemove(meshComponent);
        unit.MeshComponent = nullptr;
    }
    TorvaneApi::IComponent* nodeComponent = unit.NodeComponent;
    if (nodeComponent != nullptr && nodeComponent->IsInstanced())
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentNode*>(nodeComponent);
        TorvaneApi::INode* node = link != nullptr ? link->GetComponentObject() : nullptr;
        unit.ComponentRemove(nodeComponent);
        if (node != nullptr)
            link->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (node != nullptr)
                graphics->NodeRemove(node);
            // Tested apart from `node`: the helper goes even when the component held no node.
            if (unit.HelperNode != nullptr)
                graphics->NodeRemove(unit.HelperNode);
        }
        unit.HelperNode = nullptr;
        logic->ComponentRemove(nodeComponent);
        unit.NodeComponent = nullptr;
    }
}

}
