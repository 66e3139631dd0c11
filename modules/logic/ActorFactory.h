#ifndef AXILANE_ACTORFACTORY_H
#define AXILANE_ACTORFACTORY_H

#include <Core/Base.h>
#include <TorvaneApi/Actor.h>

#include <map>
#include <string>

namespace TorvaneApi
{
class IDynamicShape;
class IJoint;
class ILogicInterface;
class IMeshInstance;
class INode;
class IRibbonTrail;
}

namespace Axilane
{

class CLogicManager;

/// The logic module's actor factory (type "Default"): makes CActor objects
/// and archetypes, and takes actors apart. Destroying an actor removes its
/// sub-actors, behaviors and components through the logic interface and then
/// the scene objects its components stood for, with everything attached to
/// them, through the graphics, physics and sound interfaces. Only objects
/// marked "Instanced" are collected, so shared scene objects survive.
///
/// The game module derives its own actor factories from this class.
class CActorFactory : public TorvaneApi::IActorFactory
{
public:
    /// The collected scene objects with the object type each reported.
    typedef std::map<Core::CBase*, Core::CBase::BASE_OBJECT_TYPE> CObjectsMap;

    CActorFactory();
    /// Deletes the blueprint; the archetypes are only forgotten (they forget
    /// this factory too).
    ~CActorFactory() override;

    CActorFactory(const CActorFactory&) = delete;
    CActorFactory& operator=(const CActorFactory&) = delete;

    /// CreateActor (scripting object, name, false).
    TorvaneApi::IComponent* Create(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name) override;
    /// CreateArchetypeActor (scripting object, name).
    TorvaneApi::IComponent* CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                           const std::string& name) override;
    /// Takes the actor apart and deletes it, then removes the instanced scene
    /// objects of its components. The actor is deleted even when one of the
    /// logic interface's removals fails; the first such failure then passes
    /// to the caller. Failures of scene removals are ignored. Anything but an
    /// actor is left alone.
    void Destroy(TorvaneApi::IComponent* object) override;

    /// A new CActor of this factory's type; an archetype actor is persistent.
    TorvaneApi::IActor* CreateActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                    bool archetype) override;
    /// A new persistent CActor marked as made from an archetype.
    TorvaneApi::IActor* CreateArchetypeActor(TorvaneApi::IScriptingObject* scriptingObject, const std::string& name,
                                             bool unused = false) override;
    /// A new CArchetype kept under its name by this factory and by the logic
    /// manager; a name either already holds throws E_ALREADY_EXISTS.
    TorvaneApi::IArchetype* CreateArchetype(const std::string& name, const std::string& actorName) override;

protected:
    /// Removes every component of the actor through the logic interface,
    /// collecting the wrapped objects of plain components, then deletes the
    /// actor; the first failing removal is thrown after that.
    void DestroyActorComponents(TorvaneApi::IActor* actor);
    /// Collects an instanced object not collected yet, and what hangs on it.
    void AddObjectToMap(Core::CBase* object);
    bool IsObjectInMap(Core::CBase* object);
    /// The attached body and every attached object.
    void ParseNode(TorvaneApi::INode* node);
    /// Every object attached to one of the entity's bones (but manual objects and projectors).
    void ParseEntity(TorvaneApi::IMeshInstance* meshInstance);
    /// The nodes the trail follows, and for its bones their entities' nodes
    /// (the entity itself when it hangs on no node).
    void ParseRibbonTrail(TorvaneApi::IRibbonTrail* ribbonTrail);
    /// The body's node, its geometries' linked nodes, its joints and their bodies.
    void ParseBody(TorvaneApi::IDynamicShape* body);
    /// The joint's two bodies.
    void ParseJoint(TorvaneApi::IJoint* joint);
    /// Removes every collected object by its type, in address order, then
    /// empties the map.
    void DeleteObjectsFromMap();

    CObjectsMap objects;

private:
    /// The map objects are collected into: the outermost running Destroy's.
    CObjectsMap& CollectingMap();
    /// Takes one component out of the actor and removes it through the
    /// logic interface (the manager without one).
    void RemoveComponent(CLogicManager& manager, TorvaneApi::ILogicInterface* logic, TorvaneApi::IActor& actor,
                         TorvaneApi::IComponent* component);
    /// Removes one collected object according to its type.
    void RemoveObject(Core::CBase* object, Core::CBase::BASE_OBJECT_TYPE type);
};

}

#endif
