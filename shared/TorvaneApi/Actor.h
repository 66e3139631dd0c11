#ifndef TORVANEAPI_ACTOR_H
#define TORVANEAPI_ACTOR_H

// Actors: logic objects that own a named set of components, behaviors and
// sub-actors; and the factories that make and take them apart.

#include <Core/Serializable.h>

#include <TorvaneApi/Archetype.h>
#include <TorvaneApi/Component.h>

#include <list>
#include <string>


namespace TorvaneApi
{
class IContact;

/// A logic object carrying components (type ID 2).
class IActor : public IComponent, public Core::ISerializable
{
public:
    IActor(const std::string& name, IScriptingObject* theScriptingObject, const std::string& theTypeName,
           IComponentFactory* theFactory);
    ~IActor() override;

    /// Adds a component under its name; 0.
    virtual int ComponentAdd(IComponent* component) = 0;
    /// The component of that name.
    virtual IComponent* ComponentGet(const std::string& name) = 0;
    /// Takes the component of that name out (it is not destroyed).
    virtual void ComponentRemove(const std::string& name) = 0;
    /// Takes the component out (it is not destroyed).
    virtual void ComponentRemove(IComponent* component) = 0;
    /// Takes every component out.
    virtual void ComponentRemoveAll() = 0;
    /// The components in the order they were added.
    virtual std::list<IComponent*> ComponentGetAll() = 0;
    /// Starts a walk over the components in name order; null when empty.
    virtual IComponent* GetFirstComponent() = 0;
    /// The next component of the walk; null at the end.
    virtual IComponent* GetNextComponent() = 0;
    /// The component moves, turns and scales with the actor.
    virtual void AddPlaceableComponent(IComponent* component) = 0;
    /// The component no longer follows the actor.
    virtual void RemovePlaceableComponent(IComponent* component) = 0;
    /// The actor's reaction to a general physics collision it has no handler for.
    virtual void ForwardToParents(IContact* contact, IComponent* first, IComponent* second) = 0;

    /// The actor this one was made from, or null.
    IActor* GetArchetypeParent() const { return archetypeParent; }
    /// Makes `actor` (null: none) the archetype parent; the parent lists
    /// this actor among its archetype children.
    void SetArchetypeParent(IActor* actor);
    /// The actors whose archetype parent this one is, in the order they named it.
    const std::list<IActor*>& GetArchetypeChildren() const { return archetypeChildren; }
    /// Cuts the archetype links both ways: this actor leaves its archetype
    /// parent and its archetype children have none any more.
    void LeaveArchetypeLinks();
    /// Marks the actor as made from an archetype; such an actor persists.
    void SetArchetype(bool value)
    {
        archetype = value;
        if (value)
            SetPersistent(true);
    }
    bool IsArchetype() const { return archetype; }
    void SetAcceptGeneralColliderCallback(bool accept) { acceptGeneralColliderCallback = accept; }
    bool GetAcceptGeneralColliderCallback() const { return acceptGeneralColliderCallback; }
    bool IsComplete() const { return complete; }
    const std::list<IComponent*>& GetPlaceableComponents() const { return placeableComponents; }

    /// The common table, then the actor's own rows and its "Position",
    /// "Orientation" and "Scale" sub-collections.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    IActor* archetypeParent;
    bool archetype;
    bool acceptGeneralColliderCallback;
    std::list<IComponent*> placeableComponents;
    bool complete;

private:
    /// The back-links of the children's archetypeParent, kept in step by
    /// SetArchetypeParent: an actor that goes clears its children's link
    /// without a scan of every actor.
    std::list<IActor*> archetypeChildren;
};

/// Makes actors and archetypes of one actor type and takes actors apart.
class IActorFactory : public IComponentFactory
{
public:
    /// A new actor; `archetype` marks it as made from an archetype.
    virtual IActor* CreateActor(IScriptingObject* scriptingObject, const std::string& name, bool archetype) = 0;
    /// A new actor marked as made from an archetype.
    virtual IActor* CreateArchetypeActor(IScriptingObject* scriptingObject, const std::string& name,
                                         bool unused = false) = 0;
    /// A new archetype of this factory's type.
    virtual IArchetype* CreateArchetype(const std::string& name, const std::string& actorName) = 0;

    /// The archetypes of this factory by name.
    Core::CCollection<std::string, IArchetype>& GetArchetypes() { return archetypes; }

protected:
    Core::CCollection<std::string, IArchetype> archetypes;
};

}

#endif
