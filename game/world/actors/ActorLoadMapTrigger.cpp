/*
 * Keeps a flag that says whether the player's unit stands in a box. The box's node comes in
 * through OnComponentAttached and goes in OnComponentDetached; AreaHolds tests a point against it,
 * and Update stores the answer, so the flag is as old as the last update. The tie to a save
 * manager begins in RegisterSaves and ends in ReleaseFromScene.
 */
#include "game/world/actors/ActorLoadMapTrigger.h"

#include "game/base/CurrentScene.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"

#include <Core/PropertyText.h>

namespace Ashgrave
{

namespace
{

/// Half the edge of the box of a map exit without a node.
constexpr float kBareHalfEdge = 0.5f;

}

CActorLoadMapTrigger::CActorLoadMapTrigger(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                           const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

// Inside a destructor the call reaches this class's ReleaseFromScene, not an override in a derived
// class.
CActorLoadMapTrigger::~CActorLoadMapTrigger() { ReleaseFromScene(); }

const Core::CPropertyTable& CActorLoadMapTrigger::ClassProperties()
{
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<CActorLoadMapTrigger>("CActorLoadMapTrigger", ".\\ActorLoadMapTrigger",
                                                          &CActor::ClassProperties())
            .Stored("Is_subway_trigger", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE,
                    "Whether the exit is a subway entrance", "False")
            .Stored("SubwayEntranceName", Core::CPT_STRING, Core::CPropertyTable::WRITABLE,
                    "The entrance a party arriving here came through", "")
            .Stored("PlayerPos_X", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE,
                    "How far along X from the exit an arriving party stands", "0")
            .Stored("PlayerPos_Z", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE,
                    "How far along Z from the exit an arriving party stands", "0")
            .Build();
    return table;
}

const Core::CPropertyTable* CActorLoadMapTrigger::GetClassPropertyTable() const { return &ClassProperties(); }

bool CActorLoadMapTrigger::IsSubwayTrigger() { return Core::PropertyText::ToBool(GetPropertyValue("Is_subway_trigger")); }

bool CActorLoadMapTrigger::AreaHolds(const TorvaneMath::CVector3& point)
{
    // The half edge counts only without a node: an exit at X = 10 then reaches from 9.5 to 10.5.
    return BoxAreaHolds(FindAreaNode(), GetPosition(), kBareHalfEdge, point);
}

void CActorLoadMapTrigger::Update(int)
{
    IUnitScene* scene = CurrentScene().GetUnitScene();
    CBaseUnit* unit = scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    // Without a scene or a player's unit the flag becomes false; it does not keep its last answer.
    playerInside = unit != nullptr && AreaHolds(unit->GetPosition());
}

void CActorLoadMapTrigger::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection*)
{
    NoteAttachedComponent(component);
}

void CActorLoadMapTrigger::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    // Forgotten before the base class handles the detach, so no pointer to the component is left
    // here by then.
    ForgetBodyComponent(component);
    CActor::OnComponentDetached(component, siblings);
}

void CActorLoadMapTrigger::RegisterSaves(CLoadSaveManager& saves) { saves.RegisterObject(this); }

void CActorLoadMapTrigger::ReleaseFromScene()
{
    // Without an owner nothing happens, so the destructor can call this for an exit that was never
    // registered.
    if (CLoadSaveManager* saves = GetOwner())
        saves->UnregisterObject(this);
}

}
