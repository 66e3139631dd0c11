// The scene's registry of units and lootables, the notifications that a
// unit goes down or leaves, the per-slice reaper and the range queries.
//
// The notifications and the reaper call out to every listed unit, and a unit
// reached may take itself or another out of `Units` (a spawner taking back
// its unit, a unit dying in its own hook): the lists' walks survive that.

#include "actors/ActorScene.h"

#include "GameManager.h"
#include "actors/ScenePickable.h"
#include "units/BaseUnit.h"

#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

bool IsPartyType(const std::string& type) { return type == "TeammateUnit" || type == "GoonUnit"; }

/// Whether `at` lies within `range` of `centre`, the distance computed in
/// single precision and compared as it is; `distance` gets it when it does.
/// The squared distance turns the far candidates away without a root.
bool WithinRange(const TorvaneMath::CVector3& at, const TorvaneMath::CVector3& centre, float range, float& distance)
{
    if (!(range >= 0.0f))
        return false;
    const float squared = at.SquaredDistance(centre);
    if (squared > range * range * 1.001f + 1e-6f)
        return false;
    distance = std::sqrt(squared);
    return distance <= range;
}

/// Sorts the whole pair list: nearest first, ties by the pointer's value.
void SortPairs(CActorScene::CPairList& pairs)
{
    std::sort(pairs.begin(), pairs.end(), [](const auto& left, const auto& right) {
        if (left.first != right.first)
            return left.first < right.first;
        return std::less<TorvaneApi::IActor*>()(left.second, right.second);
    });
}

/// Whether the actor's type is the text; an empty text matches every type.
bool TypeMatches(TorvaneApi::IActor* actor, const std::string& type)
{
    return type.empty() || actor->GetTypeName() == type;
}

bool TypeListed(TorvaneApi::IActor* actor, const std::vector<std::string>& types)
{
    return std::find(types.begin(), types.end(), actor->GetTypeName()) != types.end();
}

bool PropertyIsTrue(TorvaneApi::IActor* actor, const std::string& name)
{
    std::string value;
    return ReadPropertyText(*actor, name, value) && value == "True";
}

/// Appends {distance, actor} for every actor of `list` within range of the
/// actor `from` that `take` accepts, then sorts the whole pair list.
template <class T, class Take>
void PairsInRange(const TSceneList<T>& list, float range, TorvaneApi::IActor* from, Take take,
                  CActorScene::CPairList& result)
{
    if (from != nullptr)
        list.Read([&](T* actor) {
            if (!take(actor))
                return;
            float distance = 0.0f;
            if (WithinRange(actor->GetPosition(), from->GetPosition(), range, distance))
                result.emplace_back(distance, actor);
        });
    SortPairs(result);
}

}

// ---------------------------------------------------------------------------
// registry

void CActorScene::AddUnit(CBaseUnit* unit)
{
    if (!Units.AppendUnique(unit))
        return;
    // The minimap, the map and the HUD's party panel take their markers when
    // they join the game.
    Minimap.Reach();
    if (IsPartyType(unit->GetTypeName()))
        PartyPanel.Reach();
}

void CActorScene::RemoveUnit(CBaseUnit* unit)
{
    if (!Units.Contains(unit))
        return;
    if (IsPartyType(unit->GetTypeName()))
        PartyPanel.Reach();
    Units.RemoveFirst(unit);
}

void CActorScene::AddLootable(TorvaneApi::IActor* actor) { Lootables.AppendUnique(actor); }

void CActorScene::RemoveLootable(TorvaneApi::IActor* actor) { Lootables.RemoveFirst(actor); }

void CActorScene::ReviveUnit(CBaseUnit* unit)
{
    if (unit == nullptr || !unit->Down)
        return;
    unit->Revive();
    if (IsPartyType(unit->GetTypeName()))
        PartyPanel.Reach();
}

void CActorScene::ReviveAllUnits()
{
    Units.ForEach([this](CBaseUnit* unit) { ReviveUnit(unit); });
}

// ---------------------------------------------------------------------------
// notifications

void CActorScene::ForgetNearbyActor(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    if (actor == DialogPartner)
    {
        // The partner's picture leaves the HUD with the partner.
        PartyPanel.Reach();
        DialogPartner = nullptr;
    }
    auto* npc = dynamic_cast<CBaseUnit*>(actor);
    if (npc != nullptr && NearbyNPCs.Contains(npc))
    {
        // The NPC walks on once its path moves exist.
        NearbyNPCs.RemoveFirst(npc);
    }
}

void CActorScene::OnActorRemoved(TorvaneApi::IActor* actor)
{
    if (actor == nullptr)
        return;
    ForgetNearbyActor(actor);
    auto* unit = dynamic_cast<CBaseUnit*>(actor);
    if (GameMode != nullptr)
        GameMode->OnUnitRemoved(unit);
    if (IsPartyType(actor->GetTypeName()))
        PartyPanel.Reach();
    Minimap.Reach();
    EffectPool.ForgetActor(actor);
    Units.ForEach([actor](CBaseUnit* listed) { listed->OnUnitDied(actor); });
    Pickables.ForEach([actor](Axilane::CActor* pickable) {
        if (auto* pickableUnit = dynamic_cast<CBaseUnit*>(pickable))
            pickableUnit->OnUnitDied(actor);
    });
    // The projectiles forget the actor once the scene keeps projectiles.
}

void CActorScene::OnUnitFainted(CBaseUnit* unit)
{
    if (unit == nullptr)
        return;
    ForgetNearbyActor(unit);
    if (IsPartyType(unit->GetTypeName()))
        PartyPanel.Reach();
    EffectPool.ForgetActor(unit);
    Units.ForEach([unit](CBaseUnit* listed) { listed->OnUnitFainted(unit); });
}

// ---------------------------------------------------------------------------
// the reaper

void CActorScene::RemoveDeadUnits()
{
    CBaseUnit* const playerUnit = GetPlayerBaseUnit();
    CBaseUnit* takenOut = nullptr;
    Units.ForEachUntil([&](CBaseUnit* unit) {
        if (unit == playerUnit)
        {
            if (unit->IsDead())
                unit->Die(false);
            return false;
        }
        if (unit->ShouldFaint())
        {
            OnUnitFainted(unit);
            unit->Faint();
            return true;
        }
        if (!unit->IsDead())
            return false;
        OnActorRemoved(unit);
        unit->Die(false);
        if (!unit->IsDeathHandled())
            return false;
        takenOut = unit;
        return true;
    });
    // `Units` changes only once its walk has ended.
    if (takenOut != nullptr)
        TakeOutUnit(takenOut);
}

void CActorScene::TakeOutUnit(CBaseUnit* unit)
{
    if (!Units.RemoveFirst(unit))
        return;
    CRPGGameManager& game = GetRPGGameManager();
    unit->SetVisible(false);
    if (game.IsEditorMode())
    {
        ParkedUnits.Append(unit);
        return;
    }
    unit->OnLeaveWorld();
    if (TorvaneApi::ILogicInterface* logic = game.GetLogic())
        logic->ActorRemove(unit);
}

// ---------------------------------------------------------------------------
// range queries

template <class Centre, class Take>
void CActorScene::FilterUnits(const std::vector<std::string>* types, const std::string& type, float range,
                              Centre centre, bool includeDown, Take take)
{
    // The distance goes first: it turns away most units of a scene, and the
    // filter's other tests read more of each unit.
    Units.Read([&](CBaseUnit* unit) {
        const TorvaneMath::CVector3& at = unit->GetPosition();
        float distance = 0.0f;
        if (!WithinRange(at, centre(), range, distance))
            return;
        if ((!includeDown && unit->Down) || !unit->Active || unit->IsSpawning())
            return;
        if (types == nullptr)
        {
            if (TypeMatches(unit, type))
                take(unit, distance);
            return;
        }
        // Taken once for every text of the list that names its type.
        for (const std::string& listed : *types)
            if (listed == unit->GetTypeName())
                take(unit, distance);
    });
}

template <class Take>
void CActorScene::FilterPickables(Take take)
{
    Pickables.Read([&](Axilane::CActor* actor) {
        auto* pickable = dynamic_cast<IScenePickable*>(actor);
        if (pickable != nullptr && pickable->IsAvailable() && pickable->IsQueryable())
            take(actor, *pickable);
    });
}

void CActorScene::CollectUnits(const std::vector<std::string>* types, const std::string& type, float range,
                               const TorvaneMath::CVector3* point, TorvaneApi::IActor* from, bool includeDown,
                               bool includePickables, CActorList& result)
{
    if (point == nullptr && from == nullptr)
        return;
    // The actor's position is read afresh for every candidate: a candidate's
    // own calls may move it.
    auto centre = [&]() -> const TorvaneMath::CVector3& { return point != nullptr ? *point : from->GetPosition(); };
    FilterUnits(types, type, range, centre, includeDown, [&](CBaseUnit* unit, float) { result.push_back(unit); });
    if (includePickables)
        FilterPickables([&](Axilane::CActor* actor, IScenePickable&) {
            float distance = 0.0f;
            if (WithinRange(actor->GetPosition(), centre(), range, distance))
                result.push_back(actor);
        });
}

void CActorScene::FindUnitsInRange(const std::string& type, float range, const TorvaneMath::CVector3& point,
                                   bool includeDown, bool includePickables, CActorList& result)
{
    CollectUnits(nullptr, type, range, &point, nullptr, includeDown, includePickables, result);
}

void CActorScene::FindUnitsNearActor(const std::string& type, float range, TorvaneApi::IActor* actor,
                                     bool includeDown, bool includePickables, CActorList& result)
{
    CollectUnits(nullptr, type, range, nullptr, actor, includeDown, includePickables, result);
}

void CActorScene::FindUnitsOfTypesInRange(const std::vector<std::string>& types, float range,
                                          const TorvaneMath::CVector3& point, bool includeDown,
                                          bool includePickables, CActorList& result)
{
    CollectUnits(&types, std::string(), range, &point, nullptr, includeDown, includePickables, result);
}

void CActorScene::FindUnitsOfTypesNearActor(const std::vector<std::string>& types, float range,
                                            TorvaneApi::IActor* actor, bool includeDown, bool includePickables,
                                            CActorList& result)
{
    CollectUnits(&types, std::string(), range, nullptr, actor, includeDown, includePickables, result);
}

void CActorScene::FindNearestUnitsOfTypes(const std::vector<std::string>& types, float range,
                                          TorvaneApi::IActor* actor, bool includeDown, bool includePickables,
                                          CPairList& result, bool keyByAttackPriority)
{
    if (actor != nullptr)
    {
        auto centre = [actor]() -> const TorvaneMath::CVector3& { return actor->GetPosition(); };
        FilterUnits(&types, std::string(), range, centre, includeDown, [&](CBaseUnit* unit, float distance) {
            result.emplace_back(keyByAttackPriority ? unit->AttackPriority : distance, unit);
        });
        if (includePickables)
            FilterPickables([&](Axilane::CActor* pickable, IScenePickable& side) {
                float distance = 0.0f;
                if (WithinRange(pickable->GetPosition(), centre(), range, distance))
                    result.emplace_back(keyByAttackPriority ? side.GetAttackPriority() : distance, pickable);
            });
    }
    SortPairs(result);
}

void CActorScene::FindLootablesInRange(const std::string& type, float range, TorvaneApi::IActor* actor,
                                       CPairList& result)
{
    PairsInRange(Lootables, range, actor, [&](TorvaneApi::IActor* lootable) { return TypeMatches(lootable, type); },
                 result);
}

void CActorScene::FindVehiclesInRange(const std::vector<std::string>& types, float range, TorvaneApi::IActor* actor,
                                      CPairList& result)
{
    PairsInRange(Vehicles, range, actor, [&](Axilane::CActor* vehicle) { return TypeListed(vehicle, types); },
                 result);
}

void CActorScene::FindSubwayTriggersInRange(float range, TorvaneApi::IActor* actor, CPairList& result)
{
    PairsInRange(LoadMapTriggers, range, actor,
                 [](Axilane::CActor* trigger) { return PropertyIsTrue(trigger, "Is_subway_trigger"); }, result);
}

void CActorScene::FindPickablesOfTypesInRange(const std::vector<std::string>& types, float range,
                                              TorvaneApi::IActor* actor, bool onlyPickable, CPairList& result)
{
    PairsInRange(Pickables, range, actor,
                 [&](Axilane::CActor* pickable) {
                     auto* side = dynamic_cast<IScenePickable*>(pickable);
                     return TypeListed(pickable, types) && side != nullptr && side->IsAvailable() &&
                            (!onlyPickable || PropertyIsTrue(pickable, "Pickable"));
                 },
                 result);
}

void CActorScene::FindPickablesInRange(const std::string& type, float range, TorvaneApi::IActor* actor,
                                       bool onlyPickable, CPairList& result)
{
    PairsInRange(Pickables, range, actor,
                 [&](Axilane::CActor* pickable) {
                     return TypeMatches(pickable, type) && (!onlyPickable || PropertyIsTrue(pickable, "Pickable"));
                 },
                 result);
}

void CActorScene::FindPickableContainersInRange(const std::string& type, float range, TorvaneApi::IActor* actor,
                                                CPairList& result)
{
    PairsInRange(PickableContainers, range, actor,
                 [&](Axilane::CActor* container) { return TypeMatches(container, type); }, result);
}

}
