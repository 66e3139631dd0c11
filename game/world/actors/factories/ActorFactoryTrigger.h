#ifndef ASHGRAVE_ACTORFACTORYTRIGGER_H
#define ASHGRAVE_ACTORFACTORYTRIGGER_H

// The factories of the trigger areas: "RoundTrigger", "BoxTrigger",
// "SafeHeavenTrigger", "SoundEffectVolume" and "LoadMapTrigger". A scene
// file's trigger gets its components from the scene, so Create builds only
// the actor. A trigger game code makes (a spawner's, a location's) gets its
// whole body from CreateInstance: a node under the scene root with a
// primitive mesh in a trigger material, and the "Node" and "MeshInstance"
// components that stand for them, all instanced and named from fixed base
// names made unique ("TriggerNode", "TriggerNode1", ...). Removal takes
// that body down again; a scene file's trigger keeps its scene objects.
// The five differ only by the row of their kind below.

#include "game/world/actors/factories/GameActorFactory.h"

namespace Ashgrave
{

class CActorBoxTrigger;
class CActorLoadMapTrigger;
class CActorSafeHeavenTrigger;
class CActorSoundVolume;
class CActorTrigger;
class CTriggerBody;

/// What one trigger factory's set-up uses.
struct STriggerKind
{
    const SFactoryRow& row;          ///< type name and the blueprint's events
    const char* nodeName;            ///< base name of the node
    const char* meshInstanceName;    ///< base name of the mesh instance
    const char* nodeComponentName;   ///< base name of the node component
    const char* meshComponentName;   ///< base name of the mesh-instance component
    const char* mesh;                ///< the primitive mesh shown
    const char* material;            ///< the trigger material it is drawn in
    bool nodeAtActor;                ///< the node starts at the actor's position
    bool automaticUpdateOff;         ///< CreateInstance switches the actor's automatic update off
    bool mapExit;                    ///< the map-exit variant (see CTriggerFactory::CreateInstance)
};

/// The common factory of the trigger areas.
class CTriggerFactory : public CGameActorFactory
{
public:
    /// The factory of the kind's row.
    explicit CTriggerFactory(const STriggerKind& theKind);

    using CGameActorFactory::CreateInstance;
    /// The trigger set-up: Create's trigger (never persistent for a map
    /// exit), Instanced, with its node, mesh instance and components (a map
    /// exit's made under the render section), and its own area handlers (a
    /// map exit instead placeable with automatic update off). Without a
    /// graphics module the trigger goes without body. Any failure takes down
    /// what was made and gives none.
    TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent) override;
    /// The trigger removal: an Instanced trigger's mesh-instance component,
    /// then its node component, with their scene objects; then the common removal.
    void Destroy(TorvaneApi::IComponent* object) override;

    /// The kind the factory makes.
    const STriggerKind& GetKind() const { return kind; }

private:
    /// Steps 2 to 7: the scene objects and their components, kept by the trigger.
    void BuildBody(TorvaneApi::IActor& actor, CTriggerBody& body) const;
    /// Takes down the components the trigger keeps, with their scene objects.
    static void TakeDownBody(TorvaneApi::IActor& actor, CTriggerBody& body);

    const STriggerKind& kind;
};

/// A trigger factory of the actor class TActor.
template <class TActor>
class TTriggerFactory : public CTriggerFactory
{
public:
    /// A factory of the kind making TActor objects.
    explicit TTriggerFactory(const STriggerKind& theKind) : CTriggerFactory(theKind) {}

protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override
    {
        return new TActor(name, scriptingObject, GetTypeName(), this);
    }
};

/// "RoundTrigger": round areas, shown as a sphere in "force_area".
class CActorFactoryTrigger : public TTriggerFactory<CActorTrigger>
{
public:
    CActorFactoryTrigger();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "BoxTrigger": box areas, shown as a box in "TriggerMat".
class CActorFactoryBoxTrigger : public TTriggerFactory<CActorBoxTrigger>
{
public:
    CActorFactoryBoxTrigger();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "SafeHeavenTrigger": the safe havens, shown as a box in "TriggerMat".
class CActorFactorySafeHeavenTrigger : public TTriggerFactory<CActorSafeHeavenTrigger>
{
public:
    CActorFactorySafeHeavenTrigger();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "SoundEffectVolume": reverb volumes, shown as a box in "force_area".
class CActorFactorySoundVolume : public TTriggerFactory<CActorSoundVolume>
{
public:
    CActorFactorySoundVolume();
    /// The factory's row.
    static const SFactoryRow& Row();
};

/// "LoadMapTrigger": map exits, shown as a box in "ActorInfluence".
class CActorFactoryLoadMapTrigger : public TTriggerFactory<CActorLoadMapTrigger>
{
public:
    CActorFactoryLoadMapTrigger();
    /// The factory's row.
    static const SFactoryRow& Row();
};

}

#endif
