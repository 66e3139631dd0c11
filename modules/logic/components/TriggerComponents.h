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

#include "components/ResourceComponent.h"
#include "components/SceneComponentKinds.h"

#include <TorvaneApi/ComponentsPhysics.h>

namespace Axilane
{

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
