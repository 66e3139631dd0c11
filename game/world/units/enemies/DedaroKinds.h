#ifndef ASHGRAVE_DEDAROKINDS_H
#define ASHGRAVE_DEDAROKINDS_H

// The ten dedaro kinds. Each is the enemy unit (EnemyUnit.h) with a row of
// differences (DedaroKinds.cpp): its speeds and attack priority, the
// animations it binds to its slots and how fast they play, its ragdoll
// mesh, the growl a hit draws from it, the size of its collision box, and
// for a few the weapon it carries. Its planner is the dedaro planner of its
// type name (DedaroBrain.h). A hit's blood bursts at the kind's head bone;
// a mesh without one skips the blood and the sounds of the hit, and the hit
// itself still happens.
//
// The kinds that carry a weapon take it when they enter the world and
// never run dry; the warden drops it when it dies, silently or not.

#include "game/world/units/enemies/EnemyUnit.h"

#include <string>
#include <vector>

namespace Ashgrave
{

/// The animation names a kind binds to the enemy's slots ("" leaves a slot empty).
struct SDedaroAnimationSet
{
    const char* walk[4];   ///< walk1 .. walk4
    const char* run[3];    ///< run1 .. run3
    const char* stand[2];  ///< stand1, stand2
    const char* attack[3]; ///< atk1 .. atk3, not looping
    const char* hurt[4];   ///< hurt1 .. hurt4, not looping
    const char* spawn;     ///< not looping
    const char* taunt;     ///< not looping
};

/// The weapon a kind takes when it enters the world.
struct SDedaroWeapon
{
    int weaponType;            ///< the weapon type number
    const char* templateName;  ///< its template for a normal or leading enemy
    const char* eliteTemplate; ///< its template for a miniboss or boss
    const char* bone;          ///< the bone it hangs on, at no offset
};

/// What sets one kind apart from the plain enemy.
struct SDedaroKind
{
    const char* typeName;      ///< the actor type name
    const char* ragdollMesh;   ///< the mesh of its ragdoll
    float speedBase;           ///< x = (draw of 0 .. 99) * 0.001 + speedBase
    float speedScale;          ///< y = x * speedScale: the forward speed
    float runFactor;           ///< the running speed is y times this
    float walkOffsets[4];      ///< the walk slots' speeds are y plus these
    float hitAngle;            ///< `HitAngle`
    float speedFactor;         ///< `SpeedFactor`
    float attackPriority;      ///< `AttackPriority`
    float collisionSide;       ///< the collision box's side across and along
    int growlEffect;           ///< the effect type of a hit's growl
    int growlDraw;             ///< the bound of its draw
    int furiousEffect;         ///< the growl while a forced target holds (0: `growlEffect`)
    int furiousDraw;           ///< the bound of that draw
    SDedaroAnimationSet animations; ///< what its slots play
    float attackSpeed;         ///< each attack slot plays at this speed (0: as it is)
    float walkSpeed;           ///< each walk slot plays at this speed (0: as it is)
    float tauntSpeed;          ///< the taunt plays at this speed (0: as it is)
    bool fastAtk3;             ///< the atk3 slot plays twice as fast
    const SDedaroWeapon* weapon; ///< the weapon it takes, or null
    bool neverRunsDry;         ///< its weapon is loaded again on every AI update
};

/// The ten kinds' rows.
const std::vector<SDedaroKind>& DedaroKinds();
/// The row of a kind's actor type name, or null (the plain enemy, another type).
const SDedaroKind* FindDedaroKind(const std::string& typeName);
/// The animation name a kind's row binds to an enemy slot (EEnemyAnimationSlot), "" for none.
const char* DedaroKindAnimationName(const SDedaroKind& kind, int slot);

/// The base of the ten kinds: the enemy unit driven by its kind's row.
class CDedaroKindUnit : public CEnemyUnit
{
public:
    /// The enemy unit, then the kind's numbers and collision box side.
    CDedaroKindUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory,
                    const SDedaroKind& theKind);

    /// The kind's row.
    const SDedaroKind& GetKind() const { return kind; }

    /// The enemy unit's entering (its collision box of the kind's size), then the kind's extras.
    void OnEnterWorld() override;
    /// The enemy unit's AI; a kind that never runs dry then loads 100 rounds, capped.
    void UpdateAI(int elapsedMilliseconds) override;
    /// The kind's ragdoll mesh.
    std::string GetRagdollMeshName() override;

protected:
    /// Binds the kind's animations to the slots with their loops and speeds;
    /// an animation the mesh lacks leaves its slot empty.
    void LoadAnimationSet(TorvaneApi::IMeshInstance& mesh) override;
    /// The world position of the mesh's bone "_Head"; the lookup throws
    /// Core::CCoreException for a mesh without it (or without a skeleton).
    /// Without a mesh, the plain enemy's point.
    TorvaneMath::CVector3 GetBloodPosition() override;
    /// The kind's growl, its furious one while a forced target holds.
    void GetHitGrowlEffect(int& effectType, int& drawBound) override;
    /// The kind's animation name of the slot.
    std::string GetSlotAnimationName(int slot) const override;
    /// What the kind does once it is in the world: takes the row's weapon, if any.
    virtual void OnKindEnteredWorld();
    /// Hangs the weapon in the unit's hands on the mesh's bone; nothing without one.
    void AttachWeapon(const std::string& bone, const TorvaneMath::CVector3& offset,
                      const TorvaneMath::CQuaternion& turn);

private:
    const SDedaroKind& kind;
};

/// The baby dedaro ("DedaroBabyUnit").
class CDedaroBabyUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroBabyUnit";
    /// A baby dedaro of that name, scripting object, type name and factory.
    CDedaroBabyUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The cut dedaro ("DedaroCutUnit").
class CDedaroCutUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroCutUnit";
    /// A cut dedaro of that name, scripting object, type name and factory.
    CDedaroCutUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The fat dedaro ("DedaroFatUnit").
class CDedaroFatUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroFatUnit";
    /// A fat dedaro of that name, scripting object, type name and factory.
    CDedaroFatUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The half dedaro ("DedaroHalfUnit").
class CDedaroHalfUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroHalfUnit";
    /// A half dedaro of that name, scripting object, type name and factory.
    CDedaroHalfUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The dedaro hound ("DedaroHoundUnit"): it walks as fast as it runs.
class CDedaroHoundUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroHoundUnit";
    /// A dedaro hound of that name, scripting object, type name and factory.
    CDedaroHoundUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The marauder gunner ("DedaroMarauderGunnerUnit"): carries the marauder's
/// gun in its left hand, the boss gun as a miniboss or boss.
class CDedaroMarauderGunnerUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroMarauderGunnerUnit";
    /// A marauder gunner of that name, scripting object, type name and factory.
    CDedaroMarauderGunnerUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The marauder ("DedaroMarauderUnit").
class CDedaroMarauderUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroMarauderUnit";
    /// A marauder of that name, scripting object, type name and factory.
    CDedaroMarauderUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                        const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The warden dedaro ("DedaroWardenUnit"): picks a weapon among the item
/// templates meant for it, carries it in its right hand and may drop it.
class CDedaroWardenUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroWardenUnit";
    /// A warden dedaro of that name, scripting object, type name and factory.
    CDedaroWardenUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                      const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// The enemy's death, then the weapon in its hands may drop, even from a silent death.
    void Die(bool silent) override;

protected:
    /// Takes a weapon of an item template of "Type" 1 whose "Use_by_warden"
    /// is not 0, drawn among them in template order; unarmed without one.
    void OnKindEnteredWorld() override;
};

/// The spitting dedaro ("DedaroSpitUnit"): spits from its head.
class CDedaroSpitUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroSpitUnit";
    /// A spitting dedaro of that name, scripting object, type name and factory.
    CDedaroSpitUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
};

/// The tall dedaro ("DedaroTallUnit"): a leader, miniboss or boss walks
/// with "walk3" and runs with "run3" only.
class CDedaroTallUnit : public CDedaroKindUnit
{
public:
    /// Its actor type name.
    static constexpr const char* kTypeName = "DedaroTallUnit";
    /// A tall dedaro of that name, scripting object, type name and factory.
    CDedaroTallUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

protected:
    /// An elite one's walk1 .. walk3 slots take the walk4 slot's animation
    /// and its run1 and run2 slots the run3 slot's.
    void OnKindEnteredWorld() override;
};

}

#endif
