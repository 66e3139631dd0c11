#include "game/world/units/party/NPCUnitFactory.h"

#include "game/base/EngineApis.h"
#include "game/world/units/party/NPCUnit.h"

namespace Ashgrave
{

namespace
{

const SFactoryRow kNPCUnitRow = {"NPCUnit", true, false, nullptr, 0};

}

CNPCUnitFactory::CNPCUnitFactory() : TGameActorFactory<CNPCUnit>(kNPCUnitRow) {}

const SFactoryRow& CNPCUnitFactory::Row() { return kNPCUnitRow; }

void CNPCUnitFactory::Destroy(TorvaneApi::IComponent* object)
{
    auto* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    // Once the other modules have gone (the engine's end), the logic
    // module's own removal takes the components apart with the unit.
    auto* npc = dynamic_cast<CNPCUnit*>(actor);
    if (npc != nullptr && EngineApis().GetGraphics() != nullptr && EngineApis().GetLogic() != nullptr)
        npc->RemoveBody();
    CommonRemoval(actor);
}

}
