#ifndef AXILANE_PHYSICSCOMPONENT_H
#define AXILANE_PHYSICSCOMPONENT_H

// The frame every component kind that stands for an object of the physics
// module shares (a world, a material, a body, a geometry, a collision
// group, and the forces, joints, rays, triggers and ragdolls of a world).
//
// A physics component is a resource component whose links resolve through
// the physics interface the logic manager holds instead of the graphics
// one. Most physics objects live in a world and are found there by name, so
// such a kind links its world first ("World") and then its object in that
// world ("Object"); binding the object makes the object's own world the
// world link, whatever "World" named before:
//
//   class CComponentBody : public CPhysicsComponent<CComponentBody, TorvaneApi::IComponentDynamicShape>
//   {
//       ...
//       void SetComponentObject(TorvaneApi::IDynamicShape* body) override { LinkWithWorld(body); }
//   };
//
//   WorldObjectLink(WorldLink(rows, "The world the body is found in", &CComponentBody::world),
//                   Core::CPT_BODY, "The body, by name in the world", &CComponentBody::world,
//                   &TorvaneApi::IWorld::GetDynamicShape)
//
// Kinds whose object the physics interface finds itself (a world, a stock
// material) use PhysicsLink instead.
//
// Both links are watched pointers: when the physics module removes a world
// or an object, its API object goes and the component reads null from then
// on, so a step after a removal never reaches a freed object through a
// component.

#include "logic/components/ResourceComponent.h"

#include <TorvaneApi/ComponentsPhysics.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <string>

namespace Axilane
{

/// The parts of the physics frame that do not depend on the kind.
namespace PhysicsComponents
{

/// The physics interface the logic manager holds. Without one (no physics
/// module loaded) a Warning says that `row` of the component keeps its
/// link, and the answer is null.
TorvaneApi::IPhysicsInterface* PhysicsForLink(TorvaneApi::IComponent& component, const char* row);

}

/// The frame of one physics component kind: `Kind` is the kind class
/// itself, `Interface` the typed component interface it implements.
template <class Kind, class Interface>
class CPhysicsComponent : public CResourceComponent<Kind, Interface>
{
public:
    using CResourceComponent<Kind, Interface>::CResourceComponent;

protected:
    typedef typename CResourceComponent<Kind, Interface>::Builder Builder;
    typedef typename CResourceComponent<Kind, Interface>::Object Object;

    /// Adds the read-only row "World": its text names the world the physics
    /// interface's WorldGet finds, kept in `link`; reading gives the linked
    /// world's name. Only the world link changes: a bound object stays bound.
    /// Empty text, a failed look-up (its exception goes on) or a missing
    /// physics module keep the link.
    template <class Holder>
    static Builder& WorldLink(Builder& rows, const char* description,
                              Core::CWatchedPointer<TorvaneApi::IWorld> Holder::*link)
    {
        return rows.Linked(
            "World", Core::CPT_WORLD, Core::CPropertyTable::READ_ONLY, description,
            [link](Kind& c) { return SceneComponents::NameOf(c.*link); },
            [link](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                if (TorvaneApi::IPhysicsInterface* physics = PhysicsComponents::PhysicsForLink(c, "World"))
                    c.*link = physics->WorldGet(text);
            });
    }

    /// Adds the read-only row "Object": its text names an object of the
    /// world in `worldLink`, found with the world's `find` and bound with
    /// the kind's SetComponentObject (so the object's own world becomes the
    /// world link); reading gives the bound object's name. Empty text, or no
    /// world linked yet, change nothing; a failed look-up (its exception
    /// goes on) keeps both links.
    template <class Target, class Holder>
    static Builder& WorldObjectLink(Builder& rows, Core::COREPROPERTY_TYPE type, const char* description,
                                    Core::CWatchedPointer<TorvaneApi::IWorld> Holder::*worldLink,
                                    Target* (TorvaneApi::IWorld::*find)(const std::string&))
    {
        return rows.Linked(
            "Object", type, Core::CPropertyTable::READ_ONLY, description,
            [](Kind& c) { return SceneComponents::NameOf(c.componentObject.Get()); },
            [worldLink, find](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                // Read once: the world may go between a test and its use.
                if (TorvaneApi::IWorld* world = (c.*worldLink).Get())
                    c.SetComponentObject((world->*find)(text));
            });
    }

    /// Adds the read-only link row `row` whose text names an object the
    /// physics interface's `lookup` finds (a world, a stock material),
    /// bound with the kind's SetComponentObject; reading gives its name.
    /// Empty text, a failed look-up (its exception goes on) or a missing
    /// physics module keep the link.
    template <class Target>
    static Builder& PhysicsLink(Builder& rows, const char* row, Core::COREPROPERTY_TYPE type,
                                const char* description,
                                Target* (TorvaneApi::IPhysicsInterface::*lookup)(const std::string&))
    {
        return rows.Linked(
            row, type, Core::CPropertyTable::READ_ONLY, description,
            [](Kind& c) { return SceneComponents::NameOf(c.componentObject.Get()); },
            [row, lookup](Kind& c, const std::string& text) {
                if (text.empty())
                    return;
                if (TorvaneApi::IPhysicsInterface* physics = PhysicsComponents::PhysicsForLink(c, row))
                    c.SetComponentObject((physics->*lookup)(text));
            });
    }

    /// The binding step of a kind whose object lives in a world: links
    /// `object` and takes the object's own world as the world link. Null
    /// unlinks both.
    template <class Target>
    void LinkWithWorld(Target* object)
    {
        this->componentObject = object;
        this->world = object != nullptr ? object->GetWorld() : nullptr;
    }
};

}

#endif
