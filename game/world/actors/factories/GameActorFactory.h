#ifndef ASHGRAVE_GAMEACTORFACTORY_H
#define ASHGRAVE_GAMEACTORFACTORY_H

// What every factory of the game's actors shares. The logic module makes a
// scene file's actors through CreateActor (the bare actor, which the scene
// loader then fills in) and run-time actors through CreateArchetypeActor;
// their third argument is, for the game's actors, the persistent flag. A
// game factory differs from another only by its row: its type name, what
// Create sets on a new actor, and the events its actors offer besides the
// seven every actor offers. The template below adds the actor class.

#include "logic/ActorFactory.h"

#include <TorvaneApi/Actor.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Ashgrave
{

/// Marks an object made at run time as instanced (or not): the flag is the
/// object's property "Instanced", which only objects loaded with one carry,
/// so it is added first. The logic module's removals take down only the
/// instanced scene objects of an actor.
void MarkInstanced(Core::CBase& object, bool instanced = true);

/// One event a factory's actors offer beyond the base events (no scripting event).
struct SFactoryEvent
{
    const char* name;
    std::uint16_t callFlags;   ///< EVENT_HANDLER_CALL_CONVENTION bits
    std::int16_t handlerId;    ///< below 128 a system handler, else a custom one
};

/// What one game factory adds to the common factory.
struct SFactoryRow
{
    const char* typeName;
    bool automaticUpdateOff;     ///< Create switches the actor's automatic update off
    bool instancedAfterCreate;   ///< then Create marks the actor Instanced
    const SFactoryEvent* events;   ///< the factory's own events, in blueprint order
    std::size_t eventCount;
};

/// The common base of the game's actor factories.
class CGameActorFactory : public Axilane::CActorFactory
{
public:
    /// The logic module's factory (type "Default", the base events), then the row's type name and events.
    explicit CGameActorFactory(const SFactoryRow& theRow);
    ~CGameActorFactory() override;

    /// Create (scripting object, name, not persistent).
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
    /// CreateInstance (scripting object, name, not persistent).
    TorvaneApi::IComponent* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                           const std::string& name) override;
    /// The common removal; anything but an actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override;
    /// What the logic module's ActorAdd calls: Create with the flag as persistent.
    TorvaneApi::IActor* CreateActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                    bool persistent) override;
    /// What the logic module's ActorCreate calls: CreateInstance with the flag as persistent.
    TorvaneApi::IActor* CreateArchetypeActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                             bool persistent = false) override;

    /// The bare actor of the factory's class: persistent when asked, then the row's additions.
    /// An exception of the actor's constructor reaches the caller.
    virtual TorvaneApi::IActor* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                       bool persistent);
    /// A complete actor; a factory that builds nothing more gives Create's actor.
    virtual TorvaneApi::IActor* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                               const std::string& name, bool persistent);

    /// The row this factory was made from.
    const SFactoryRow& GetRow() const { return row; }

protected:
    /// A new actor of the factory's class (name, scripting object, type name, this factory).
    virtual TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject,
                                           const std::string& name) = 0;
    /// Takes the actor's components and the scene objects they stood for
    /// apart, runs the actor's release step and deletes it.
    void CommonRemoval(TorvaneApi::IActor* actor);

private:
    const SFactoryRow& row;
};

/// A game factory of the actor class TActor.
template <class TActor>
class TGameActorFactory : public CGameActorFactory
{
public:
    /// A factory of the row's type making TActor objects.
    explicit TGameActorFactory(const SFactoryRow& theRow) : CGameActorFactory(theRow) {}

protected:
    TorvaneApi::IActor* BuildActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override
    {
        return new TActor(name, scriptingObject, GetTypeName(), this);
    }
};

}

#endif
