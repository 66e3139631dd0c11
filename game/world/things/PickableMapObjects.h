#ifndef ASHGRAVE_PICKABLEMAPOBJECTS_H
#define ASHGRAVE_PICKABLEMAPOBJECTS_H

// The objects of a map that a unit can carry or the scene's searches meet:
// the pickable unit ("PickableUnit", a fuel can, a crate), the pickable map
// object ("PickableMapObject"), the enforced area ("EnforcedArea", a barrier
// switched on and off by the quests) and the explosive object
// ("ExplosiveObject", a barrel). They are units without a will of their own;
// their kinds differ by the row of the table in PickableMapObjects.cpp
// (whether unit searches return them, whether they are map objects or
// explosive) and by the enforced area's switch and the explosive's blast.
//
// A pickable unit is carried by at most one unit and may be handed over to
// a pickable-unit container, which then holds it (PickableUnitContainer.h).

#include "game/world/actors/SceneCombatant.h"
#include "game/world/actors/ScenePickable.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/world/units/BaseUnit.h"

#include <string>

namespace Ashgrave
{

/// What tells one pickable kind from another.
struct SPickableKind
{
    const char* typeName;   ///< the factory type name of the kind
    bool queryable;         ///< unit searches may return it (targets: the explosives)
    bool mapObject;         ///< part of the map rather than loot
    bool explosive;         ///< an explosive object
};

/// A pickable unit ("PickableUnit").
class CPickableUnit : public CBaseUnit, public IScenePickable, public ISceneCombatant
{
public:
    /// A pickable unit of that name, scripting object, type name and factory.
    CPickableUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// A container that still holds the pickable lets go of it.
    ~CPickableUnit() override;
    /// The unit base's rows, then "Pickable".
    static const Core::CPropertyTable& ClassProperties();
    /// The row of the plain pickable unit.
    static const SPickableKind& Kind();

    /// Always true: a pickable unit can always be reached.
    bool IsAvailable() override;
    /// The kind's query flag, set when the unit was made.
    bool IsQueryable() override { return Queryable; }
    /// The unit base's attack priority.
    float GetAttackPriority() override { return AttackPriority; }
    /// None: a pickable has no role-playing template.
    Core::CPropertiesCollection* GetUnitTemplate() override { return nullptr; }
    /// The kind's explosive flag.
    bool IsExplosiveObject() const override { return kind.explosive; }
    /// The kind's map-object flag.
    bool IsMapObject() override { return kind.mapObject; }

    /// The unit now carries the pickable (it leaves any container's hold).
    void AttachToCarrier(CBaseUnit* carrier);
    /// Nobody carries the pickable any more.
    void DetachFromCarrier();
    /// A container took the pickable (null: it let go): the carrier lets go of it.
    void OnPairedWithContainer(TorvaneApi::IActor* container);
    /// The carrier, or null.
    CBaseUnit* GetCarrier() const { return carrier; }
    /// The container that holds the pickable, or null.
    TorvaneApi::IActor* GetContainer() const { return container; }
    /// Whether the property "Pickable" is on (units may pick it up).
    bool IsPickable();
    /// Carrier and container let go, then the unit base's.
    void OnLeaveWorld() override;

    /// The kind's row.
    const SPickableKind& GetKind() const { return kind; }

    bool Queryable;   ///< unit searches may return the pickable

protected:
    /// A pickable of the kind (the kinds' constructors).
    CPickableUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                  const SPickableKind& theKind);

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    const SPickableKind& kind;
    CBaseUnit* carrier = nullptr;               ///< not owned
    TorvaneApi::IActor* container = nullptr;    ///< not owned
};

/// A pickable map object ("PickableMapObject").
class CPickableMapObject : public CPickableUnit
{
public:
    /// A pickable map object of that name, scripting object, type name and factory.
    CPickableMapObject(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// The pickable map object's row.
    static const SPickableKind& Kind();

protected:
    /// A map object of the kind (the kinds' constructors).
    CPickableMapObject(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                       const SPickableKind& theKind);
};

/// An enforced area ("EnforcedArea"): a barrier that takes a second to
/// switch on or off; its node shows while it is on or switching on.
class CEnforcedArea : public CPickableMapObject
{
public:
    /// How long a switch runs, in seconds.
    static constexpr float kSwitchSeconds = 1.0f;

    /// An enforced area of that name, scripting object, type name and factory; off.
    CEnforcedArea(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                  const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// The enforced area's row.
    static const SPickableKind& Kind();

    /// Starts switching on; nothing while a switch runs or when it is on.
    void Activate();
    /// Starts switching off; nothing while a switch runs or when it is off.
    void Deactivate();
    /// Whether the area is on (a running switch counts as its old state).
    bool IsActive() const { return active; }
    /// Whether a switch runs.
    bool IsSwitching() const { return !switchRamp.done; }
    /// The running switch, then the unit base's.
    void Update(int elapsedMilliseconds) override;
    /// A running switch ends at once, then the pickable's.
    void OnLeaveWorld() override;

private:
    /// Starts the switch to `on`.
    void StartSwitch(bool on);
    /// Ends the running switch: the area is in its new state.
    void FinishSwitch();
    /// Shows or hides the area's node.
    void ShowArea(bool shown);

    bool active = false;
    bool switchingOn = false;
    CEaseRamp switchRamp;
};

/// An explosive object ("ExplosiveObject"): explodes once, through the
/// scene's area attack, with the explosion effect.
class CExplosiveObject : public CPickableMapObject
{
public:
    /// The pooled effect of the blast ("ExplosionMultiParticle").
    static constexpr int kExplosionEffect = 145;
    /// The blast's reach when no weapon says otherwise (the area attack's own).
    static constexpr float kBlastRadius = 4.0f;

    /// An explosive object of that name, scripting object, type name and factory.
    CExplosiveObject(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// The explosive object's row.
    static const SPickableKind& Kind();

    /// Until it exploded.
    bool IsAvailable() override { return !exploded; }
    /// Once: the explosion effect at the object, each other unit within the
    /// blast's reach gets the scene's area attack, and the object is out of
    /// the searches. Without a scene the object is only marked exploded.
    void Explode();
    /// Whether Explode ran.
    bool HasExploded() const { return exploded; }

private:
    bool exploded = false;
};

}

#endif
