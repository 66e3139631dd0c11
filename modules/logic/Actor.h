#ifndef AXILANE_ACTOR_H
#define AXILANE_ACTOR_H

#include <Core/Event.h>
#include <Core/UpdateList.h>
#include <TorvaneApi/Actor.h>
#include <TorvaneApi/EventHandler.h>

#include "logic/EventDispatch.h"
#include "logic/LogicManager.h"

#include <list>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IContact;
}

namespace Axilane
{

/// The actor of the logic module: a logic object that holds a named set of
/// components, behaviors and sub-actors, moves its placeable components with
/// itself, passes updates and visibility on to its components and publishes
/// them to its scripting object.
///
/// The actor does not own its components: its collection only refers to them
/// and the actor factory takes them apart before it destroys the actor.
///
/// Walks the actor makes itself (updates, visibility, instancing, publishing,
/// event propagation) never use the shared GetFirstComponent /
/// GetNextComponent cursor: a component reached by such a walk may start
/// another walk over the same actor, which would move the outer walk's
/// position. The cursor stays for outside callers only.
class CActor : public TorvaneApi::IActor, public IComponentWalk
{
public:
    /// The components of an actor; walks over it survive removals and nest.
    typedef CLogicCollection<TorvaneApi::IComponent> CComponents;

    CActor(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
           TorvaneApi::IComponentFactory* theFactory);
    /// Deletes the blueprint; the components are only forgotten, each
    /// without its parent actor from then on.
    ~CActor() override;

    CActor(const CActor&) = delete;
    CActor& operator=(const CActor&) = delete;

    // --- components -------------------------------------------------------

    /// Adds the component under its name and makes this actor its parent.
    /// Throws E_INVALID_OPERATION when the actor is complete or the component is this
    /// actor or one of its ancestors, E_ALREADY_EXISTS when the component sits in an
    /// actor already or the name is taken, E_INVALID_POINTER for null.
    int ComponentAdd(TorvaneApi::IComponent* component) override;
    /// Throws E_FILE_NOT_FOUND when no component bears the name.
    TorvaneApi::IComponent* ComponentGet(const std::string& name) override;
    /// Throws E_FILE_NOT_FOUND when no component bears the name.
    void ComponentRemove(const std::string& name) override;
    /// Throws E_FILE_NOT_FOUND unless this very component is part of the actor.
    void ComponentRemove(TorvaneApi::IComponent* component) override;
    void ComponentRemoveAll() override;
    /// The components in the order they were added.
    std::list<TorvaneApi::IComponent*> ComponentGetAll() override;
    /// The shared name-order cursor, for outside callers.
    TorvaneApi::IComponent* GetFirstComponent() override;
    TorvaneApi::IComponent* GetNextComponent() override;
    void AddPlaceableComponent(TorvaneApi::IComponent* component) override;
    void RemovePlaceableComponent(TorvaneApi::IComponent* component) override;
    /// Hands the collision to the parent actor, then to the archetype parent.
    void ForwardToParents(TorvaneApi::IContact* contact, TorvaneApi::IComponent* first,
                          TorvaneApi::IComponent* second) override;

    // --- scripting object and type ID as the property and collision code reads them

    /// Stores the pointer only: the interpretor and process links stay as they are.
    virtual void StoreScriptingObject(TorvaneApi::IScriptingObject* object);
    virtual TorvaneApi::IScriptingObject* FetchScriptingObject();
    /// The type ID is fixed: does nothing.
    virtual void StoreTypeID(int typeID);
    virtual int FetchTypeID();

    // --- IComponent overrides ---------------------------------------------

    void SetAutomaticUpdate(bool automatic) override;
    /// Passes the flag to every component; the actor's own flag stays.
    void SetVisible(bool visible) override;
    void Disable() override;
    void Enable() override;
    /// Moves every placeable component by the same offset as the actor.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    void SetOrientation(const TorvaneMath::CQuaternion& orientation) override;
    void SetScale(const TorvaneMath::CVector3& scale) override;
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    /// Updates every component in name order (those whose Update does
    /// nothing are left out).
    void Update(int elapsedMilliseconds) override;
    void PublishScriptingVariables() override;
    void SetInstanced(bool instanced) override;
    int RaiseEvent(Core::IEvent* event) override;

    // --- IComponentWalk ---------------------------------------------------

    std::vector<TorvaneApi::IComponent*> ComponentsInNameOrder() override;

    // --- Core::ISerializable: an actor keeps nothing of its own -----------

    int PreSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    int Serialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;
    int PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData) override;

    // --- properties -------------------------------------------------------

    /// The actor family's table: the common rows read the actor's fields,
    /// the scripting links its FetchScriptingObject.
    static const Core::CPropertyTable& ClassProperties();

    // --- looking ahead in the logic tick ----------------------------------
    // The tick calls these on the actors some places ahead of the one it
    // updates: PrefetchTickFields farthest, then PrefetchTickParts, then
    // PrefetchTickComponents. Each reads only memory asked for before it,
    // so none waits long, and the actor's update finds its fields and
    // components at hand. They only ask for memory: nothing changes, and
    // nothing is read that a removal could have freed.

    /// Asks for the actor's own cache lines that its step of the tick reads
    /// (the flags and timeouts, the blueprint pointer, the list of updated
    /// components), which lie apart in the object. Reads nothing: the
    /// addresses follow from the actor's own.
    void PrefetchTickFields() const
    {
        __builtin_prefetch(&parentActor);
        __builtin_prefetch(&exactExecutionTimeout);
        __builtin_prefetch(&automaticUpdate);
        __builtin_prefetch(&blueprint);
        __builtin_prefetch(&updatedComponents);
    }

    /// Asks for what the actor's fields point to and its step of the tick
    /// reads: the blueprint's handler slots and the array of updated
    /// components.
    void PrefetchTickParts() const
    {
        if (blueprint != nullptr)
            __builtin_prefetch(&blueprint->GetOccupiedSlots());
        updatedComponents.PrefetchPlaces();
    }
    /// Asks for the updated components themselves.
    void PrefetchTickComponents() const { updatedComponents.Prefetch(); }

protected:
    CComponents components;
    /// The same components as a dense array, which Update walks: the tick
    /// reaches every component of every actor.
    Core::CUpdateList<TorvaneApi::IComponent> updatedComponents;
    /// The attach order the next added component receives.
    int attachCounter;
    /// How many components updatedComponents holds: Update walks nothing
    /// while there are none.
    int updatedCount = 0;

private:
    /// Whether the component's Update is the interface's own, which does
    /// nothing: the plain node component's. Such a component is not walked.
    static bool UpdatesNothing(const TorvaneApi::IComponent& component);
    /// Takes one component out (the steps every removal shares).
    void DetachComponent(const std::string& key, TorvaneApi::IComponent* component);
    const Core::CPropertyTable* GetClassPropertyTable() const override;
};

}

#endif
