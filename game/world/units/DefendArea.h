#ifndef ASHGRAVE_DEFENDAREA_H
#define ASHGRAVE_DEFENDAREA_H

// A zone of the map the party must keep free of dedaros while a stage of
// the defend-type game modes runs. Its health is an occupation time: the
// seconds the zone may stay occupied before it is lost. Dedaros standing in
// it drain it once per tick from their second tick inside on; the party
// inside and an empty zone fill it again. The game mode tells every area
// which stage runs (EnterStage, SetActiveStage); only the areas bound to
// that stage ("Active_in_game_stage") take part, and only while the mode's
// stage runs (the mode's active flag).
//
// The area stands on the unit base for its place among the scene's actors,
// but its component handling, update and world entry and exit are its own:
// it has no unit states, markers, weapons or lantern. Its "Node" component
// places it and shows or hides its mark; its "MeshInstance" component is
// the mark on the ground, drawn with a copy of the mesh's material of the
// area's own, so that each area's mark shifts from "Clear_colour" at full
// health to "Occupied_colour" at none. Graphics objects are touched under
// the graphics interface's render section.

#include "game/world/actors/SceneDefendArea.h"
#include "game/world/units/BaseUnit.h"

#include <TorvaneApi/ColourValue.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IMaterial;
}

namespace Ashgrave
{

/// A defend area ("DefendArea").
class CDefendArea : public CBaseUnit, public ISceneDefendArea
{
public:
    /// An area of that name, scripting object, type name and factory: no
    /// components, no material copy, health 0, a one-second tick started.
    CDefendArea(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Lets go of the occupants and removes the material copy.
    ~CDefendArea() override;

    /// The unit base's rows, then the area's eleven.
    static const Core::CPropertyTable& ClassProperties();

    // --- actor overrides ------------------------------------------------------------

    /// Moves the actor (and what it places), then puts the node exactly there.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Turns the node, then the actor.
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    /// The node's position when there is a node, else the actor's.
    TorvaneMath::CVector3& GetPosition() override;
    /// Keeps a "Node" component (hidden) or a "MeshInstance" component (its
    /// material copied for the mark); then the actor's handling.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// Lets go of the kept node or mesh component (the mesh's material copy
    /// is removed); then the actor's handling.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// Forgets the kept components and removes the material copy, then the actor's removal of all.
    void ComponentRemoveAll() override;
    /// The actor's update, then, while the area is active and standing, the
    /// mark's colour, the idle refill and the occupancy tick.
    void Update(int elapsedMilliseconds) override;
    /// An Error message when no node component is attached.
    void GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages) override;

    // --- unit base overrides ------------------------------------------------------------

    /// Restarts the tick, fills the health, stage 0, the footprint from "Attack_range".
    void OnEnterWorld() override;
    /// Removes the material copy; stage 0.
    void OnLeaveWorld() override;

    // --- the area's own operations ---------------------------------------------------

    /// Health += 0.1 x amount, capped at "Occupied_time_max" (no lower
    /// bound); the other arguments are ignored.
    virtual void AddScaledHealth(float amount, CWeapon* weapon, TorvaneApi::IActor* attacker, std::uint8_t kind);
    /// Health += amount (may be negative), held to 0 .. "Occupied_time_max".
    void AddHealth(float amount) override;
    /// Restarts the tick and fills the health.
    void ResetHealth() override;
    /// Shows or hides the node with the mark; nothing without a node.
    void ShowIndicator(bool show) override;
    /// Binds the area to a stage that is not running: the mark takes
    /// "Before_stage_activation_colour" and is hidden (the modes pass -1).
    void SetActiveStage(std::int16_t stage) override;
    /// A stage starts: the area of that stage shows its mark; any other
    /// takes "Before_stage_activation_colour" and, outside the editor, hides it.
    void EnterStage(std::int16_t stage) override;
    /// Whether the area is bound to its current stage and the scene's game
    /// mode runs its stage: only then it updates.
    bool IsActiveInStage();
    /// Whether the area still stands (its health is not 0).
    bool IsStanding() const { return Health != 0.0f; }
    /// The size of the zone a dedaro steps into to occupy it ("Attack_range", metres).
    float GetAttackRange();

    // --- as the game modes read it ----------------------------------------------------

    /// "Active_in_game_stage".
    int GetActiveInGameStage() override;
    /// "Occupied_time_max".
    float GetOccupiedTimeMax() override;
    /// "Player_died_decrease_time".
    float GetPlayerDiedDecreaseTime() override;
    /// `Health`.
    float GetRemainingTime() override { return Health; }
    /// Drops a unit from the occupants (it leaves the scene).
    void ForgetOccupant(const CBaseUnit* unit);

    // --- saving -------------------------------------------------------------------------

    /// Before a save the mark's mesh takes its own material back: the copy
    /// is never saved, so a scene that named it would load a blank mark.
    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    /// After a save the mark draws with its copy again.
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    // --- the data model, in declaration order ------------------------------------------

    TorvaneApi::IComponent* AreaNodeComponent = nullptr;  ///< the attached "Node" component, not owned
    TorvaneApi::IComponent* AreaMeshComponent = nullptr;  ///< the attached "MeshInstance" component, not owned
    TOwnedPart<TorvaneApi::IMaterial> IndicatorMaterial;  ///< the mark's own material, removed through the graphics interface
    std::string IndicatorSourceMaterial;                   ///< the material the mesh had before it took the copy
    CEaseRamp TickTimer;                                   ///< paces the occupancy tick: 0 to 1 at 1 / `TickDuration`
    std::vector<CBaseUnit*> Occupants;                     ///< enemy units inside at the last tick, not owned
    float Health = 0.0f;                                   ///< remaining occupation time, seconds
    float TickDuration = 1.0f;                             ///< length of one tick, seconds; never changed
    std::int16_t CurrentStage = 0;                         ///< the stage the game mode gave last

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    /// A float row's value; a text that is no finite number reads 0 (one Warning).
    float FloatProperty(const char* name);
    /// An integer row's value.
    int IntegerProperty(const char* name);
    /// A colour row unpacked from 0x00BBGGRR.
    TorvaneApi::CColourValue ColourProperty(const char* name);
    /// Health capped at "Occupied_time_max".
    void CapHealth();
    /// The tick runs again from 0 to 1 at 1 / `TickDuration`.
    void RestartTickTimer();
    /// Self-illumination of pass 0 of the material copy's best technique; nothing without a copy.
    void SetIndicatorColour(const TorvaneApi::CColourValue& colour);
    /// Gives the mark's mesh that material; nothing without the mesh.
    void SetMarkMaterial(const std::string& material);
    /// Copies the mesh's material for the mark (a failure leaves the area without one).
    void CopyIndicatorMaterial(TorvaneApi::IComponent* mesh);
    /// Shows or hides the node; nothing without one.
    void ShowNode(bool show);
    /// One occupancy tick: the party inside fills, the staying dedaros drain.
    void RunTick();
};

}

#endif
