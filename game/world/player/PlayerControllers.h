#ifndef ASHGRAVE_PLAYERCONTROLLERS_H
#define ASHGRAVE_PLAYERCONTROLLERS_H

// The player actor never moves the camera or its unit itself: it hands its
// update and its key and mouse events to one controller. The bird's-eye
// controller is the game's camera: above and behind the controlled unit,
// zoomed by the wheel, shaken by shots and hits; it turns the unit with the
// mouse and maps the player's bound actions to the unit's orders. The free
// controller is a debug camera flown with WASD, the arrows and the mouse.
// Both live inside the scene actor, which switches the player between them.
//
// Threads: the update runs at a frame's start on the graphics thread and
// places the camera inside the graphics context; the input handlers run on
// the game's update thread and only give the unit its orders or change the
// zoom (the camera follows at the next update).
//
// The bird's-eye controller also keeps buildings from hiding the unit: a
// physics ray ("Player2BuildingIntersectionRay") is cast five times a
// second while the camera moves, straight down through the unit to find the
// building actor it stands in, and from behind the camera through the unit
// to find the buildings between. Those are drawn with the material
// "InvisibleBuilding" and get their own materials back (kept on every
// sub-mesh as its property "BaseMaterial") once they no longer hide the
// unit; building actors hear when the player enters and leaves them and when
// they are cut away. Buildings are the static shapes of the first physics
// world that carry a property "Building": the shape of a building actor's
// "StaticShape" component, or a shape whose "Building" names a scene node.
// Without a physics world there is nothing to cut away: the set-up says so
// once in the game log and the passes do nothing.

#include "game/base/input/InputEventCopy.h"
#include "game/base/ramps/EaseRamp.h"

#include <TorvaneApi/PhysicsRay.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace TorvaneApi
{
class IMeshInstance;
class INode;
class IStaticShape;
class IWorld;
}

namespace Ashgrave
{

class CActorPlayer;
class CBaseUnit;
class CBuilding;
class IBirdsEyeScene;

/// The time stamps of the last accepted presses (milliseconds), shared by
/// every controller, that debounce repeated actions.
struct SPlayerDebounce
{
    unsigned int mousePickup = 0;
    unsigned int keyboardPickup = 0;
    unsigned int flashlight = 0;
    unsigned int runToggle = 0;
};

/// The game-wide debounce stamps.
SPlayerDebounce& PlayerDebounce();

/// What both controllers offer the player actor and the scene.
class CPlayerBaseController
{
public:
    CPlayerBaseController() = default;
    CPlayerBaseController(const CPlayerBaseController&) = delete;
    CPlayerBaseController& operator=(const CPlayerBaseController&) = delete;
    /// A player still holding this controller lets go of it.
    virtual ~CPlayerBaseController();

    /// Sets up what the controller needs of a started scene.
    virtual void PrepareScene() {}
    /// Drops what PrepareScene set up.
    virtual void ReleaseScene() {}
    /// Takes the player actor (not owned).
    virtual void Attach(CActorPlayer* thePlayer) = 0;
    /// Forgets the player actor.
    virtual void Detach() { player = nullptr; }
    /// One frame of elapsed milliseconds.
    virtual void Update(std::int64_t elapsedMilliseconds) = 0;
    /// A mouse event of the player.
    virtual void OnMouseInput(const SMouseEvent& event) = 0;
    /// A key event of the player.
    virtual void OnKeyboardInput(const SKeyEvent& event) = 0;
    /// Starts a camera shake for a cause (0: the player's own shot, else a hit's weapon type).
    virtual void StartCameraShake(std::int32_t cause) { (void)cause; }
    /// Runs the camera shake for the elapsed milliseconds.
    virtual void UpdateCameraShake(std::int32_t elapsedMilliseconds) { (void)elapsedMilliseconds; }

    /// The attached player actor, or null.
    CActorPlayer* GetPlayer() const { return player; }

protected:
    CActorPlayer* player = nullptr;   ///< not owned
};

/// The game's camera and the player's orders to the controlled unit.
class CPlayerBirdsEyeController : public CPlayerBaseController, public TorvaneApi::IRayCallback
{
public:
    /// The see-through ray's name in the physics world.
    static constexpr const char* kSeeThroughRayName = "Player2BuildingIntersectionRay";
    /// The material a building hiding the unit is drawn with.
    static constexpr const char* kInvisibleBuildingMaterial = "InvisibleBuilding";

    /// A building given by the name of a scene node.
    struct SNodeBuilding
    {
        TorvaneApi::IStaticShape* shape;   ///< not owned
        TorvaneApi::INode* node;           ///< not owned
    };
    /// A building that is a building actor.
    struct SActorBuilding
    {
        TorvaneApi::IStaticShape* shape;   ///< not owned
        CBuilding* building;               ///< not owned
    };

    /// A controller of the scene (null: none; the orders that search the
    /// scene then do nothing).
    explicit CPlayerBirdsEyeController(IBirdsEyeScene* theScene = nullptr);

    /// Buffered input outside the editor, zoom 1, the player, and the camera placed when it has a unit.
    void Attach(CActorPlayer* thePlayer) override;
    /// The see-through's set-up: the ray in the first physics world and the
    /// buildings among its static shapes (their mesh instances found once).
    void PrepareScene() override;
    /// Forgets the buildings (no look is restored) and removes the ray.
    void ReleaseScene() override;
    /// The click window, the automatic turn, the camera, the see-through,
    /// the turn's settling and the shake.
    void Update(std::int64_t elapsedMilliseconds) override;
    /// One see-through pass, at most every 0.2 s and only when the camera
    /// moved or a node building is cut away.
    void UpdateSeeThrough(std::int64_t elapsedMilliseconds);
    /// Every sub-mesh with a "BaseMaterial" of the mesh instances under the
    /// building node gets that material back (restore) or "InvisibleBuilding".
    void SetBuildingLook(TorvaneApi::INode* node, bool restore);
    /// The cut-away buildings get their look back; the cut-away building
    /// actors hide their interiors again.
    void RestoreHiddenBuildings();
    /// The ray's hit: the shape joins the hits of the running cast.
    void OnRayHit(TorvaneApi::IRay* ray, TorvaneApi::IStaticShape* shape, TorvaneApi::IContact* contact) override;
    /// Turning and zooming with the mouse, firing and picking up.
    void OnMouseInput(const SMouseEvent& event) override;
    /// The bound actions as the unit's orders.
    void OnKeyboardInput(const SKeyEvent& event) override;
    /// Starts or strengthens a shake by the cause (see the shake table in the source).
    void StartCameraShake(std::int32_t cause) override;
    /// Offsets the placed camera by the fading shake.
    void UpdateCameraShake(std::int32_t elapsedMilliseconds) override;

    /// Turns the unit continuously at that speed.
    void StartAutoTurn(float speed);
    /// Stops the continuous turn.
    void StopAutoTurn();
    /// Zooms by a delta (positive: in), kept between the lower bound and 1; places the camera.
    void Zoom(float delta);
    /// Stores the camera distances on the unit on foot; the unit, or null without player or unit.
    CBaseUnit* SetCameraDistances(float horizontal, float behind, float height);
    /// Places the camera above and behind the unit (or its vehicle), looking ahead of it.
    void PlaceCamera();

    /// The zoom factor (minZoom .. 1).
    float GetZoom() const { return zoom; }
    /// The lowest zoom factor.
    float GetMinZoom() const { return minZoom; }
    /// The camera position of the last placement.
    const TorvaneMath::CVector3& GetCameraPosition() const { return cameraPosition; }
    /// The strength of the current shake (0 .. 1).
    float GetShakeStrength() const { return shakeStrength; }
    /// The cause of the current shake; 0: none.
    std::int32_t GetShakeCause() const { return shakeCause; }
    /// Whether run mode is toggled on.
    bool IsRunToggled() const { return runToggled; }
    /// The source of the shake's random numbers (the C library's rand by default).
    void SetRandom(std::function<int()> source) { random = std::move(source); }
    /// The building actor the unit stands in, or null.
    CBuilding* GetCurrentBuilding() const { return currentBuilding; }
    /// The see-through ray, or null (before the set-up, without a physics world).
    TorvaneApi::IRay* GetSeeThroughRay() const { return ray; }
    /// The node buildings cut away now.
    const std::vector<SNodeBuilding>& GetHiddenNodes() const { return hiddenNodes; }
    /// The building actors cut away now.
    const std::vector<SActorBuilding>& GetHiddenActors() const { return hiddenActors; }
    /// The shapes of every building the set-up found.
    const std::vector<TorvaneApi::IStaticShape*>& GetBuildingShapes() const { return buildingShapes; }

private:
    /// The unit whose movement the orders steer: the vehicle it drives, else the unit.
    CBaseUnit* Steered() const;
    /// Walk forward, running too when run is held or toggled.
    void ResumeForward(CBaseUnit& unit);
    /// The zoom after a step of that size against the unit's camera height, clamped.
    void ZoomBy(float step, const CBaseUnit& unit);
    /// Whether the key bound to the action is down now.
    bool IsActionKeyDown(int action) const;
    /// The orders of "Action" pressed.
    void OnActionPressed(CBaseUnit& unit);
    /// Opens the subway map when the nearest subway entrance holds the
    /// player; false (nothing done) when it does not or there is none.
    bool EnterSubwayNearby(CBaseUnit& unit);
    /// The unit drops what it carries, into the nearest container when one is in reach.
    void PutCarriedDown(CBaseUnit& unit);
    /// The pickup keys: the unit picks up the item the scene offers it, if any.
    void PickUpOfferedItem(CBaseUnit& unit, bool mouse);
    /// The press-and-hold hint of the HUD; the game has no HUD: noted once.
    void ShowPressAndHoldHint();
    /// Lists the mesh instances under the node (and its children) and
    /// gives each of their sub-meshes its "BaseMaterial".
    void CollectBuildingMeshes(TorvaneApi::INode* node, std::vector<TorvaneApi::IMeshInstance*>& list);
    /// Takes in one static shape of the world when it is a building.
    void AddBuildingShape(TorvaneApi::IStaticShape* shape, const std::vector<CBuilding*>& buildings);
    /// The unit stands in the building actor (null: in none).
    void EnterBuilding(CBuilding* building);
    /// The inside test; the shape of the building actor the unit stands in, or null.
    TorvaneApi::IStaticShape* FindInsideShape(const TorvaneMath::CVector3& position);
    /// The occlusion test: cuts away the buildings between camera and unit.
    void CutAwayOccluders(const TorvaneMath::CVector3& position, TorvaneApi::IStaticShape* inside);

    IBirdsEyeScene* scene;
    float stepSeconds = 0.0f;
    float zoom = 1.0f;
    float minZoom = 0.5f;
    bool runHeld = false;
    bool runToggled = false;
    bool autoTurn = false;
    float autoTurnSpeed = 1.0f;
    TorvaneMath::CVector3 cameraPosition;
    std::vector<SNodeBuilding> nodeBuildings;
    std::vector<SNodeBuilding> hiddenNodes;
    std::map<TorvaneApi::INode*, std::vector<TorvaneApi::IMeshInstance*>> entitiesByNode;
    std::vector<TorvaneApi::IStaticShape*> buildingShapes;
    std::vector<TorvaneApi::IStaticShape*> hits;
    std::vector<SActorBuilding> hiddenActors;
    std::vector<SActorBuilding> actorBuildings;
    std::vector<TorvaneApi::IStaticShape*> actorShapes;
    CBuilding* currentBuilding = nullptr;   ///< not owned
    CEaseRamp passTimer;
    TorvaneApi::IRay* ray = nullptr;        ///< owned by its world
    TorvaneApi::IWorld* rayWorld = nullptr; ///< the world the ray was made in
    bool noWorldNoted = false;              ///< the log said once that there is no physics world
    CEaseRamp turnSettle;
    CEaseRamp shakeRamp;
    float shakeStrength = 0.0f;
    std::int32_t shakeCause = 0;
    CEaseRamp clickRamp;
    CEaseRamp windowRamp;
    std::function<int()> random;
};

/// A free-flying debug camera.
class CPlayerFreeController : public CPlayerBaseController
{
public:
    /// Unbuffered input outside the editor, then the player.
    void Attach(CActorPlayer* thePlayer) override;
    /// Stores the elapsed time in seconds.
    void Update(std::int64_t elapsedMilliseconds) override;
    /// Movement turns the camera (yaw by x, pitch by y).
    void OnMouseInput(const SMouseEvent& event) override;
    /// WASD and the arrows move the camera along its own axes.
    void OnKeyboardInput(const SKeyEvent& event) override;

private:
    float stepSeconds = 0.0f;
    float turnSpeed = 3.0f;   ///< degrees per unit of mouse movement per second
    float moveSpeed = 1.0f;   ///< scene units per second
};

}

#endif
