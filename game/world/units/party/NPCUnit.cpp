/*
 * Runs a town character from its dressing to its removal. ApplyTemplate copies the template's
 * values into flags, and those flags, above all the board and locker marks, decide whether states,
 * planner, path finder, walking animations and lantern exist. Update then does the slow work of
 * body box, nightly renewal and map markers, while UpdateAI drives animation culling, the path
 * walk and the lantern. The path walk shares Moving, Waiting, PathCycle and TargetNode, and its
 * helpers go through Graph(), which clears all four once the graph is gone. Entering the world
 * builds box, lantern and cycle; leaving takes them down before the base class leaves.
 */
#include "game/world/units/party/NPCUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/PhysicsSectionLock.h"
#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/ai/AIPlanner.h"
#include "game/base/console/Colour.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/spawners/AllySpawners.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitGraphicsHold.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/NPCBrain.h"
#include "game/world/units/party/NPCPartners.h"
#include "game/world/units/party/PartyItems.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graph.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector4.h>

#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

namespace Ashgrave
{

namespace
{

/// Every map marker kind an NPC may show, in the order they are set.
const int kNPCMarkerKinds[] = {NPC_MARKER_PLAIN,  NPC_MARKER_QUEST_NEW, NPC_MARKER_QUEST_REWARD, NPC_MARKER_BOARD,
                               NPC_MARKER_LOCKER, NPC_MARKER_WEAPONS,   NPC_MARKER_DOCTRINES,    NPC_MARKER_DOCTOR};

/// The day, when the lantern stays off: strictly between these times of day (hhmm).
constexpr int kDayStarts = 700;
constexpr int kDayEnds = 2200;
/// The battery seconds a lantern gains per AI update.
constexpr float kLanternRecharge = 100.0f;

// The index is a template argument rather than a parameter, so the setter lambda needs no capture
// and each colour row gets a function of its own.
template <int Index>
void AddNPCColourRow(Core::CPropertyTableBuilder<CNPCUnit>& builder)
{
    builder.Kept(kHumanColourParts[Index].property, Core::CPT_COLOUR, Core::CPropertyTable::WRITABLE, "", nullptr,
                 [](CNPCUnit& unit, const std::string& text) { unit.SetSubMeshColour(Index, text); });
}

Core::CPropertyTable BuildNPCUnitTable()
{
    // The AI unit's table is passed as the parent, so its rows stay reachable and the six colours
    // come on top.
    Core::CPropertyTableBuilder<CNPCUnit> builder("CNPCUnit", ".\\NPCUnit", &CAIUnit::ClassProperties());
    AddNPCColourRow<0>(builder);
    AddNPCColourRow<1>(builder);
    AddNPCColourRow<2>(builder);
    AddNPCColourRow<3>(builder);
    AddNPCColourRow<4>(builder);
    AddNPCColourRow<5>(builder);
    return builder.Build();
}

/// The distance on the ground between two points.
float GroundDistance(const TorvaneMath::CVector3& from, const TorvaneMath::CVector3& to)
{
    // Height is left out on purpose: a point 3 m along x and 4 m along z is 5 m away, whether it
    // lies on the same floor or on a roof.
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

/// A node's wait in seconds: its "Timeout", 0 without one.
float NodeTimeout(TorvaneApi::IGraphNode& node)
{
    // A node without the property gives 0, which UpdatePathMove treats as "do not wait here".
    return node.GetProperty("Timeout") != nullptr ? node.GetPropertyValueAsFloat("Timeout") : 0.0f;
}

}

// --- construction ------------------------------------------------------------------

CNPCUnit::CNPCUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CAIUnit(name, theScriptingObject, theTypeName, theFactory)
{
    // The two speeds are linked rows: the members are what they read.
    RotationSpeed = 10.0f;
    ForwardMovementSpeed = 1.0f;
    const SUnitBounds bounds = GetUnitBoundsByType(theTypeName);
    FootprintWidth = bounds.width;
    Height = bounds.height;
    FootprintDepth = bounds.depth;
    // Both timers begin as finished: the first UpdateLantern then checks the time of day at once
    // instead of waiting out a period.
    WaitTimer.done = true;
    LanternCheckTimer.done = true;
    Inventory.SetOwner(this);
}

CNPCUnit::~CNPCUnit()
{
    // An NPC deleted without its release step (a failed creation, a test)
    // leaves nothing of its own behind either.
    RemoveBodyBox();
    // After a normal release this does nothing, because TellSpawner clears the spawner pointer on
    // its first call.
    TellSpawner();
}

const Core::CPropertyTable& CNPCUnit::ClassProperties()
{
    // Built on the first call and then shared by all NPCs. Being a local static, it does not
    // depend on the order in which globals of different source files are initialised.
    static const Core::CPropertyTable table = BuildNPCUnitTable();
    return table;
}

const Core::CPropertyTable* CNPCUnit::GetClassPropertyTable() const { return &ClassProperties(); }

// --- dressing ----------------------------------------------------------------------------

void CNPCUnit::ApplyTemplate(const std::string& templateName)
{
    // The member is assigned before the test, so an unknown name leaves it null. UpdateNight and
    // UpdateMarkers test for that null before they read the template.
    Template = RpgGame().GetTemplates().FindNPCTemplate(templateName);
    if (Template == nullptr)
    {
        WriteGameLogOnce("The NPC \"" + GetName() + "\" finds no NPC template \"" + templateName +
                             "\": it keeps its look",
                         Core::LMT_WARNING);
        return;
    }
    CUnitHumanBody dressed(*this, HelperNode);
    try
    {
        // The animation states belong to the old mesh, so the pointers go before the body that
        // owns them is removed.
        ForgetAnimations();
        RemoveHumanBody(dressed);
        // The marks of the template before decide (all clear on a first dressing).
        const EHumanBody body =
            BuildHumanBody(dressed, TemplateText(*Template, "Mesh"), TemplateText(*Template, "Material"), !IsFixture());
        // A bare NPC (a template without a mesh, a game without graphics)
        // still is who its template says: the scene finds it by its name
        // and the player uses its services.
        if (body == EHumanBody::Failed)
            return;
        // From here on IsFixture() answers for the new template. The body above was still built by
        // the old marks, so moving these lines up would change what BuildHumanBody is told.
        Board = TemplateInt(*Template, "Board");
        Locker = TemplateInt(*Template, "Locker");
        HasAmmo = TemplateInt(*Template, "Has_ammo");
        CanRepair = TemplateInt(*Template, "Can_repair");
        Doctor = TemplateInt(*Template, "Doctor");
        AddBonus = TemplateInt(*Template, "Add_bonus");
        // Unlike the integer marks around it, this one counts as set at exactly 1; a value of 2
        // gives false.
        HasInfo = TemplateInt(*Template, "Has_info") == 1;
        if (IsFixture())
            UsesLantern = false;
        else
            DrawHumanColours(dressed, *Template);
        // The record must be bound before the serum is written into it further down.
        BindRpgRecord();
        Invulnerable = true;
        const std::string alias = TemplateText(*Template, "Alias");
        NPCName = TemplateText(*Template, "Name");
        // The alias is what is displayed when the template has one; NPCName keeps the template's
        // "Name" either way.
        DisplayName = alias.empty() ? NPCName : alias;
        NPCPartners().GenerateTradeStock(*this);
        // Dressing sets the serum outright, whereas UpdateNight adds "Serum_step" to it. Dressing
        // an NPC again therefore drops what it had gathered.
        GetRpgRecord().serum = Template->GetPropertyValueAsFloat("Serum_ammount");
    }
    catch (const Core::CCoreException& error)
    {
        WriteGameLogOnce("The NPC \"" + GetName() + "\" is not dressed from \"" + templateName +
                             "\": " + error.GetDescription(),
                         Core::LMT_WARNING);
        // The half-built body is taken down, but Template stays set and the fields assigned before
        // the exception keep their new values.
        RemoveBody();
    }
}

Core::CPropertiesCollection* CNPCUnit::GetUnitTemplate() { return Template; }

// --- the body ------------------------------------------------------------------------------

void CNPCUnit::RemoveBody()
{
    ForgetAnimations();
    CUnitHumanBody body(*this, HelperNode);
    RemoveHumanBodyQuietly(body);
}

// The qualified call goes straight to the actor's version, past whatever the classes in between
// override.
TorvaneMath::CVector3& CNPCUnit::GetDirection() { return Axilane::CActor::GetDirection(); }

// The pointers are dropped, not deleted: the graphics module owns the states.
void CNPCUnit::ForgetAnimations()
{
    Idle1Animation = nullptr;
    WalkAnimation = nullptr;
    RunBackAnimation = nullptr;
    RunAnimation = nullptr;
}

void CNPCUnit::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    CAIUnit::OnComponentAttached(component, collection);
    if (component == nullptr || component->GetTypeName() != "MeshInstance" || IsFixture())
        return;
    // Cleared before the lookup, so that each early return below leaves null pointers instead of
    // states of the previous mesh.
    ForgetAnimations();
    auto* mesh = MeshComponent != nullptr ? dynamic_cast<TorvaneApi::IMeshInstance*>(MeshComponent->GetWrappedObject())
                                          : nullptr;
    if (mesh == nullptr)
        return;
    const CUnitGraphicsHold hold;
    try
    {
        TorvaneApi::IAnimationsCollection* animations = mesh->GetAnimationsCollection();
        const std::pair<const char*, TorvaneApi::IAnimationState**> lookups[] = {
            {"idle1", &Idle1Animation}, {"walk", &WalkAnimation}, {"run_back", &RunBackAnimation}, {"run", &RunAnimation}};
        // The order matters, because the first missing animation ends the loop. A mesh with
        // "idle1" but no "walk" keeps Idle1Animation and leaves the other three null, even if it
        // has a "run".
        for (const auto& lookup : lookups)
        {
            *lookup.second = animations != nullptr ? animations->AnimationStateGet(lookup.first) : nullptr;
            if (*lookup.second == nullptr)
                return;
        }
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without one of the animations ends the lookups; the uses skip the missing ones.
    }
    catch (const std::exception&)
    {
    }
}

void CNPCUnit::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    // The states belong to the mesh's animations: none may outlive it here.
    if (component != nullptr && component == MeshComponent)
        ForgetAnimations();
    // The base comes last, since the test above needs MeshComponent as it was before the
    // detaching.
    CAIUnit::OnComponentDetached(component, collection);
}

// --- life in the world --------------------------------------------------------------------

void CNPCUnit::Update(int elapsedMilliseconds)
{
    CAIUnit::Update(elapsedMilliseconds);
    if (BodyBox != nullptr)
    {
        // The unit's position is at its feet and the box is placed by its middle, hence half the
        // height: an NPC 1.8 m tall at y = 10 has its box at y = 10.9.
        TorvaneMath::CVector3 where = GetPosition();
        where.y += Height * 0.5f;
        TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
        // The lock is held until the end of this block, so that the box is not moved while the
        // physics world is in use elsewhere.
        CPhysicsSectionLock held(physics);
        BodyBox->SetPosition(where);
    }
    UpdateNight();
    UpdateMarkers();
}

void CNPCUnit::UpdateNight()
{
    if (Template == nullptr)
        return;
    const int type = TemplateInt(*Template, "Type");
    // Boards pass whatever their type. Otherwise types 1 and 4 go on, the same two that get a
    // trader's marker in UpdateMarkers.
    if (Board == 0 && type != 1 && type != 4)
        return;
    const int time = NPCPartners().GetTimeOfDay();
    // Times are hhmm, so 1 to 99 is the first hour after midnight: 0030 arrives as 30 and is night
    // work, 0100 arrives as 100 and arms the next night.
    if (time > 99)
    {
        NightHandled = false;
        return;
    }
    // This skips -1, the answer without a running scene, and also 0, so at midnight sharp the work
    // waits for the next minute.
    if (time <= 0 || NightHandled)
        return;
    // Set before the work, so that an exception in it does not bring the same work back in the
    // next frame.
    NightHandled = true;
    if (Board != 0)
        NPCPartners().FillQuestBoard();
    else if (Locker == 0)
    {
        // Reached by traders that are neither board nor locker; a locker of type 1 or 4 uses up
        // its night without new stock or serum.
        NPCPartners().GenerateTradeStock(*this);
        GetRpgRecord().serum += Template->GetPropertyValueAsFloat("Serum_step");
    }
}

int CNPCUnit::GetWantedMarkerState() const
{
    // The order is the priority: an NPC with both a reward and a new quest gives 3, and the new
    // quest shows once the reward flag is cleared.
    if (QuestReward)
        return 3;
    if (NewQuest)
        return 2;
    if (HasInfo)
        return 4;
    return 1;
}

void CNPCUnit::UpdateMarkers()
{
    const int wanted = GetWantedMarkerState();
    // MarkerState starts at 0, which is never a wanted state, so the first update always sets the
    // markers. After that the maps are touched on a change alone.
    if (wanted == MarkerState)
        return;
    // State 4 keeps this plain marker on the maps; what sets it apart is the attention symbol
    // above the head.
    int shown = NPC_MARKER_PLAIN;
    if (wanted == 2)
        shown = NPC_MARKER_QUEST_NEW;
    else if (wanted == 3)
        shown = NPC_MARKER_QUEST_REWARD;
    else if (wanted == 1)
    {
        // A missing template counts as type 0, which is why the trader branch below may read the
        // template without testing it again.
        const int type = Template != nullptr ? TemplateInt(*Template, "Type") : 0;
        if (Doctor != 0)
            shown = NPC_MARKER_DOCTOR;
        else if (Board != 0)
            shown = NPC_MARKER_BOARD;
        else if (Locker != 0)
            shown = NPC_MARKER_LOCKER;
        else if (type == 1 || type == 4)
            shown = TemplateInt(*Template, "Has_doctrines") != 0 ? NPC_MARKER_DOCTRINES : NPC_MARKER_WEAPONS;
    }
    INPCPartners& partners = NPCPartners();
    // Going through the whole list shows one kind and hides the other seven, so the marker of the
    // former state needs no separate removal.
    for (int kind : kNPCMarkerKinds)
        partners.SetMarkerVisible(*this, kind, kind == shown);
    ShowNewQuestMarker(wanted == 2);
    ShowQuestRewardMarker(wanted == 3);
    ShowAttentionMarker(wanted == 4);
    MarkerState = wanted;
}

void CNPCUnit::SetActive(bool active)
{
    Active = active;
    SetVisible(active);
    // The spawner hears of the activity even when the NPC is not registered with it; the
    // registration matters in TellSpawner.
    if (Spawner != nullptr)
        Spawner->SetValid(active);
    NPCPartners().RemoveMarker(*this, NPC_MARKER_PLAIN);
}

void CNPCUnit::OnEnterWorld()
{
    CAIUnit::OnEnterWorld();
    BindRpgRecord();
    // The guard keeps a second entry without a leaving in between from adding another box under
    // the same name.
    if (BodyBox == nullptr)
        CreateBodyBox();
    if (UsesLantern)
        CreateLantern();
    IUnitScene* scene = CurrentScene().GetUnitScene();
    // The lantern is tested rather than UsesLantern, since the flag is a wish and the object is
    // what exists.
    if (Lantern && scene != nullptr && scene->NPCLanternShadow())
        Lantern->SetCastShadows(true);
    if (Graph() != nullptr)
        CreatePathCycle();
    else
        StopPathMove();
}

void CNPCUnit::OnLeaveWorld()
{
    // The NPC's own things go while the unit is still in the world; the base's leaving comes last,
    // mirroring the entry.
    RemoveBodyBox();
    StopWalking();
    DestroyLantern();
    CAIUnit::OnLeaveWorld();
}

void CNPCUnit::CreateBodyBox()
{
    // The box is added under the NPC's name plus "StaticGeometry", and RemoveBodyBox finds it
    // again by that name. The NPC must therefore keep its name while the box stands.
    BuildInWorld0("the physics world of the NPCs' body boxes", "The NPCs stand without a body box: ",
                  [this](TorvaneApi::IPhysicsInterface& physics, TorvaneApi::IWorld& world) {
                      (void)physics;
                      BodyBox = world.AddStaticBox(GetName() + "StaticGeometry", GetPosition(), TorvaneMath::CQuaternion(),
                                                   TorvaneMath::CVector3(1.0f, 1.0f, 1.0f), nullptr,
                                                   TorvaneMath::CVector3(0.3f, 2.0f, 0.3f), nullptr, nullptr);
                  });
}

void CNPCUnit::RemoveBodyBox()
{
    if (BodyBox == nullptr)
        return;
    // The pointer is cleared first: the world owns the shape, and Update must not touch it after
    // the removal.
    BodyBox = nullptr;
    RemoveStaticShapeFromWorld(GetName() + "StaticGeometry");
}

void CNPCUnit::SetSpawner(INPCSpawnerLink* spawner, bool registered)
{
    Spawner = spawner;
    // Without a spawner there is nothing to be registered with, so the flag is forced to false.
    RegisteredWithSpawner = spawner != nullptr && registered;
}

void CNPCUnit::SetSpawner(CAllySpawner* spawner) { Spawner = spawner != nullptr ? &spawner->NPCLink() : nullptr; }

void CNPCUnit::TellSpawner()
{
    // Both members are copied and cleared before the call. The release and the destructor may then
    // both come here, and a spawner that calls back into the NPC finds no link left.
    INPCSpawnerLink* spawner = Spawner;
    const bool registered = RegisteredWithSpawner;
    Spawner = nullptr;
    RegisteredWithSpawner = false;
    if (spawner != nullptr && registered)
        spawner->RemoveSpawnedUnit(this);
}

void CNPCUnit::ReleaseApiObject()
{
    // The spawner forgets the NPC before the base gives the object up, so it does not keep a
    // pointer to a unit on its way out.
    TellSpawner();
    CAIUnit::ReleaseApiObject();
}

// --- the scene's side ---------------------------------------------------------------------

void CNPCUnit::ClearQuestMarkers()
{
    // The flags alone change here. The next Update sees the wanted state fall to 4 or 1 and
    // redraws the symbols.
    NewQuest = false;
    QuestReward = false;
}

void CNPCUnit::StartDialog() { BeginConversation(); }

bool CNPCUnit::AddTradeItem(TorvaneApi::IActor* item)
{
    AddingTradeItem = true;
    const bool taken = NPCPartners().AddTradeItem(*this, item);
    AddingTradeItem = false;
    return taken;
}

void CNPCUnit::SelectTradeItem(int index) { NPCPartners().SelectTradeItem(*this, index); }

// Only the trade list is an NPC's: the records never reach its other lists.

int CNPCUnit::CountItems(EAllyItemList list)
{
    return list == EAllyItemList::TradeList ? CountAllyItems(Inventory, list) : 0;
}

void CNPCUnit::GetItem(EAllyItemList list, int index, SSavedItem& record)
{
    // For a foreign list the caller's record is overwritten with an empty one, so nothing from an
    // earlier call stays in it.
    record = list == EAllyItemList::TradeList ? GetAllyItem(Inventory, list, index) : SSavedItem();
}

void CNPCUnit::SetItem(EAllyItemList list, int index, const SSavedItem& record)
{
    if (list == EAllyItemList::TradeList)
        SetAllyItem(Inventory, list, index, record);
}

void CNPCUnit::ClearItem(EAllyItemList list, int index)
{
    if (list == EAllyItemList::TradeList)
        ClearAllyItem(Inventory, list, index);
}

// --- planner, states and the walk ----------------------------------------------------------

void CNPCUnit::CreatePlanner()
{
    if (IsFixture())
    {
        // An NPC may have been dressed as a walking person before it became a fixture, so an
        // existing planner is removed and not merely left uncreated.
        DestroyPlanner();
        return;
    }
    std::unique_ptr<CAIPlanner> planner = NPCBrain().MakePlanner(*this);
    if (!planner)
    {
        CAIUnit::CreatePlanner();
        return;
    }
    // The old planner goes only once the brain has delivered a new one, and the new one is stored
    // in the unit before Init runs on it.
    DestroyPlanner();
    Planner = std::move(planner);
    Planner->Init(this);
}

void CNPCUnit::CreatePathFinder()
{
    if (IsFixture())
    {
        DestroyPathFinder();
        return;
    }
    CAIUnit::CreatePathFinder();
}

bool CNPCUnit::InitilizeStates(Core::CLogicState*)
{
    if (IsFixture())
    {
        // A fixture stands: no states at all, and none of an earlier dressing kept.
        ReleaseStates();
        // The named pointers are cleared as well, because code such as StopPathMove tests
        // IdleState for null before it moves to that state.
        for (CBaseUnitState** state :
             {&MovementState, &IdleState, &WalkState, &RunState, &SprintState, &StrafeState, &RotateState,
              &AttackState, &HitObstacleState, &TakeHitState, &PickupItemState, &ThrowGrenadeState, &ThrowFlareState,
              &PlantMineState, &EnterVehicleState, &LeaveVehicleState, &SpawnState, &CarryTeammateState, &TauntState,
              &FaintState})
            *state = nullptr;
        return false;
    }
    // The brain has the first say; if it declines, the AI unit builds its own states. The caller's
    // initial state is not used in either case.
    if (NPCBrain().InitilizeStates(*this))
        return true;
    return CAIUnit::InitilizeStates(nullptr);
}

void CNPCUnit::GoTo(const TorvaneMath::CVector3& where)
{
    if (!NPCBrain().WalkTo(*this, where))
        CAIUnit::GoTo(where);
}

void CNPCUnit::UpdateAI(int elapsedMilliseconds)
{
    CAIUnit::UpdateAI(elapsedMilliseconds);
    // "idle1" is the first animation looked up, so a null here means there is nothing to pause. A
    // non-null one came out of an existing collection, which is why the collection is not tested
    // below.
    if (Idle1Animation != nullptr)
    {
        auto* view = SceneFace<ICameraScene>();
        // Without a camera scene or a main camera the NPC counts as unseen and its animations are
        // paused.
        TorvaneApi::ICamera* camera = view != nullptr ? view->GetMainCamera() : nullptr;
        auto* mesh = MeshComponent != nullptr
                         ? dynamic_cast<TorvaneApi::IMeshInstance*>(MeshComponent->GetWrappedObject())
                         : nullptr;
        if (mesh != nullptr)
        {
            const CUnitGraphicsHold hold;
            try
            {
                // Animations the main camera does not see are paused.
                TorvaneApi::IAnimationsCollection* animations = mesh->GetAnimationsCollection();
                if (camera != nullptr && camera->IsPointVisible(GetPosition()))
                    animations->Resume();
                else
                    animations->Pause();
            }
            catch (const Core::CCoreException&)
            {
                // Clearing the pointer switches this culling off until a mesh is attached again,
                // instead of raising the same exception in each slice.
                Idle1Animation = nullptr;
            }
        }
    }
    UpdatePathMove(elapsedMilliseconds);
    UpdateLantern(elapsedMilliseconds);
}

void CNPCUnit::UpdateLantern(int elapsedMilliseconds)
{
    if (!Lantern)
        return;
    if (!LanternCheckTimer.done)
        LanternCheckTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    else
    {
        const int time = NPCPartners().GetTimeOfDay();
        // Both limits belong to the night: at 2200 the lantern is on, at 700 it still is, at 701
        // it goes off. The -1 of a missing scene also counts as night.
        const bool day = time > kDayStarts && time < kDayEnds;
        if (Lantern->IsVisible() == day)
            Lantern->SetVisible(!day);
        if (Lantern->IsVisible())
        {
            // At night the lantern is first switched on above and hidden again here when the
            // player is too far off. That is how a hidden one comes back after the player has come
            // near.
            if (CBaseUnit* player = Scene().GetPlayerUnit())
                if (GroundDistance(GetPosition(), player->GetPosition()) > LanternDistance)
                    Lantern->SetVisible(false);
            // The pause of about a second starts only at night. By day the lantern is hidden, the
            // timer stays finished and the time is checked in each update.
            LanternCheckTimer.Start(0.0f, 1.0f, 1.0f, 0.0f, 0.0f, false);
        }
    }
    Lantern->Update(elapsedMilliseconds);
    // The gain is a fixed amount per call and does not depend on the elapsed time, so a slice of a
    // few milliseconds gives back far more than it lasts.
    Lantern->AddBatteryTime(kLanternRecharge);
}

// --- the path ---------------------------------------------------------------------------------

void CNPCUnit::SetMovementGraph(TorvaneApi::IGraph* graph)
{
    // Setting the same graph again leaves a walk in progress untouched. A different one makes the
    // cycle and target meaningless, so they are dropped before the new graph is stored.
    if (graph != MovementGraph.Get())
    {
        PathCycle = nullptr;
        TargetNode = nullptr;
        Moving = false;
        Waiting = false;
    }
    MovementGraph = graph;
}

TorvaneApi::IGraph* CNPCUnit::Graph()
{
    TorvaneApi::IGraph* graph = MovementGraph.Get();
    if (graph == nullptr)
    {
        // A graph removed first took its cycles with it.
        PathCycle = nullptr;
        TargetNode = nullptr;
        Moving = false;
        Waiting = false;
    }
    return graph;
}

void CNPCUnit::CreatePathCycle()
{
    TorvaneApi::IGraph* graph = Graph();
    if (graph == nullptr)
        return;
    // No target is chosen here: the next UpdatePathMove finds none, takes the cycle's first node
    // and starts the walk.
    Moving = true;
    // StopWalking removes the cycle by this same name, so the two must be changed together. An NPC
    // named "Guard" uses "GuardNPCMove".
    const std::string name = GetName() + "NPCMove";
    try
    {
        PathCycle = graph->AddCycle(name);
    }
    catch (const Core::CCoreException&)
    {
        // Entering the world again finds its cycle still there.
        PathCycle = graph->GetCycle(name);
    }
}

void CNPCUnit::TakeNextNode(bool walk)
{
    // A null result is not final: while Moving is set, UpdatePathMove asks again in its next
    // slice.
    TargetNode = PathCycle.Get() != nullptr ? PathCycle->GetNextTargetNode() : nullptr;
    if (walk && TargetNode.Get() != nullptr)
        GoTo(TargetNode->GetPosition());
}

void CNPCUnit::StartPathMove()
{
    if (Graph() == nullptr)
        return;
    Moving = true;
    // A target that is still set is kept, so a stopped NPC resumes towards the node it was heading
    // for, or the one chosen during its wait, and skips none.
    if (TargetNode.Get() == nullptr)
        TargetNode = PathCycle.Get() != nullptr ? PathCycle->GetNextTargetNode() : nullptr;
    if (TargetNode.Get() != nullptr)
        GoTo(TargetNode->GetPosition());
}

void CNPCUnit::StopPathMove()
{
    if (Graph() == nullptr)
        return;
    // TargetNode and Waiting stay as they are, which lets StartPathMove resume. A wait already
    // running still ends by starting the walk again.
    Moving = false;
    if (IdleState != nullptr)
        MoveToState(IdleState);
}

void CNPCUnit::StopWalking()
{
    TorvaneApi::IGraph* graph = Graph();
    if (graph == nullptr)
        return;
    Moving = false;
    Waiting = false;
    try
    {
        graph->RemoveCycle(GetName() + "NPCMove");
    }
    catch (const Core::CCoreException&)
    {
        // No cycle of that name: nothing to remove.
    }
    PathCycle = nullptr;
    TargetNode = nullptr;
}

void CNPCUnit::UpdatePathMove(int elapsedMilliseconds)
{
    if (Moving && Graph() != nullptr)
    {
        if (TargetNode.Get() == nullptr)
            TakeNextNode(true);
        TorvaneApi::IGraphNode* node = TargetNode.Get();
        // Reach is measured on the ground: with 0.3 m missing along x and 0.3 m along z the
        // distance is about 0.42, below 0.5, so the node counts as reached at whatever height it
        // lies.
        if (node != nullptr && GroundDistance(GetPosition(), node->GetPosition()) < kNodeReach)
        {
            // Only a wait of some seconds is a wait (not a number is none).
            const float timeout = NodeTimeout(*node);
            if (timeout > 0.0f)
            {
                // This clears Moving, so the node test above is skipped for the whole wait.
                StopPathMove();
                // The rate is the inverse of the wait: a "Timeout" of 4 seconds gives 0.25 per
                // second. The test for a value above 0 also keeps this division valid.
                WaitTimer.Start(0.0f, 1.0f, 1.0f / timeout, 0.0f, 0.0f, true);
                Waiting = true;
                // The next node is chosen now but not walked to. With the reached node still as
                // target, the NPC would find itself within reach again after the wait and start
                // another one.
                TakeNextNode(false);
            }
            else
                TakeNextNode(true);
        }
    }
    if (!Waiting)
        return;
    if (WaitTimer.done)
    {
        // Cleared before the walk starts, so that the next slice does not take the finished timer
        // for another ended wait.
        Waiting = false;
        StartPathMove();
    }
    else
        WaitTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
}

}
