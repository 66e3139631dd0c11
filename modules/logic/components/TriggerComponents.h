#ifndef AXILANE_TRIGGERCOMPONENTS_H
#define AXILANE_TRIGGERCOMPONENTS_H

// Components that carry an object reporting what enters, stays in and leaves
// it: a trigger of a physics world and a triggered area of the scene. The
// component is the object's event receiver, so the reports reach its event
// handlers; it owns neither the object nor the world.
//
// One object reports into one component: linking another object first takes
// the component back from the previous one, and a component that goes takes
// itself back from its object (EventReceiverLink.h).

#include "logic/components/PhysicsComponent.h"
#include "logic/components/SceneComponentKinds.h"

#include <TorvaneApi/ComponentsPhysics.h>

namespace Axilane
{

/// A trigger, found by name in the linked world, whose reports raise "OnObjectInTrigger" (32).
class CComponentTrigger : public CPhysicsComponent<CComponentTrigger, TorvaneApi::IComponentTrigger>
{
public:
    using CPhysicsComponent::CPhysicsComponent;
    /// Takes the component back from its trigger.
    ~CComponentTrigger() override;

    /// The common rows with "Placeable", then "World" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// The trigger link rule: the previous trigger lets go, `trigger` (null:
    /// none) reports into the component with ids enter 31, leave 33, in 32,
    /// and its world becomes the world link.
    void SetComponentObject(TorvaneApi::ITrigger* trigger) override;
    /// Stores the flag and gives a linked trigger the component as its receiver, or none.
    void SetAcceptTriggerEvents(bool accept) override;

    /// The position of the trigger's watched shape, kept in the cache.
    TorvaneMath::CVector3& GetPosition() override;
    /// Moves the trigger's watched shape.
    void SetPosition(const TorvaneMath::CVector3& position) override;

private:
    /// The component as the receiver the trigger raises into.
    Core::IEventable& Receiver() { return static_cast<Core::CEventable&>(*this); }
};

/// A triggered area of the graphics module, found by name.
class CComponentTriggeredArea
    : public CResourceComponent<CComponentTriggeredArea, TorvaneApi::IComponentTriggeredArea>
{
public:
    using CResourceComponent::CResourceComponent;
    /// Takes the component back from its area.
    ~CComponentTriggeredArea() override;

    /// The common rows with "Placeable", then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Releases the previous area, then links `area` (null: none) and makes
    /// the component its receiver of ids enter 41, leave 43, in 42.
    void SetComponentObject(TorvaneApi::ITriggeredArea* area) override;
    /// Stores the flag and gives a linked area the component as its receiver, or none.
    void SetAcceptTriggerEvents(bool accept) override;

    /// The area's position, kept in the cache.
    TorvaneMath::CVector3& GetPosition() override;
    /// The area's size, kept in the cached scale.
    TorvaneMath::CVector3& GetScale() override;
    /// Places the area.
    void SetPosition(const TorvaneMath::CVector3& position) override;
    /// Sizes the area.
    void SetScale(const TorvaneMath::CVector3& scale) override;

private:
    /// The component as the receiver the area raises into.
    Core::IEventable& Receiver() { return static_cast<Core::CEventable&>(*this); }
};

}

#endif
