#include "game/units/party/TeammateUnitFactory.h"

#include "game/CriticalSectionLock.h"
#include "game/EngineApis.h"
#include "game/units/party/TeammateUnit.h"

#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

const SFactoryRow kTeammateUnitRow = {"TeammateUnit", true, false, nullptr, 0};

}

CTeammateUnitFactory::CTeammateUnitFactory() : TGameActorFactory<CTeammateUnit>(kTeammateUnitRow) {}

const SFactoryRow& CTeammateUnitFactory::Row() { return kTeammateUnitRow; }

void CTeammateUnitFactory::Destroy(TorvaneApi::IComponent* object)
{
    auto* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    if (auto* unit = dynamic_cast<CTeammateUnit*>(actor))
        TakeDownBody(*unit);
    CommonRemoval(actor);
}

void CTeammateUnitFactory::TakeDownBody(CTeammateUnit& unit)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // Once the other modules have gone (the engine's end), the logic
    // module's own removal takes the components apart with the unit.
    if (graphics == nullptr || logic == nullptr)
        return;
    TorvaneApi::IComponent* meshComponent = unit.MeshComponent;
    if (meshComponent != nullptr && meshComponent->IsInstanced())
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(meshComponent);
        TorvaneApi::IMeshInstance* mesh = link != nullptr ? link->GetComponentObject() : nullptr;
        if (mesh != nullptr)
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            graphics->AnimationUnregisterMeshInstance(mesh);
        }
        unit.ComponentRemove(meshComponent);
        if (mesh != nullptr)
        {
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
        {
            link->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
            CCriticalSectionLock held(graphics->GetCriticalSection());
            graphics->NodeRemove(node);
        }
        logic->ComponentRemove(nodeComponent);
        unit.NodeComponent = nullptr;
    }
}

}
