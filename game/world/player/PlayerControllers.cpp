/*
 * Turns key and mouse events into movement, fighting and interaction of the steered unit, and
 * keeps a camera on it; a second, simpler controller flies the camera freely. Events act on the
 * unit at once, while the bird's-eye Update does the timed work in a fixed order: turning, camera
 * placement, cutting away buildings, and the shake last. The cutaway works on lists and a physics
 * ray that PrepareScene builds and ReleaseScene drops; without the ray its passes do nothing.
 * Engine sections are taken in the order logic, render, physics. The debounce stamps and the last
 * cutaway camera position are static, so they outlive a single controller.
 */
#include "game/world/player/PlayerControllers.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameFlow.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/input/KeyCodes.h"
#include "game/base/ModuleValues.h"
#include "game/world/actors/ActorLoadMapTrigger.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/BirdsEyeScene.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/ScavengeLogic.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/things/Building.h"
#include "game/world/things/PickableUnitContainer.h"
#include "game/world/things/Vehicle.h"
#include "game/world/views/PlayerHUDViewAccess.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneApi/Physics.h>
#include <TorvaneMath/Angle.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

// An event state other than this one and kControllerKeyReleased counts as neither pressed nor
// released. Handlers that don't ask for the state, such as pickup and the run toggle, react to it
// all the same.
const int kControllerKeyPressed = 2;

/// How far from the unit the "Action" key looks for a subway entrance and for a container.
const float kSubwayReach = 25.0f;
// Serves both ways: taking a unit out of a container and pairing a dropped one with it.
const float kContainerReach = 1.5f;
// Compared with the current game flow state before the move, so a second press does not enter the
// state again.
const char* const kSubwayState = "SubwayEntrance";
/// The HUD message of a revive without a medical kit: its kind chooses the icon.
const std::uint32_t kNoMedicalKitMessageKind = 2;
// Goes to the HUD and, with a prefix, to the log.
const char* const kNoMedicalKitMessage = "You do not have a medical kit to revive squad member";
const int kControllerKeyReleased = 0;

/// A ramp that has finished: the controllers' ramps start so.
CEaseRamp FinishedControllerRamp()
{
    // Starting finished matters to the users of `done`: the first Update opens a fresh click
    // window, no turn waits to settle and no shake is running.
    CEaseRamp ramp;
    ramp.done = true;
    ramp.progress = 1.0f;
    return ramp;
}

/// Restarts the ramp from 0 to 1 at a constant speed (1/speed seconds).
void RestartControllerRamp(CEaseRamp& ramp, float speed) { ramp.Start(0.0f, 1.0f, speed, 0.0f, 0.0f, false); }

/// The shake a cause starts: its ramp speed and strength; `raise` adds the
/// strength to the current one instead of setting it.
struct SCameraShakeRow
{
    // A weapon type, the key FindCameraShake looks for. In the two fallback rows it is not read.
    std::int32_t cause;
    float speed;
    float strength;
    bool raise;
};

/// The player's own shots by weapon type: pistols, rifles, miniguns and
/// spitters add up quick small shakes, heavy weapons set a strong one.
const SCameraShakeRow kShotShakes[] = {
    {1, 3.0f, 0.2f, true},   {2, 3.0f, 0.2f, true},   {3, 3.0f, 0.2f, true},   {18, 3.0f, 0.2f, true},
    {19, 3.0f, 0.2f, true},  {20, 3.0f, 0.2f, true},  {4, 2.0f, 0.3f, false},  {5, 4.0f, 0.3f, false},
    {6, 2.0f, 0.5f, false},  {7, 2.0f, 0.75f, false}, {8, 2.0f, 0.05f, true},  {13, 2.0f, 0.05f, true},
    {9, 2.0f, 0.08f, true},  {12, 5.0f, 1.0f, false},
};
// Taken for a weapon type that has no row above, and when the unit holds no weapon.
const SCameraShakeRow kOtherShotShake = {0, 2.0f, 0.5f, false};

/// Hits on the main character by the attacking weapon's type.
const SCameraShakeRow kHitShakes[] = {
    {10, 2.0f, 0.5f, false},
    {15, 2.0f, 0.5f, false},
    {14, 1.0f, 1.0f, false},
};
// Taken for an attacker's weapon type without a row above: a third of a second at strength 0.3.
const SCameraShakeRow kOtherHitShake = {0, 3.0f, 0.3f, false};

// Deduces the table's length from the array, so rows can be added without touching a count. The
// result refers to a row of the table or to `other`; both must outlive its use.
template <std::size_t N>
const SCameraShakeRow& FindCameraShake(const SCameraShakeRow (&rows)[N], std::int32_t cause, const SCameraShakeRow& other)
{
    // The first matching row wins, so a second row with the same cause would have no effect. Cause
    // 6 in the shot table gives speed 2 and strength 0.5, a shake of half a second.
    for (const SCameraShakeRow& row : rows)
        if (row.cause == cause)
            return row;
    return other;
}

/// Switches the keyboard and mouse to buffered input (or back), outside the editor.
void SetControllerInputBuffered(bool buffered)
{
    // The editor keeps its own input mode, whichever controller is attached.
    if (ProjectPlace().IsEditorMode())
        return;
    if (TorvaneApi::IInputInterface* input = EngineApis().GetInput())
    {
        input->SetKeyboardBuffered(buffered);
        input->SetMouseBuffered(buffered);
    }
}

/// Where the camera stood at the last see-through pass, for every
/// bird's-eye controller of the module and across scenes.
TorvaneMath::CVector3& LastSeeThroughCameraPosition()
{
    // Starts at the origin, so the first pass sees a camera standing anywhere else as moved.
    static TorvaneMath::CVector3 position(0.0f, 0.0f, 0.0f);
    return position;
}

/// The first physics world, or null without a physics module or a world
/// (a scene may have none).
TorvaneApi::IWorld* FirstPhysicsWorld()
{
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    if (physics == nullptr)
        return nullptr;
    // With several worlds the first one listed is used throughout; ReleaseScene relies on the same
    // choice to recognise the world its ray came from.
    const std::vector<TorvaneApi::IWorld*> worlds = physics->WorldGetAll();
    return worlds.empty() ? nullptr : worlds.front();
}

/// The physics module's section, or null without a physics module: the
/// see-through's ray and shapes are read and cast under it, after the
/// render section (the engine's lock order).
Core::Os::CCriticalSection* PhysicsSection()
{
    // Callers hand the result straight to CCriticalSectionLock, null included, when there is no
    // physics module.
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    return physics != nullptr ? physics->GetCriticalSection() : nullptr;
}

/// The roof node of the building, or null.
TorvaneApi::INode* RoofOf(CBuilding* building) { return building != nullptr ? building->GetRoofNode() : nullptr; }

}

// One set of stamps for the whole process. A controller that replaces another inherits the running
// gaps, so a switch does not let the same key act twice in quick succession.
SPlayerDebounce& PlayerDebounce()
{
    static SPlayerDebounce stamps;
    return stamps;
}

// The player is told only if it still holds this controller. One that has moved on to another
// controller must keep that one, and clearing it here would cut the wrong link.
CPlayerBaseController::~CPlayerBaseController()
{
    if (player != nullptr && player->GetController() == this)
        player->SetController(nullptr);
}

// ---------------------------------------------------------------------------
// the bird's-eye controller

CPlayerBirdsEyeController::CPlayerBirdsEyeController(IBirdsEyeScene* theScene)
    : scene(theScene), turnSettle(FinishedControllerRamp()), shakeRamp(FinishedControllerRamp()), clickRamp(FinishedControllerRamp()),
      windowRamp(FinishedControllerRamp()), random([] { return std::rand(); })
{
}

// Zoom and player are set before the camera is placed, because PlaceCamera reads both. Placing it
// here already shows the unit from the right spot before the first Update. A null player is
// accepted and leaves the camera alone.
void CPlayerBirdsEyeController::Attach(CActorPlayer* thePlayer)
{
    SetControllerInputBuffered(true);
    zoom = 1.0f;
    player = thePlayer;
    if (player != nullptr && player->GetControlledUnit() != nullptr)
        PlaceCamera();
}

// While the unit rides, the vehicle takes its place for the camera, the zoom and the cutaway. Null
// means there is no player or no controlled unit.
CBaseUnit* CPlayerBirdsEyeController::Steered() const
{
    CBaseUnit* unit = player != nullptr ? player->GetControlledUnit() : nullptr;
    if (unit == nullptr)
        return nullptr;
    return unit->Vehicle != nullptr ? unit->Vehicle : unit;
}

// The order matters: the camera is placed before the cutaway, which looks along the line from the
// camera to the unit, and before the shake, which shifts the placed camera. Without a player
// nothing runs, the ramps included.
void CPlayerBirdsEyeController::Update(std::int64_t elapsedMilliseconds)
{
    if (player == nullptr)
        return;
    const float seconds = float(elapsedMilliseconds) * 0.001f;
    windowRamp.Update(seconds);
    // Every half second a new click window opens and the press counter in clickRamp starts over.
    // OnMouseInput fills that counter, so presses spread over several windows do not add up.
    if (windowRamp.done)
    {
        RestartControllerRamp(windowRamp, 2.0f);
        RestartControllerRamp(clickRamp, 2.0f);
    }
    stepSeconds = seconds;
    CBaseUnit* unit = player->GetControlledUnit();
    if (autoTurn && unit != nullptr)
    {
        // A negative speed gives true and the amount with its sign turned, the same convention as
        // the mouse turning. With speed -2, factor 1 and a step of 0.05 s the call is
        // StartRotating(true, 0.1).
        unit->StartRotating(autoTurnSpeed < 0.0f, -autoTurnSpeed * CModuleValues::GetMouseRotationFactor() * stepSeconds);
        // Restarted at each update while the auto turn is on, so the stop further down does not
        // cut the turning short.
        RestartControllerRamp(turnSettle, 5.0f);
    }
    PlaceCamera();
    UpdateSeeThrough(elapsedMilliseconds);
    if (unit != nullptr)
    {
        // Nothing reports that a turn has ended, so the ramp stands in for it: 0.2 s after the
        // last turn it is done, and from then on the rotation is stopped at each update.
        if (turnSettle.done)
            unit->StopRotating();
        else
            turnSettle.Update(stepSeconds);
    }
    // Last, because PlaceCamera overwrites the camera position; a shake applied earlier would be
    // lost.
    UpdateCameraShake(static_cast<std::int32_t>(elapsedMilliseconds));
}

// ---------------------------------------------------------------------------
// the see-through

void CPlayerBirdsEyeController::ReleaseScene()
{
    // Forgets the stored nodes, shapes, meshes and buildings without calling into them, so it does
    // not depend on their still being alive. Looks that are swapped at this moment are not changed
    // back here.
    nodeBuildings.clear();
    hiddenNodes.clear();
    entitiesByNode.clear();
    buildingShapes.clear();
    hits.clear();
    hiddenActors.clear();
    actorBuildings.clear();
    actorShapes.clear();
    currentBuilding = nullptr;
    if (ray != nullptr)
    {
        // A world that went first took its ray with it.
        CCriticalSectionLock physicsHeld(PhysicsSection());
        TorvaneApi::IWorld* world = FirstPhysicsWorld();
        // Compares addresses without following rayWorld, which may point to a world that is
        // already destroyed.
        if (world != nullptr && world == rayWorld)
            world->RemoveRay(kSeeThroughRayName);
        ray = nullptr;
    }
    rayWorld = nullptr;
}

// Builds the cutaway data for the current scene. It begins with a release, so calling it again
// replaces the old lists and ray rather than adding to them. Until it has run with a physics world
// present, UpdateSeeThrough finds no ray and returns.
void CPlayerBirdsEyeController::PrepareScene()
{
    ReleaseScene();
    // Started and then marked finished by hand, so that the next update makes a pass at once
    // instead of waiting out the interval.
    passTimer.Start(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, false);
    passTimer.done = true;
    passTimer.progress = 1.0f;
    // The building actors are looked up first: the logic section comes
    // before the render section, never after.
    std::vector<CBuilding*> buildings;
    if (TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic())
        for (TorvaneApi::IActor* actor : logic->ActorGetAll())
            if (auto* building = dynamic_cast<CBuilding*>(actor))
                buildings.push_back(building);
    // Held to the end of the method: the mesh lists and material names are gathered under the
    // render section, the shapes and the ray under the physics section taken after it.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    CCriticalSectionLock physicsHeld(PhysicsSection());
    TorvaneApi::IWorld* world = FirstPhysicsWorld();
    if (world == nullptr)
    {
        // A scene without a physics world has nothing to cast against.
        if (!noWorldNoted)
            if (Core::ILog* log = GameLog())
                log->Write("No physics world in the scene: buildings are not cut away under the bird's-eye camera\n",
                           Core::LMT_WARNING);
        // Keeps the warning to one entry when several scenes without a world follow each other.
        // The lists and the ray stay empty, which switches the cutaway off.
        noWorldNoted = true;
        return;
    }
    // The position and direction are starting values; both casts set their own before they
    // collide.
    ray = world->AddRay(kSeeThroughRayName, 0, TorvaneMath::CVector3(0.0f, 2000.0f, 0.0f),
                        TorvaneMath::CVector3(0.0f, -1.0f, 0.0f), 10000.0f, 0);
    if (ray == nullptr)
        return;
    // Remembered so that ReleaseScene can tell whether the world that made the ray is still the
    // current one.
    rayWorld = world;
    // The ray is the controller's own: scene saves do not store it.
    ray->SetSerializable(false);
    ray->SetContactsNumber(2);
    // From here on a Collide reports to OnRayHit, which fills `hits`; the callers clear that list
    // before they cast and read it right after.
    ray->SetRayCallback(this);
    for (TorvaneApi::IStaticShape* shape : world->StaticShapeGetAll())
        if (shape != nullptr && shape->GetProperty("Building") != nullptr)
            AddBuildingShape(shape, buildings);
}

// Sorts a shape into one of two kinds. A shape owned by a building actor can be entered and has a
// roof and levels. Otherwise the shape's property names a scene node, whose meshes are hidden as a
// whole. Both kinds can block the view, so both go into buildingShapes, but the downward cast for
// "inside" uses actorShapes alone.
void CPlayerBirdsEyeController::AddBuildingShape(TorvaneApi::IStaticShape* shape,
                                                 const std::vector<CBuilding*>& buildings)
{
    auto owner = std::find_if(buildings.begin(), buildings.end(),
                              [shape](CBuilding* building) { return building->GetStaticShape() == shape; });
    if (owner != buildings.end())
    {
        CBuilding* building = *owner;
        buildingShapes.push_back(shape);
        actorShapes.push_back(shape);
        actorBuildings.push_back({shape, building});
        // The scene loader hangs the levels under the node after the
        // component joined the building: they are looked for again.
        building->FindLevels();
        // For an actor building the meshes under the roof node are the ones that change material;
        // the rest of its look is left to SetCutaway and the enter and leave calls.
        if (TorvaneApi::INode* roof = building->GetRoofNode())
            CollectBuildingMeshes(roof, entitiesByNode[roof]);
        const TorvaneMath::CVector3 at = shape->GetPosition();
        // Takes x and z from the shape and puts the actor at height 0: a shape at (12, 3, -4)
        // places its building at (12, 0, -4). The marker is added afterwards, when the building
        // already stands there.
        building->SetPosition(TorvaneMath::CVector3(at.x, 0.0f, at.z));
        if (scene != nullptr)
            scene->AddBuildingMarker(building);
        return;
    }
    try
    {
        const std::string nodeName = shape->GetProperty("Building")->GetValue();
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (nodeName.empty() || graphics == nullptr)
            return;
        // An unknown name is handled whether it comes back as null or as an exception. In both
        // cases nothing has been stored yet, so the shape does not end up in one list without the
        // others.
        TorvaneApi::INode* node = graphics->NodeGet(nodeName);
        if (node == nullptr)
            return;
        nodeBuildings.push_back({shape, node});
        buildingShapes.push_back(shape);
        CollectBuildingMeshes(node, entitiesByNode[node]);
    }
    catch (const Core::CCoreException&)
    {
        // A shape naming no node is no building.
    }
}

// Walks the node and its children depth first and appends their meshes to the list, which it does
// not clear. On the way it notes each sub-mesh's material name, the value SetBuildingLook needs to
// undo the swap.
void CPlayerBirdsEyeController::CollectBuildingMeshes(TorvaneApi::INode* node,
                                                      std::vector<TorvaneApi::IMeshInstance*>& list)
{
    if (node == nullptr)
        return;
    for (Core::CBase* object : node->GetAllAttachedObjects())
    {
        if (object == nullptr || object->GetObjectType() != Core::CBase::BOT_ENTITY)
            continue;
        // The object type is only a first filter; an entity that is not a mesh instance is passed
        // over here.
        auto* mesh = dynamic_cast<TorvaneApi::IMeshInstance*>(object);
        if (mesh == nullptr)
            continue;
        list.push_back(mesh);
        const unsigned short count = mesh->GetSubMeshInstancesCount();
        for (unsigned short i = 0; i < count; ++i)
        {
            TorvaneApi::ISubmeshInstance* sub = mesh->GetSubMeshInstance(i);
            // A name noted earlier is kept. If the scene is prepared again while a building is
            // hidden, the sub-mesh wears the invisible material, and noting that would make the
            // hidden look permanent.
            if (sub == nullptr || sub->GetProperty("BaseMaterial") != nullptr)
                continue;
            // The own material is kept on the sub-mesh, but never in scene saves.
            Core::CCoreProperty* base = sub->AddProperty("BaseMaterial");
            base->SetValue(sub->GetMaterialName());
            base->SetSerializable(false);
        }
    }
    const unsigned short children = node->GetNodesCount();
    for (unsigned short i = 0; i < children; ++i)
        CollectBuildingMeshes(node->GetChildNode(i), list);
}

// Swaps the materials of the meshes gathered for the node: the noted ones when `restore` is set,
// the invisible one otherwise. Repeating a call changes nothing more. A null or unknown node gets
// an empty entry in the map and so has no effect, which is why callers can pass a missing roof.
void CPlayerBirdsEyeController::SetBuildingLook(TorvaneApi::INode* node, bool restore)
{
    for (TorvaneApi::IMeshInstance* mesh : entitiesByNode[node])
    {
        const unsigned short count = mesh->GetSubMeshInstancesCount();
        for (unsigned short i = 0; i < count; ++i)
        {
            TorvaneApi::ISubmeshInstance* sub = mesh->GetSubMeshInstance(i);
            Core::CCoreProperty* base = sub != nullptr ? sub->GetProperty("BaseMaterial") : nullptr;
            // A sub-mesh without a noted material is left alone when hiding too, because it could
            // not be brought back.
            if (base != nullptr)
                sub->SetMaterialName(restore ? base->GetValue() : std::string(kInvisibleBuildingMaterial));
        }
    }
}

// Undoes what the last CutAwayOccluders did and empties both lists. The building the player is in
// is not among them; its roof stays hidden until EnterBuilding leaves it.
void CPlayerBirdsEyeController::RestoreHiddenBuildings()
{
    for (const SNodeBuilding& entry : hiddenNodes)
        SetBuildingLook(entry.node, true);
    for (const SActorBuilding& entry : hiddenActors)
    {
        // True goes with the whole building here, false with the one cut away in CutAwayOccluders,
        // the reverse of what the method's name suggests.
        entry.building->SetCutaway(true);
        SetBuildingLook(RoofOf(entry.building), true);
    }
    hiddenNodes.clear();
    hiddenActors.clear();
}

// Called back while the ray collides. It merely collects the shapes in the order they arrive, so
// building states and materials are changed after the cast, not during it.
void CPlayerBirdsEyeController::OnRayHit(TorvaneApi::IRay*, TorvaneApi::IStaticShape* shape, TorvaneApi::IContact*)
{
    hits.push_back(shape);
}

// Moves the player from one building to another, with null for the open air. The old building gets
// its roof back and hears of the leaving before the new one is entered. Staying in the same
// building returns at once, so the enter and leave calls come once per change and the roof is not
// swapped again.
void CPlayerBirdsEyeController::EnterBuilding(CBuilding* building)
{
    if (building == currentBuilding)
        return;
    if (currentBuilding != nullptr)
    {
        SetBuildingLook(RoofOf(currentBuilding), true);
        currentBuilding->OnPlayerLeave();
    }
    currentBuilding = building;
    if (currentBuilding != nullptr)
    {
        currentBuilding->OnPlayerEnter();
        SetBuildingLook(RoofOf(currentBuilding), false);
    }
}

// Finds the building the unit stands in and, as a side effect, makes it the current one. Needs a
// ray, which UpdateSeeThrough checks first. Returns the building's shape, or null in the open air.
TorvaneApi::IStaticShape* CPlayerBirdsEyeController::FindInsideShape(const TorvaneMath::CVector3& position)
{
    hits.clear();
    // Starts 1000 units above the unit and looks straight down: a unit at height 3 is tested from
    // height 1003, so the cast begins above a building of ordinary height and meets it from
    // outside.
    ray->SetPosition(TorvaneMath::CVector3(position.x, position.y + 1000.0f, position.z));
    ray->SetDirection(TorvaneMath::CVector3(0.0f, -1.0f, 0.0f));
    ray->Collide(actorShapes);
    // The first reported hit decides; further shapes under the ray are ignored.
    TorvaneApi::IStaticShape* first = hits.empty() ? nullptr : hits.front();
    auto entry = std::find_if(actorBuildings.begin(), actorBuildings.end(),
                              [first](const SActorBuilding& building) { return building.shape == first; });
    if (first == nullptr || entry == actorBuildings.end() || entry->building == nullptr)
    {
        EnterBuilding(nullptr);
        return nullptr;
    }
    EnterBuilding(entry->building);
    return first;
}

// Hides what stands on the line from the camera to the unit and records it for
// RestoreHiddenBuildings. `inside` is the shape FindInsideShape returned for the same position.
void CPlayerBirdsEyeController::CutAwayOccluders(const TorvaneMath::CVector3& position,
                                                 TorvaneApi::IStaticShape* inside)
{
    hits.clear();
    TorvaneMath::CVector3 direction = position - cameraPosition;
    // A camera standing on the unit has no line to look along.
    if (!(direction.Length() > 0.0f))
        return;
    direction.Normalise();
    // Begins 1000 units back from the unit on the camera's side, well beyond the camera. With the
    // unit at the origin and the camera at (0, 10, -10), the ray starts near (0, 707, -707) and
    // runs down through the camera to the unit, so a building that surrounds the camera is met
    // from outside too.
    ray->SetPosition(position - direction * 1000.0f);
    ray->SetDirection(direction);
    ray->Collide(buildingShapes);
    for (TorvaneApi::IStaticShape* hit : hits)
    {
        auto node = std::find_if(nodeBuildings.begin(), nodeBuildings.end(),
                                 [hit](const SNodeBuilding& building) { return building.shape == hit; });
        if (node != nodeBuildings.end())
        {
            // A node building has no roof or levels of its own, so the meshes under its node
            // disappear together.
            SetBuildingLook(node->node, false);
            hiddenNodes.push_back(*node);
        }
        auto actor = std::find_if(actorBuildings.begin(), actorBuildings.end(),
                                  [hit](const SActorBuilding& building) { return building.shape == hit; });
        // The building the player is in already has its roof hidden by EnterBuilding. If it were
        // recorded here, the next pass would give the roof back, and EnterBuilding, seeing no
        // change of building, would not hide it again.
        if (actor != actorBuildings.end() && hit != inside)
        {
            SetBuildingLook(RoofOf(actor->building), false);
            actor->building->SetCutaway(false);
            hiddenActors.push_back(*actor);
        }
    }
}

// Runs one cutaway pass when the interval is over, and otherwise just advances the timer. The
// update that finishes the timer still returns, so the pass comes with the following one.
void CPlayerBirdsEyeController::UpdateSeeThrough(std::int64_t elapsedMilliseconds)
{
    if (!passTimer.done)
    {
        passTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
        return;
    }
    CBaseUnit* unit = Steered();
    if (ray == nullptr || unit == nullptr)
        return;
    TorvaneMath::CVector3& lastCamera = LastSeeThroughCameraPosition();
    // A camera in exactly the same place keeps the last result and spares the casts. Hidden node
    // buildings force a new pass even then.
    if (!(cameraPosition == lastCamera) || !hiddenNodes.empty())
    {
        // Materials are swapped under the render section, the ray cast
        // under the physics section after it.
        TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
        CCriticalSectionLock physicsHeld(PhysicsSection());
        // Restoring comes first. Done after FindInsideShape, it would put the roof back on a
        // building that was hidden from outside in the last pass and has just been entered.
        RestoreHiddenBuildings();
        const TorvaneMath::CVector3 position = unit->GetPosition();
        TorvaneApi::IStaticShape* inside = FindInsideShape(position);
        CutAwayOccluders(position, inside);
    }
    // Stored after a skipped pass as well; the value is shared with other bird's-eye controllers.
    lastCamera = cameraPosition;
    hits.clear();
    // The next pass after 0.2 s of updates.
    passTimer.Start(0.0f, 1.0f, 5.0f, 0.0f, 0.0f, false);
}

// Places the camera from the steered unit's position, direction and three distances. Zoom scales
// the height and the distance behind, not the point ahead. A unit at (10, 0, 20) facing (0, 0, 1),
// with height 12, behind 8, ahead 4 and zoom 0.5, gives a camera at (10, 6, 16) looking at (10, 0,
// 24). Without a unit or a camera, cameraPosition keeps its old value.
void CPlayerBirdsEyeController::PlaceCamera()
{
    CBaseUnit* unit = Steered();
    TorvaneApi::ICamera* camera = player != nullptr ? player->GetCamera() : nullptr;
    if (unit == nullptr || camera == nullptr)
        return;
    const TorvaneMath::CVector3 position = unit->GetPosition();
    TorvaneMath::CVector3 direction = unit->GetDirection();
    direction.Normalise();
    const float height = unit->CameraHeight;
    const float behind = unit->CameraBehindDistance;
    const float ahead = unit->CameraHorizontalDistance;
    // The camera stays behind the unit in the horizontal plane and rises with the zoom.
    cameraPosition = TorvaneMath::CVector3(position.x - zoom * behind * direction.x, position.y + zoom * height,
                                           position.z - zoom * behind * direction.z);
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    camera->SetPosition(cameraPosition);
    const TorvaneMath::CVector3 again = unit->GetPosition();
    camera->LookAt(TorvaneMath::CVector3(again.x + ahead * direction.x, again.y, again.z + ahead * direction.z));
}

// Changes the zoom so that the camera height changes by `step` in world units; a positive step
// brings it closer. The result is kept between minZoom and 1, the value Attach starts with.
void CPlayerBirdsEyeController::ZoomBy(float step, const CBaseUnit& unit)
{
    // A unit without a camera height keeps the zoom: the step has no scale.
    if (!(unit.CameraHeight != 0.0f))
        return;
    // The height above the unit is zoom times CameraHeight, so dividing by it cancels the scale.
    // With height 20 and step 2 the zoom goes from 1 to 0.9 and the camera from 20 to 18 above the
    // unit.
    zoom -= step / unit.CameraHeight;
    if (zoom < minZoom)
        zoom = minZoom;
    if (zoom > 1.0f)
        zoom = 1.0f;
}

// Applies the zoom and moves the camera at once, unlike the mouse wheel in OnMouseInput, which
// leaves the move to the next Update.
void CPlayerBirdsEyeController::Zoom(float delta)
{
    if (delta == 0.0f)
        return;
    CBaseUnit* unit = Steered();
    if (unit == nullptr)
        return;
    ZoomBy(delta * CModuleValues::GetMouseWheelFactor(), *unit);
    PlaceCamera();
}

// Only notes the wish; Update does the turning, scaled by its step, so the pace does not depend on
// the frame rate.
void CPlayerBirdsEyeController::StartAutoTurn(float speed)
{
    autoTurn = true;
    autoTurnSpeed = speed;
}

// The rotation itself ends a little later: Update stops restarting turnSettle, and once that ramp
// has run its 0.2 s it calls StopRotating.
void CPlayerBirdsEyeController::StopAutoTurn()
{
    autoTurn = false;
    autoTurnSpeed = 0.0f;
}

// Gives the distances to the player's own unit while it is on foot. During a ride they stay
// unchanged, yet the unit is still returned; null means that there is no unit, not that nothing
// was set.
CBaseUnit* CPlayerBirdsEyeController::SetCameraDistances(float horizontal, float behind, float height)
{
    CBaseUnit* unit = player != nullptr ? player->GetControlledUnit() : nullptr;
    if (unit == nullptr)
        return nullptr;
    if (unit->Vehicle == nullptr)
    {
        unit->CameraHorizontalDistance = horizontal;
        unit->CameraBehindDistance = behind;
        unit->CameraHeight = height;
    }
    return unit;
}

void CPlayerBirdsEyeController::ShowPressAndHoldHint()
{
    WithPlayerHUDView([](IPlayerHUDView& hud) {
        if (IHUDStatusIndicators* status = hud.GetStatus())
            status->ShowPressAndHold();
    });
}

// Looks up the action bound to the mouse button and applies it to the vehicle during a ride,
// otherwise to the unit. Without a unit, or with the controls taken away, the event is dropped.
void CPlayerBirdsEyeController::OnMouseInput(const SMouseEvent& event)
{
    CBaseUnit* unit = player != nullptr ? player->GetControlledUnit() : nullptr;
    if (unit == nullptr || !player->AreControlsEnabled())
        return;
    CBaseUnit* steered = unit->Vehicle != nullptr ? unit->Vehicle : unit;
    const bool driving = unit->Vehicle != nullptr;
    switch (GameKeyBindings().GetActionForMouseButton(event.type))
    {
    case KeyActions::RotateCharacter:
    {
        const float x = event.values[0];
        const float y = event.values[1];
        const float wheel = event.values[2];
        if (x != 0.0f || y != 0.0f)
        {
            if (driving)
                steered->StartRotating(x < 0.0f, (x + y) * CModuleValues::GetMouseVehicleRotationFactor());
            else
            {
                // Restarts the settle ramp with each movement, so the turn goes on while the mouse
                // moves and Update ends it 0.2 s after the last event. That stop goes to the
                // player's own unit, so turning a vehicle does not touch the ramp.
                steered->StartRotating(x < 0.0f, -x * CModuleValues::GetMouseRotationFactor() * 2.0f);
                RestartControllerRamp(turnSettle, 5.0f);
            }
        }
        // Movement and wheel can come in the same event, so they are tested separately.
        if (wheel != 0.0f)
            ZoomBy(CModuleValues::GetMouseWheelFactor() * wheel, *steered);
        break;
    }
    case KeyActions::FirePrimary:
        if (steered->GetCurrentWeapon() == nullptr)
            break;
        if (event.state == kControllerKeyReleased)
            steered->StopAttack();
        else if (event.state == kControllerKeyPressed)
        {
            steered->StartAttack();
            // Notices a player who clicks repeatedly instead of holding. A press advances the
            // counter by 0.35 s of its 0.5 s, so two presses in one window fill it and the third
            // shows the hint. The counter stays full and the window starts anew, so a further
            // press within the next half second shows the hint again.
            if (clickRamp.done)
            {
                ShowPressAndHoldHint();
                RestartControllerRamp(windowRamp, 2.0f);
            }
            else
                clickRamp.Update(0.35f);
        }
        break;
    case KeyActions::PickupItem:
        if (driving || unit->IsCarrying())
            break;
        // Lets one pickup through per gap of more than 200 in event time, however often the event
        // repeats. The stamp is also set when nothing was on offer, and it is separate from the
        // keyboard's.
        if (event.time - PlayerDebounce().mousePickup > 200u)
        {
            PickUpOfferedItem(*unit, true);
            PlayerDebounce().mousePickup = event.time;
        }
        break;
    default:
        break;
    }
}

// Reads the keyboard's present state rather than the events, so a key release can find out what is
// still held. A missing input module, a missing keyboard or an exception all count as "not down",
// which leaves the unit standing.
bool CPlayerBirdsEyeController::IsActionKeyDown(int action) const
{
    TorvaneApi::IInputInterface* input = EngineApis().GetInput();
    if (input == nullptr)
        return false;
    try
    {
        TorvaneApi::IKeyboardControlManager* keyboard = input->KeyboardControlManagerGet("Keyboard");
        return keyboard != nullptr && keyboard->IsKeyDown(GameKeyBindings().GetKeyForAction(action));
    }
    catch (const Core::CCoreException&)
    {
        return false;
    }
}

// Starts walking forward and adds the run when the key is held or the toggle is on. Used on the
// press of the forward key and when another movement key is released while forward is still down.
void CPlayerBirdsEyeController::ResumeForward(CBaseUnit& unit)
{
    unit.StartWalking(true);
    if (runHeld || runToggled)
        unit.StartRunning();
}

// Looks up the action bound to the key and carries it out. Like the mouse handler it drops the
// event without a unit or with the controls taken away. Movement works with press and release
// pairs, so a release has to look at the other keys to find what the unit should do next.
void CPlayerBirdsEyeController::OnKeyboardInput(const SKeyEvent& event)
{
    CBaseUnit* unit = player != nullptr ? player->GetControlledUnit() : nullptr;
    if (unit == nullptr || !player->AreControlsEnabled())
        return;
    const bool driving = unit->Vehicle != nullptr;
    // Movement goes to the vehicle during a ride. The action key gets the player's own unit
    // instead, because that is the one that climbs out.
    CBaseUnit& u = driving ? *unit->Vehicle : *unit;
    const bool pressed = event.state == kControllerKeyPressed;
    const bool released = event.state == kControllerKeyReleased;
    // Bars grenades, flares, mines and keyboard pickups alike while the unit rides or has its
    // hands full.
    const bool throwsBlocked = driving || unit->IsCarrying();
    // Holding "Action" keeps a revival or a scavenging going: while the
    // player works on one, its release alone counts and ends the work.
    auto* worker = dynamic_cast<CMainCharacterUnit*>(unit);
    if (!driving && worker != nullptr && worker->IsBusyWorking())
    {
        if (released && GameKeyBindings().GetActionForKey(event.code) == KeyActions::Action)
            worker->BreakOffWork();
        return;
    }
    switch (GameKeyBindings().GetActionForKey(event.code))
    {
    case KeyActions::WalkForward:
        if (pressed)
            ResumeForward(u);
        else if (released)
        {
            u.StopWalking();
            // With both keys down, letting go of forward turns the unit back at once instead of
            // leaving it standing. Going backward, the held run key counts but the toggle does
            // not.
            if (IsActionKeyDown(KeyActions::WalkBackward))
            {
                u.StartWalking(false);
                if (runHeld)
                    u.StartRunning();
            }
        }
        break;
    case KeyActions::WalkBackward:
        if (pressed)
            u.StartWalking(false);
        else if (released)
        {
            u.StopWalking();
            if (IsActionKeyDown(KeyActions::WalkForward))
                ResumeForward(u);
        }
        break;
    case KeyActions::StrafeLeft:
    case KeyActions::StrafeRight:
    {
        // The two strafe keys share this branch, so the action is looked up again to tell the
        // sides apart.
        const bool left = GameKeyBindings().GetActionForKey(event.code) == KeyActions::StrafeLeft;
        if (pressed)
            u.StartStrafing(left);
        else if (released)
        {
            u.StopStrafing();
            if (IsActionKeyDown(left ? KeyActions::StrafeRight : KeyActions::StrafeLeft))
                u.StartStrafing(!left);
            // Movement is stopped and rebuilt from the keys still down. Holding forward and left
            // and releasing left ends the strafe, then starts the forward walk again, with the run
            // if it was on.
            u.StopWalking();
            if (IsActionKeyDown(KeyActions::WalkForward))
                ResumeForward(u);
            else if (IsActionKeyDown(KeyActions::WalkBackward))
                u.StartWalking(false);
        }
        break;
    }
    case KeyActions::Run:
        if (pressed)
        {
            u.StartRunning();
            runHeld = true;
            // Holding the run key takes over from the toggle; otherwise the run would come back
            // with the next forward walk after the key is released.
            runToggled = false;
        }
        else if (released)
        {
            u.StopRunning();
            runHeld = false;
        }
        break;
    case KeyActions::ToggleRun:
        // The event's state is not asked, so the gap of more than 500 is what keeps quick repeats
        // from flipping the toggle straight back.
        if (u.CanRun() && event.time - PlayerDebounce().runToggle > 500u)
        {
            runToggled = !runToggled;
            // Switched on while standing, the toggle is just remembered and ResumeForward applies
            // it later. Switched off during a run, the unit drops to a walk in its current
            // direction instead of halting.
            if (runToggled)
            {
                if (u.IsWalking())
                    u.StartRunning();
            }
            else if (u.IsInRunState())
            {
                u.StopRunning();
                u.StartWalking(u.IsMovingForward());
            }
            PlayerDebounce().runToggle = event.time;
        }
        break;
    case KeyActions::Action:
        if (pressed)
            OnActionPressed(*unit);
        break;
    case KeyActions::PickupItem:
        if (!throwsBlocked && event.time - PlayerDebounce().keyboardPickup > 200u)
        {
            PickUpOfferedItem(*unit, false);
            PlayerDebounce().keyboardPickup = event.time;
        }
        break;
    case KeyActions::ToggleFlashlight:
        // The gap is not tested here as for the pickup; ToggleLantern is given the event's time
        // and the stamp.
        if (!driving)
            ToggleLantern(u, event.time, PlayerDebounce().flashlight);
        break;
    // Throwing and planting start on the press and end on the release; other states do nothing.
    // Flares and mines below follow the same pattern.
    case KeyActions::ThrowGrenade:
        if (throwsBlocked)
            break;
        if (pressed)
            u.StartThrowingGrenade();
        else if (released)
            u.StopThrowingGrenade();
        break;
    case KeyActions::ThrowFlare:
        if (throwsBlocked)
            break;
        if (pressed)
            u.StartThrowingFlare();
        else if (released)
            u.StopThrowingFlare();
        break;
    case KeyActions::PlantMine:
        if (throwsBlocked)
            break;
        if (pressed)
            u.StartPlantingMine();
        else if (released)
            u.StopPlantingMine();
        break;
    default:
        break;
    }
}

// Shared by mouse and keyboard. The callers have already ruled out riding, carrying and too quick
// a repeat. Without an offered item nothing happens.
void CPlayerBirdsEyeController::PickUpOfferedItem(CBaseUnit& unit, bool mouse)
{
    if (scene == nullptr)
        return;
    // The item is the one whose hint blinks; once it is taken the hints
    // show at once what is left.
    if (TorvaneApi::IActor* item = scene->GetOfferedPickup())
    {
        scene->PickUpItem(&unit, item, mouse);
        scene->RefreshPickupHints();
    }
}

// Tries the meanings of the action key in a fixed order of precedence, and the first that applies
// ends the search: leave the vehicle, enter the subway, put the load down, take from a container,
// board a vehicle, carry a thing, talk to an NPC, search a container, then revive or address a
// teammate. Moving a step changes what the key does where several things stand close together.
void CPlayerBirdsEyeController::OnActionPressed(CBaseUnit& unit)
{
    if (unit.Vehicle != nullptr)
    {
        unit.LeaveVehicle();
        return;
    }
    // Comes before the check for carrying, so a unit with a load can still go into the subway.
    if (scene != nullptr && EnterSubwayNearby(unit))
        return;
    // Stands before the check for a missing scene, so a load can be put down without one.
    if (unit.IsCarrying())
    {
        PutCarriedDown(unit);
        return;
    }
    if (scene == nullptr)
        return;
    IBirdsEyeScene::CPairList containers;
    scene->FindPickableContainersInRange("PickableUnitContainer", kContainerReach, &unit, containers);
    // The nearest container alone is considered. If it is empty, the key goes on to the next
    // meaning, even with a filled one slightly farther away.
    auto* holder = containers.empty() ? nullptr : dynamic_cast<CPickableUnitContainer*>(containers.front().second);
    if (holder != nullptr && holder->GetCarriedUnit() != nullptr)
    {
        unit.TakeFromContainer(holder);
        return;
    }
    IBirdsEyeScene::CPairList found;
    scene->FindVehiclesInRange({"Tank", "Racer", "Runabout"}, 5.0f, &unit, found);
    if (!found.empty())
    {
        // Done whether or not one of them lets the unit in.
        for (const auto& entry : found)
        {
            auto* vehicle = dynamic_cast<CVehicle*>(entry.second);
            // The range of 5 merely gathers candidates; the vehicle's own radius decides. With
            // EntryRadius 3, a vehicle at distance 3.5 is not entered, though it still uses up the
            // key press.
            if (vehicle != nullptr && vehicle->EntryRadius > entry.first && !vehicle->IsBroken())
            {
                unit.EnterVehicle(vehicle);
                unit.StopAllActions(true);
            }
        }
        return;
    }
    found.clear();
    // Asks for the available ones alone, and takes the nearest.
    scene->FindPickablesOfTypesInRange({"PickableUnit", "PickableMapObject", "ExplosiveObject"}, 1.0f, &unit, true,
                                       found);
    if (!found.empty())
    {
        unit.CarryActor(found.front().second);
        return;
    }
    // People are looked for around the scene's player unit, not around the unit passed in; without
    // one, neither dialogs nor searching nor reviving are tried.
    CBaseUnit* playerUnit = scene->GetPlayerUnit();
    if (playerUnit == nullptr)
        return;
    IBirdsEyeScene::CActorList near;
    scene->FindUnitsNearActor("NPCUnit", 2.0f, playerUnit, false, false, near);
    if (!near.empty())
    {
        scene->TalkToNPC(dynamic_cast<CBaseUnit*>(near.front()));
        unit.StopAllActions(true);
        return;
    }
    auto* worker = dynamic_cast<CMainCharacterUnit*>(&unit);
    // The first container in reach of a player standing idle is searched;
    // holding "Action" keeps the search going.
    if (worker != nullptr && worker->ScavengedContainer == nullptr && unit.GetCurrentState() == unit.IdleState)
        for (Axilane::CActor* container : scene->GetItemContainers())
        {
            // The containers are listed as actors, so their scavenging side is reached by a cast;
            // one without that side is passed over.
            auto* search = dynamic_cast<CScavengeLogic*>(container);
            if (search == nullptr || search->GetScavengeState() != CScavengeLogic::kInReach)
                continue;
            // Marks the work as taken: while this is set, another press does not begin a second
            // search.
            worker->ScavengedContainer = container;
            search->StartScavenging(0.0f);
            unit.StopAllActions(true);
            return;
        }
    near.clear();
    // Down teammates are included, since reviving needs them. During a running revival the key
    // does nothing further here, dialogs included.
    scene->FindUnitsNearActor("TeammateUnit", 1.4f, playerUnit, true, false, near);
    if (near.empty() || (worker != nullptr && worker->RevivedUnit != nullptr))
        return;
    // The first downed teammate in reach of a player standing idle is
    // revived, when the player has a medical kit to do it with.
    CTeammateUnit* revived = nullptr;
    for (TorvaneApi::IActor* listed : near)
    {
        auto* teammate = dynamic_cast<CTeammateUnit*>(listed);
        // Tests the conditions for a revival; a teammate that fails one is skipped and the next is
        // tried. The first that passes ends the loop with or without a kit, so the missing-kit
        // message comes once even with several teammates down.
        if (worker == nullptr || teammate == nullptr || !teammate->Down ||
            teammate->GetScavengeState() != CScavengeLogic::kInReach || unit.GetCurrentState() != unit.IdleState)
            continue;
        // The kit is only counted here, not used up.
        if (worker->GetMedicalKitCount() > 0)
            revived = teammate;
        else
        {
            WithPlayerHUDView([](IPlayerHUDView& hud) {
                hud.GetMessages().ShowMessage(kNoMedicalKitMessageKind, kNoMedicalKitMessage);
            });
            // The log keeps what the player was told, also while no HUD is built.
            if (Core::ILog* log = GameLog())
                log->Write(std::string("Ashgrave - ") + kNoMedicalKitMessage + "\n", Core::LMT_INFO);
        }
        break;
    }
    if (revived != nullptr)
    {
        // Set before the revival starts, and checked above so that a second one cannot begin
        // beside it.
        worker->RevivedUnit = revived;
        revived->StartRevive();
        unit.StopAllActions(true);
        return;
    }
    // Reached when no revival began. The first teammate listed is addressed if it is standing; a
    // down one gets no dialog.
    if (auto* teammate = dynamic_cast<CBaseUnit*>(near.front()))
        if (!teammate->IsDown())
        {
            scene->TalkToTeammate(teammate);
            unit.StopAllActions(true);
        }
}

// Returns true when the player stands in the nearest entrance, also if the game is already in the
// subway state, so the key press is used up and does not fall through to another action.
bool CPlayerBirdsEyeController::EnterSubwayNearby(CBaseUnit& unit)
{
    IBirdsEyeScene::CPairList triggers;
    scene->FindSubwayTriggersInRange(kSubwayReach, &unit, triggers);
    auto* nearest = triggers.empty() ? nullptr : dynamic_cast<CActorLoadMapTrigger*>(triggers.front().second);
    // Only the nearest entrance counts, and only once the player stands in it.
    if (nearest == nullptr || !nearest->IsPlayerInside())
        return false;
    if (!GameFlow().IsInState(kSubwayState))
        GameFlow().MoveToState(kSubwayState);
    return true;
}

void CPlayerBirdsEyeController::PutCarriedDown(CBaseUnit& unit)
{
    // Read before the drop, since afterwards the unit need no longer name what it carried.
    TorvaneApi::IActor* carried = unit.CarriedActor;
    unit.DropCarriedActor();
    if (scene == nullptr)
        return;
    IBirdsEyeScene::CPairList containers;
    scene->FindPickableContainersInRange("PickableUnitContainer", kContainerReach, &unit, containers);
    // A container takes only a unit of its own role; anything else stays where it was dropped.
    if (!containers.empty())
        unit.PairWithContainer(dynamic_cast<CBaseUnit*>(carried), containers.front().second);
}

// Starts the shake for a shot or a hit. Cause 0 stands for the player's own shot, and the current
// weapon's type picks the row; another value is the attacker's weapon type in the table of hits.
// The ramp restarts with each call, so the newest shake sets the duration.
void CPlayerBirdsEyeController::StartCameraShake(std::int32_t cause)
{
    if (player == nullptr)
        return;
    SCameraShakeRow row;
    if (cause == 0)
    {
        CBaseUnit* unit = player->GetControlledUnit();
        CWeapon* weapon = unit != nullptr ? unit->GetCurrentWeapon() : nullptr;
        cause = weapon != nullptr ? weapon->weaponType : 0;
        row = FindCameraShake(kShotShakes, cause, kOtherShotShake);
    }
    else
        row = FindCameraShake(kHitShakes, cause, kOtherHitShake);
    RestartControllerRamp(shakeRamp, row.speed);
    // Raising rows add up while the last shake still runs: two shots of type 1 within a third of a
    // second give 0.2, then 0.4, and the cap below holds at 1. A setting row such as type 7 puts
    // 0.75 in place of whatever was there.
    shakeStrength = row.raise ? shakeStrength + row.strength : row.strength;
    shakeCause = cause;
    if (shakeStrength > 1.0f)
        shakeStrength = 1.0f;
}

// Shifts the camera by a random amount that fades as the ramp advances. It works on the position
// PlaceCamera has just set in the same Update, so with a steered unit the shifts of successive
// frames do not add up.
void CPlayerBirdsEyeController::UpdateCameraShake(std::int32_t elapsedMilliseconds)
{
    if (player == nullptr || shakeCause == 0)
        return;
    if (shakeRamp.done)
    {
        // Clears the strength as well, so the next raising shot starts from zero rather than from
        // an old shake.
        shakeCause = 0;
        shakeStrength = 0.0f;
        return;
    }
    const float progress = shakeRamp.Update(float(elapsedMilliseconds) * 0.001f);
    const float amplitude = (1.0f - progress) * shakeStrength;
    TorvaneApi::ICamera* camera = player->GetCamera();
    if (amplitude <= 0.0f || camera == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    TorvaneMath::CVector3 direction = camera->GetDirection();
    direction.Normalise();
    // Turns the amplitude into hundredths for the random draw. Strength 0.5 at progress 0.5 gives
    // amplitude 0.25 and spread 25, so the offsets run from -0.125 to 0.115, about evenly round
    // zero.
    int spread = int(amplitude * 100.0f);
    // An amplitude below 0.01 truncates to 0, and the remainder by zero below would be undefined.
    if (spread <= 0)
        spread = 1;
    const float offsetX = float(random() % spread) * 0.01f - amplitude / 2.0f;
    const float offsetZ = float(random() % spread) * 0.01f - amplitude / 2.0f;
    // The offsets are weighted by the view direction's x and z; the height stays as placed.
    camera->SetPosition(camera->GetPosition() +
                        TorvaneMath::CVector3(direction.x * offsetX, 0.0f, direction.z * offsetZ));
}

// ---------------------------------------------------------------------------
// the free controller

void CPlayerFreeController::Attach(CActorPlayer* thePlayer)
{
    // Switches buffered input off, the opposite of the bird's-eye controller. The camera is not
    // moved, so the free flight begins where it stands.
    SetControllerInputBuffered(false);
    player = thePlayer;
}

// Only notes the length of the step. The camera moves in the event handlers, which scale by this
// value, so before the first Update they use whatever stepSeconds holds.
void CPlayerFreeController::Update(std::int64_t elapsedMilliseconds)
{
    if (player != nullptr)
        stepSeconds = float(elapsedMilliseconds) * 0.001f;
}

// Moves the camera one step per event, using fixed key codes rather than the player's bindings.
// The event's state and the player's controls switch are not asked. A speed of 10 and an update of
// 20 ms make a step of 0.2.
void CPlayerFreeController::OnKeyboardInput(const SKeyEvent& event)
{
    TorvaneApi::ICamera* camera = player != nullptr ? player->GetCamera() : nullptr;
    if (camera == nullptr)
        return;
    const float step = moveSpeed * stepSeconds;
    TorvaneMath::CVector3 offset;
    switch (event.code)
    {
    case KeyCodes::W:
    case KeyCodes::Up:
        offset.z = -step;
        break;
    case KeyCodes::S:
    case KeyCodes::Down:
        offset.z = step;
        break;
    case KeyCodes::A:
    case KeyCodes::Left:
        offset.x = -step;
        break;
    case KeyCodes::D:
    case KeyCodes::Right:
        offset.x = step;
        break;
    default:
        // Other keys leave before the render section is taken.
        return;
    }
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    camera->MoveRelative(offset);
}

// Turns the camera for events of type 7 that carry a movement; others are ignored. Both angles
// take the opposite sign of the movement.
void CPlayerFreeController::OnMouseInput(const SMouseEvent& event)
{
    TorvaneApi::ICamera* camera = player != nullptr ? player->GetCamera() : nullptr;
    const float x = event.values[0];
    const float y = event.values[1];
    if (camera == nullptr || event.type != 7 || (x == 0.0f && y == 0.0f))
        return;
    // The product of movement, step and turnSpeed is in degrees, the camera takes radians. A
    // movement of 10 with a step of 0.02 s and a speed of 30 gives -6 degrees, about -0.105
    // radians.
    const float toRadians = 3.14159265358979f / 180.0f;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    camera->Yaw(TorvaneMath::CRadian(-x * stepSeconds * turnSpeed * toRadians));
    camera->Pitch(TorvaneMath::CRadian(-y * stepSeconds * turnSpeed * toRadians));
}

}
