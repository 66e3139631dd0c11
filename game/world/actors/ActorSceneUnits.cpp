// The scene's registry of units and lootables, the notifications that a
// unit goes down or leaves, the per-slice reaper and the range queries.
//
// The notifications and the reaper call out to every listed unit, and a unit
// reached may take itself or another out of `Units` (a spawner taking back
// its unit, a unit dying in its own hook): the lists' walks survive that.
//
// A unit is thousands of bytes, and reading its position (through the node)
// or asking whether it faints or dies touches pages of its own for every
// unit. The range queries scan packed copies of the positions instead, the
// "spots", and reach only the units within range; the copies are read again
// once per slice, and a unit's after it moved. The AI's queries (the units
// near a point, of some types or of any) read the spots through a grid of
// them by type and cell (CUnitGrid): a dedaro's re-plan reads the party's
// units near it, not the wave around it. The reaper rests while no unit
// joined or left and no hit, faint, revival or death was counted since its
// last walk found nothing to do.

#include "game/world/actors/ActorScene.h"

#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"
#include "game/world/actors/ScenePickable.h"
#include "game/world/views/HUDPartyPanel.h"
#include "game/world/views/HUDPartnerPicture.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/DefendArea.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>
#include <cmath>

namespace Ashgrave
{

namespace
{

bool IsPartyType(const std::string& type) { return type == "TeammateUnit" || type == "GoonUnit"; }

/// The squared distance beyond which no point lies within `range`: a little
/// over the square, so that the root decides the points on the edge.
float SquaredReach(float range) { return range * range * 1.001f + 1e-6f; }

/// Whether `at` lies within `range` of `centre`, the distance computed in
/// single precision and compared as it is; `distance` gets it when it does.
/// The squared distance turns the far candidates away without a root.
bool WithinRange(const TorvaneMath::CVector3& at, const TorvaneMath::CVector3& centre, float range, float& distance)
{
    if (!(range >= 0.0f))
        return false;
    const float squared = at.SquaredDistance(centre);
    if (squared > SquaredReach(range))
        return false;
    distance = std::sqrt(squared);
    return distance <= range;
}

/// The first place from `place` on whose point is no farther than
/// `squaredReach` from `centre`; `count` when none is.
std::size_t NextNear(const TorvaneMath::CVector3* points, std::size_t count, std::size_t place,
                     const TorvaneMath::CVector3& centre, float squaredReach)
{
    while (place < count && points[place].SquaredDistance(centre) > squaredReach)
        ++place;
    return place;
}

typedef std::pair<CBaseUnit*, std::size_t> SpotPlace;

/// Orders {unit, place} pairs by unit, then place.
bool ByUnit(const SpotPlace& left, const SpotPlace& right)
{
    if (left.first != right.first)
        return std::less<CBaseUnit*>()(left.first, right.first);
    return left.second < right.second;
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

/// Calls `take(unit, distance)` when the unit passes the query's filter: once
/// for the type (empty: any), or once for every text of `types` naming its type.
template <class Take>
void TakeIfListed(CBaseUnit* unit, const std::vector<std::string>* types, const std::string& type, bool includeDown,
                  float distance, Take& take)
{
    if ((!includeDown && unit->Down) || !unit->Active || unit->IsSpawning())
        return;
    if (types == nullptr)
    {
        if (TypeMatches(unit, type))
            take(unit, distance);
        return;
    }
    // The type as the actor records it, read in place: the unit's own
    // GetTypeName hands out a copy (a long name's on the heap) for every
    // text, and every dedaro's re-plan asks this of the party's units.
    const std::string& unitType = static_cast<TorvaneApi::IActor*>(unit)->GetTypeName();
    for (const std::string& listed : *types)
        if (listed == unitType)
            take(unit, distance);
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
    SpotsListed = false;
    // The minimap, the map and the HUD's party panel take their markers when
    // they join the game.
    Minimap.AddUnitMarkers(unit);
    if (IsPartyType(unit->GetTypeName()))
        HUDPartyPanel().AddPartyMember(unit);
}

void CActorScene::RemoveUnit(CBaseUnit* unit)
{
    if (!Units.Contains(unit))
        return;
    if (IsPartyType(unit->GetTypeName()))
        HUDPartyPanel().RemovePartyMember(unit);
    Units.RemoveFirst(unit);
    SpotsListed = false;
}

// The pickup hints read the lootables inside the rendered frame.
void CActorScene::AddLootable(TorvaneApi::IActor* actor)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
    Lootables.AppendUnique(actor);
}

void CActorScene::RemoveLootable(TorvaneApi::IActor* actor)
{
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> frame(EngineApis().GetGraphics());
    Lootables.RemoveFirst(actor);
}

void CActorScene::ReviveUnit(CBaseUnit* unit)
{
    if (unit == nullptr || !unit->Down)
        return;
    unit->Revive();
    if (IsPartyType(unit->GetTypeName()))
        HUDPartyPanel().UndimPartyMember(unit);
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
        HUDPartnerPicture().ShowPartnerPicture(HUDPartnerInfo{});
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
    // The dead-unit path (and a spawner clearing its units): the mode counts the kill.
    if (GameMode != nullptr && unit != nullptr)
        GameMode->OnUnitDied(unit);
    if (IsPartyType(actor->GetTypeName()))
        HUDPartyPanel().RemovePartyMember(unit);
    Minimap.RemoveActorMarkers(actor);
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
        HUDPartyPanel().DimPartyMember(unit);
    EffectPool.ForgetActor(unit);
    Units.ForEach([unit](CBaseUnit* listed) { listed->OnUnitFainted(unit); });
}

// ---------------------------------------------------------------------------
// the reaper

void CActorScene::RemoveDeadUnits()
{
    CBaseUnit* const playerUnit = GetPlayerBaseUnit();
    if (ReaperMayRest(playerUnit))
        return;
    // Counted before the walk: a change during it makes the next slice walk again.
    const std::uint64_t changes = CBaseUnit::GetFaintOrDeathChanges();
    bool quiet = true;
    CBaseUnit* takenOut = nullptr;
    Units.ForEachUntil([&](CBaseUnit* unit) {
        if (unit == playerUnit)
        {
            if (!unit->IsDead())
                return false;
            quiet = false;
            unit->Die(false);
            return false;
        }
        if (unit->ShouldFaint())
        {
            quiet = false;
            OnUnitFainted(unit);
            unit->Faint();
            return true;
        }
        if (!unit->IsDead())
            return false;
        quiet = false;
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
    ReaperWalked(quiet, playerUnit);
    ReaperRestedAtChange = changes;
}

bool CActorScene::ReaperMayRest(CBaseUnit* playerUnit)
{
    // A unit that joined or left, another player's unit, or a counted change
    // of any unit (a hit, a faint, a revival, a death) asks every unit again.
    return ReaperRests && playerUnit == ReaperRestedPlayer &&
           ReaperRestedAtChange == CBaseUnit::GetFaintOrDeathChanges() && SpotsListed &&
           SpotUnits.size() == Units.Count();
}

void CActorScene::ReaperWalked(bool quiet, CBaseUnit* playerUnit)
{
    ReaperRests = false;
    if (!quiet)
        return;
    ListSpots();
    ReaperRests = true;
    ReaperRestedPlayer = playerUnit;
}

// ---------------------------------------------------------------------------
// the spots

void CActorScene::ListSpots()
{
    if (SpotsListed && SpotUnits.size() == Units.Count())
        return;
    SpotUnits.clear();
    Units.Read([this](CBaseUnit* unit) { SpotUnits.push_back(unit); });
    SpotPositions.resize(SpotUnits.size());
    SpotPlaces.clear();
    std::vector<std::string> types;
    types.reserve(SpotUnits.size());
    for (CBaseUnit* unit : SpotUnits)
        types.push_back(unit->GetTypeName());
    SpotGrid.List(types);
    SpotMarks.assign(SpotUnits.size(), 0);
    SpotsListed = true;
    SpotsPlaced = false;
    ReaperRests = false;
}

bool CActorScene::SpotsMovedSince() const
{
    return SpotsReadRound != CBaseUnit::GetMovedUnitsRound() || SpotsReadMoves != CBaseUnit::GetMovedUnits().size();
}

void CActorScene::PlaceSpots() { PlaceSpotKinds(nullptr); }

void CActorScene::PlaceSpotKinds(const std::vector<int>* kinds)
{
    ListSpots();
    const std::vector<CBaseUnit*>& moved = CBaseUnit::GetMovedUnits();
    if (!SpotsPlaced || SpotsReadRound != CBaseUnit::GetMovedUnitsRound() || moved.size() < SpotsReadMoves)
    {
        // The path grid may have been built or released since. Every kind
        // is read again when a query first asks for it.
        SpotGrid.Cover(PathGrid.HasGrid() ? &PathGrid.GetGrid() : nullptr);
        SpotKindsRead.assign(SpotGrid.CountKinds(), 0);
    }
    else if (moved.size() > SpotsReadMoves)
    {
        if (SpotPlaces.empty())
        {
            for (std::size_t place = 0; place < SpotUnits.size(); ++place)
                SpotPlaces.emplace_back(SpotUnits[place], place);
            std::sort(SpotPlaces.begin(), SpotPlaces.end(), ByUnit);
            SpotTwins = std::adjacent_find(SpotPlaces.begin(), SpotPlaces.end(),
                                           [](const SpotPlace& a, const SpotPlace& b) { return a.first == b.first; }) !=
                        SpotPlaces.end();
        }
        // Only a listed unit is reached: a journal entry may name a unit
        // destroyed since it moved. A unit listed twice has a place each.
        // A unit of a kind not read since the slice began is read with its
        // kind, when a query asks for it.
        auto place = [this](std::size_t at) {
            if (SpotKindsRead[static_cast<std::size_t>(SpotGrid.KindOf(at))] == 0)
                return;
            SpotPositions[at] = SpotUnits[at]->GetPosition();
            SpotGrid.Place(at, SpotPositions[at]);
        };
        for (std::size_t entry = SpotsReadMoves; entry < moved.size(); ++entry)
        {
            // The slice moves the units in list order: the place after the
            // last one found is tried before the search (never for a list
            // with a unit in it twice, whose other place the search finds).
            CBaseUnit* const unit = moved[entry];
            if (!SpotTwins && SpotCursor + 1 < SpotUnits.size() && SpotUnits[SpotCursor + 1] == unit)
            {
                ++SpotCursor;
                place(SpotCursor);
                continue;
            }
            const SpotPlace first(unit, 0);
            for (auto found = std::lower_bound(SpotPlaces.begin(), SpotPlaces.end(), first, ByUnit);
                 found != SpotPlaces.end() && found->first == first.first; ++found)
            {
                place(found->second);
                SpotCursor = found->second;
            }
        }
    }
    SpotsPlaced = true;
    SpotsReadRound = CBaseUnit::GetMovedUnitsRound();
    SpotsReadMoves = moved.size();
    auto read = [this](int kind) {
        std::uint8_t& done = SpotKindsRead[static_cast<std::size_t>(kind)];
        if (done != 0)
            return;
        for (const std::uint32_t at : SpotGrid.PlacesOf(kind))
        {
            SpotPositions[at] = SpotUnits[at]->GetPosition();
            SpotGrid.Place(at, SpotPositions[at]);
        }
        done = 1;
    };
    if (kinds == nullptr)
        for (std::size_t kind = 0; kind < SpotGrid.CountKinds(); ++kind)
            read(static_cast<int>(kind));
    else
        for (const int kind : *kinds)
            read(kind);
}

void CActorScene::TakeOutUnit(CBaseUnit* unit)
{
    if (!Units.RemoveFirst(unit))
        return;
    SpotsListed = false;
    unit->SetVisible(false);
    if (ProjectPlace().IsEditorMode())
    {
        ParkedUnits.Append(unit);
        return;
    }
    unit->OnLeaveWorld();
    if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
        logic->ActorRemove(unit);
}

// ---------------------------------------------------------------------------
// range queries

void CActorScene::CollectSpotCandidates(const std::vector<std::string>* types, const std::string& type,
                                        const TorvaneMath::CVector3& point, float range,
                                        std::vector<std::uint32_t>& places)
{
    places.clear();
    ListSpots();
    std::vector<int>& kinds = SpotKindsWanted;
    kinds.clear();
    if (types == nullptr && type.empty())
    {
        for (std::size_t kind = 0; kind < SpotGrid.CountKinds(); ++kind)
            kinds.push_back(static_cast<int>(kind));
    }
    else if (types == nullptr)
    {
        const int kind = SpotGrid.FindKind(type);
        if (kind >= 0)
            kinds.push_back(kind);
    }
    else
    {
        for (std::size_t index = 0; index < types->size(); ++index)
        {
            const std::string& listed = (*types)[index];
            // A type listed twice is collected once and taken twice.
            if (std::find(types->begin(), types->begin() + static_cast<std::ptrdiff_t>(index), listed) !=
                types->begin() + static_cast<std::ptrdiff_t>(index))
                continue;
            const int kind = SpotGrid.FindKind(listed);
            if (kind >= 0)
                kinds.push_back(kind);
        }
    }
    PlaceSpotKinds(&kinds);
    for (const int kind : kinds)
        SpotGrid.CollectNear(kind, point, range, places);
    // Many candidates are put in list order by their marks, a few sorted.
    if (places.size() * 8 <= SpotUnits.size())
    {
        std::sort(places.begin(), places.end());
        return;
    }
    for (const std::uint32_t place : places)
        SpotMarks[place] = 1;
    places.clear();
    for (std::size_t place = 0; place < SpotMarks.size(); ++place)
        if (SpotMarks[place] != 0)
        {
            SpotMarks[place] = 0;
            places.push_back(static_cast<std::uint32_t>(place));
        }
}

template <class Centre, class Take>
void CActorScene::FilterUnits(const std::vector<std::string>* types, const std::string& type, float range,
                              Centre centre, bool includeDown, Take take)
{
    // The distance goes first, on the spots: it turns away most units of a
    // scene without reaching them, and the filter's other tests read the unit.
    if (!(range >= 0.0f))
        return;
    const float squaredReach = SquaredReach(range);
    TorvaneMath::CVector3 from = centre();
    // The grid gives the places of the kinds asked for in the cells the
    // range reaches, in list order: every place it leaves out is of another
    // kind or out of range, so the scan of them alone takes what the scan of
    // every place takes, in its order. A candidate's calls may move it,
    // another unit or the centre: from then on the scan goes over every
    // place, as the grid's candidates were found for the old positions.
    std::vector<std::uint32_t> places;
    places.swap(SpotCandidates);
    CollectSpotCandidates(types, type, from, range, places);
    std::size_t resume = SpotUnits.size();
    for (const std::uint32_t place : places)
    {
        float distance = 0.0f;
        if (!WithinRange(SpotPositions[place], from, range, distance))
            continue;
        TakeIfListed(SpotUnits[place], types, type, includeDown, distance, take);
        const TorvaneMath::CVector3 now = centre();
        if (now != from || SpotsMovedSince())
        {
            from = now;
            resume = place + 1;
            break;
        }
    }
    places.clear();
    places.swap(SpotCandidates);
    if (resume >= SpotUnits.size())
        return;
    // The scan reads every spot: every kind's positions, not only those asked for.
    PlaceSpots();
    std::size_t count = SpotUnits.size();
    for (std::size_t place = NextNear(SpotPositions.data(), count, resume, from, squaredReach); place < count;
         place = NextNear(SpotPositions.data(), count, place + 1, from, squaredReach))
    {
        float distance = 0.0f;
        if (!WithinRange(SpotPositions[place], from, range, distance))
            continue;
        TakeIfListed(SpotUnits[place], types, type, includeDown, distance, take);
        from = centre();
        if (SpotsMovedSince())
        {
            PlaceSpots();
            count = SpotUnits.size();
        }
    }
}

template <class Take>
void CActorScene::GatherUnits(const std::vector<std::string>* types, const TorvaneMath::CVector3& point, float range,
                              Take take)
{
    if (!(range >= 0.0f))
        return;
    // The grid gives the kinds' places in the cells the range reaches; the
    // same range test as the full scan's then decides, place by place in
    // the list's order, so that the answer is the scan's.
    std::vector<std::uint32_t> places;
    places.swap(SpotCandidates);
    const std::string anyType;
    CollectSpotCandidates(types, anyType, point, range, places);
    for (const std::uint32_t place : places)
    {
        float distance = 0.0f;
        if (!WithinRange(SpotPositions[place], point, range, distance))
            continue;
        TakeIfListed(SpotUnits[place], types, anyType, false, distance, take);
    }
    places.clear();
    places.swap(SpotCandidates);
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

void CActorScene::FindUnitsNear(const TorvaneMath::CVector3& point, float range, std::vector<CBaseUnit*>& units)
{
    // The units as units: no list of actors to cast back.
    GatherUnits(nullptr, point, range, [&units](CBaseUnit* unit, float) { units.push_back(unit); });
}

void CActorScene::FindUnitsOfTypesNear(const std::vector<std::string>& types, const TorvaneMath::CVector3& point,
                                       float range, std::vector<CBaseUnit*>& units)
{
    // Every dedaro's re-plan asks this for the party's types, every
    // teammate's senses for the enemies': the grid reads those kinds only.
    GatherUnits(&types, point, range, [&units](CBaseUnit* unit, float) { units.push_back(unit); });
}

void CActorScene::FindActiveDefendAreas(std::vector<SDedaroArea>& areas)
{
    DefendAreas.Read([&areas](Axilane::CActor* listed) {
        auto* area = dynamic_cast<CDefendArea*>(listed);
        if (area != nullptr && area->IsStanding() && area->IsActiveInStage())
            areas.push_back({area->GetPosition(), area->GetAttackRange()});
    });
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
