#ifndef AXILANE_BILLBOARDCOMPONENTS_H
#define AXILANE_BILLBOARDCOMPONENTS_H

// Components for billboard sets and billboard chains, and for one billboard
// of a set or one element of a chain. Sets and chains are found by name; a
// billboard by its index in its set, an element by its chain number and its
// index in that chain. The billboard and element kinds move, turn and size
// their object through the transform operations.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A billboard set, found by name.
class CComponentBillboardSet : public CSceneComponent<CComponentBillboardSet, TorvaneApi::IComponentBillboardSet>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the set, then records the flag.
    void SetVisible(bool shown) override;
};

/// One billboard, found by its index in the set "BillboardSet" names.
///
/// A billboard only turns in the screen plane, so its orientation is a turn
/// about the y axis by the billboard's rotation; its scale is its own width
/// and height.
class CComponentBillboard : public CSceneComponent<CComponentBillboard, TorvaneApi::IComponentBillboard>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "BillboardSet" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the billboard and takes its set; null unlinks both.
    void SetComponentObject(TorvaneApi::IBillboard* billboard) override;

    /// The billboard's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// The billboard's rotation as a turn about the y axis, kept as the cached orientation.
    TorvaneMath::CQuaternion& GetOrientation() override;
    /// The billboard's own width and height (z is 0), kept as the cached scale.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the billboard.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Turns the billboard by the quaternion's angle; its axis is dropped.
    void SetOrientation(const TorvaneMath::CQuaternion& value) override;
    /// Gives the billboard the width x and height y; z is ignored.
    void SetScale(const TorvaneMath::CVector3& value) override;
};

/// A billboard chain, found by name.
class CComponentBillboardChain
    : public CSceneComponent<CComponentBillboardChain, TorvaneApi::IComponentBillboardChain>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the chain, then records the flag.
    void SetVisible(bool shown) override;
};

/// One element, found by its index in the chain "Chain" of the billboard
/// chain "BillboardChain" names. Its scale is its width alone.
class CComponentBillboardChainElement
    : public CSceneComponent<CComponentBillboardChainElement, TorvaneApi::IComponentBillboardChainElement>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "BillboardChain", "Chain" and "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Links the element and takes its billboard chain and chain number; null unlinks them (number 0).
    void SetComponentObject(TorvaneApi::IBillboardChainElement* element) override;

    /// The element's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// The element's width as x (y and z are 0), kept as the cached scale.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the element.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Gives the element the width (x + y + z) * 0.33.
    void SetScale(const TorvaneMath::CVector3& value) override;
};

}

#endif
