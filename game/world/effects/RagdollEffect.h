#ifndef ASHGRAVE_RAGDOLLEFFECT_H
#define ASHGRAVE_RAGDOLLEFFECT_H

// The ragdoll effect: a killed unit's body handed to the physics world, so
// that it falls and settles as a loose body. The unit's ragdoll mesh (its
// GetRagdollMeshName) becomes a ragdoll of the scene's physics world on the
// effect's node; the effect's end takes the ragdoll out of the world. A unit
// without a ragdoll mesh, or a game without physics, only places the effect.
// The physics world steps on its own thread: the ragdoll is made and removed
// under the physics module's section.

#include "game/world/effects/Effect.h"

#include <string>

namespace TorvaneApi
{
class IRagdoll;
}

namespace Ashgrave
{

class CBaseUnit;

/// The ragdoll effect (effect type 15).
class CRagdollEffect : public CEffect
{
public:
    /// The effect type number of ragdolls.
    static constexpr std::int32_t kType = 15;

    /// An inactive ragdoll effect of that name, scripting object, type name and factory.
    CRagdollEffect(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                   const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// Takes a ragdoll still in the world out of it.
    ~CRagdollEffect() override;

    /// Shows the unit's body as a ragdoll at the unit's place and starts the
    /// effect; a unit without a ragdoll mesh only places and starts it.
    /// Nothing for a null unit. A failure of the physics world is logged
    /// once as a Warning and leaves the effect without a ragdoll.
    virtual void StartForUnit(CBaseUnit* unit);
    /// Takes the ragdoll out of the world, then stops as every effect does.
    void Deactivate() override;

    /// The ragdoll while the effect runs, or null.
    TorvaneApi::IRagdoll* GetRagdoll() const { return Ragdoll; }

protected:
    TorvaneApi::IRagdoll* Ragdoll = nullptr;

private:
    /// Removes the ragdoll from the world it was made in, under the physics section.
    void RemoveRagdoll();

    std::string RagdollName;
};

}

#endif
