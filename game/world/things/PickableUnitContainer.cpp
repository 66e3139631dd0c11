/*
 * Ties a container to the one unit it holds and carries that tie through a save by the unit's
 * actor name. Each change of the held unit goes through SetCarriedUnit, which keeps the unit's
 * back pointer in step; loading, releasing and destruction use it too.
 */
#include "game/world/things/PickableUnitContainer.h"

#include "game/base/EngineApis.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/things/PickableMapObjects.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Logic.h>

namespace Ashgrave
{

namespace
{

/// The pickable unit of that actor name, or null (also without a logic module).
CPickableUnit* FindHeldPickable(const std::string& name)
{
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (name.empty() || logic == nullptr)
        return nullptr;
    try
    {
        // Both a lookup that throws a core exception and an actor of another class end as null, so
        // a load leaves the container empty instead of failing.
        return dynamic_cast<CPickableUnit*>(logic->ActorGet(name));
    }
    catch (const Core::CCoreException&)
    {
        return nullptr;
    }
}

}

CPickableUnitContainer::CPickableUnitContainer(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                               const std::string& theTypeName,
                                               TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CPickableUnitContainer::~CPickableUnitContainer() { SetCarriedUnit(nullptr); }

void CPickableUnitContainer::SetCarriedUnit(CPickableUnit* unit)
{
    if (carriedUnit == unit)
        return;
    // The old unit is told only if it still names this container; one that has gone to a carrier
    // or elsewhere keeps its newer link.
    if (carriedUnit != nullptr && carriedUnit->GetContainer() == this)
        carriedUnit->OnPairedWithContainer(nullptr);
    carriedUnit = unit;
    if (carriedUnit != nullptr)
        carriedUnit->OnPairedWithContainer(this);
}

bool CPickableUnitContainer::Use()
{
    if (carriedUnit == nullptr || used)
        return false;
    // Nothing here clears the flag again except a load, so putting in another unit does not make
    // the container usable a second time.
    used = true;
    return true;
}

void CPickableUnitContainer::RegisterSaves(CLoadSaveManager& saves) { saves.RegisterObject(this); }

void CPickableUnitContainer::ReleaseFromScene()
{
    SetCarriedUnit(nullptr);
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

bool CPickableUnitContainer::Serialize(bool load)
{
    if (!load)
        return WriteText128(carriedUnit != nullptr ? carriedUnit->GetName() : std::string()) && WriteBool(used);
    std::string name;
    bool wasUsed = false;
    // Reads in the order the save writes, name and then flag. Both go into locals first, so a
    // failed read leaves the held unit and the flag as they were.
    if (!ReadText128(name) || !ReadBool(wasUsed))
        return false;
    used = wasUsed;
    SetCarriedUnit(FindHeldPickable(name));
    return true;
}

}
