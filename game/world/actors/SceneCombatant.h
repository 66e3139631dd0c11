#ifndef ASHGRAVE_SCENECOMBATANT_H
#define ASHGRAVE_SCENECOMBATANT_H

// What the scene's attack rules ask of a unit beyond the unit base: its
// role-playing template, its elite kind, whether it is an explosive map
// object, and a party member's infection and tiredness. The unit kinds that
// have these carry this side; the rules find it on the unit by cast, and a
// unit without it fights as an ordinary unit without a template, never
// infected nor tired.

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

/// A unit as the attack rules see it.
class ISceneCombatant
{
public:
    virtual ~ISceneCombatant() = default;

    /// The unit's template (enemies: "Type", "Resist_Melee", "Resist_SA",
    /// "Resist_Rifles", "Resist_HW"; every kind: "Icon"), or null.
    virtual Core::CPropertiesCollection* GetUnitTemplate() = 0;
    /// 0 for an ordinary unit; 1, 2 or 3 for the elite kinds.
    virtual int GetEliteKind() const { return 0; }
    /// Whether the unit is an explosive map object.
    virtual bool IsExplosiveObject() const { return false; }
    /// Whether the unit is infected.
    virtual bool IsInfected() const { return false; }
    /// The infection level (0 .. 100).
    virtual float GetInfection() const { return 0.0f; }
    /// Raises the infection level by `amount`.
    virtual void RaiseInfection(float amount) { static_cast<void>(amount); }
    /// Whether the unit is tired.
    virtual bool IsTired() const { return false; }
    /// The tiredness level (0 .. 100).
    virtual float GetTiredness() const { return 0.0f; }
};

}

#endif
