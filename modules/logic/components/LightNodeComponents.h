#ifndef AXILANE_LIGHTNODECOMPONENTS_H
#define AXILANE_LIGHTNODECOMPONENTS_H

// Components that place a light or a scene node: their transform operations
// move the object where it has a matching notion, the rest stay in the cache.

#include "logic/components/SceneComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A light, found by name.
///
/// A light has no orientation of its own and its attenuation range stands
/// for the component's scale: the range is the scale's first component.
class CComponentLight : public CSceneComponent<CComponentLight, TorvaneApi::IComponentLight>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the light, then records the flag.
    void SetVisible(bool shown) override;
    /// The light's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// The cached scale with the light's attenuation range as its first component.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the light.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Sets the attenuation range to the first component, keeping the other attenuation terms.
    void SetScale(const TorvaneMath::CVector3& value) override;
    /// The light's direction, kept as the cached one.
    TorvaneMath::CVector3& GetDirection() override;
    /// Aims the light.
    void SetDirection(const TorvaneMath::CVector3& value) override;
};

/// A scene node, found by name: what actors move every frame.
class CComponentNode : public CSceneComponent<CComponentNode, TorvaneApi::IComponentNode>
{
public:
    using CSceneComponent::CSceneComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();

    /// Shows or hides the node together with its children, then records the flag.
    void SetVisible(bool shown) override;
    /// The node's position, kept as the cached one.
    TorvaneMath::CVector3& GetPosition() override;
    /// The node's orientation, kept as the cached one.
    TorvaneMath::CQuaternion& GetOrientation() override;
    /// The node's scale, kept as the cached one.
    TorvaneMath::CVector3& GetScale() override;
    /// Moves the node.
    void SetPosition(const TorvaneMath::CVector3& value) override;
    /// Turns the node.
    void SetOrientation(const TorvaneMath::CQuaternion& value) override;
    /// Scales the node.
    void SetScale(const TorvaneMath::CVector3& value) override;

    /// Links the node (null unlinks) and drops the kept move.
    void SetComponentObject(TorvaneApi::INode* object) override;
    /// The "Object" row was written: drops the kept move.
    void LinkRowWritten() { kept.target.Reset(); }

private:
    /// A move without a kept one: keeps the linked node's move and moves it,
    /// or keeps the position in the cache when nothing is linked. Out of
    /// line, so the moves with a kept one take no stack frame.
    [[gnu::noinline]] void MoveFirst(const TorvaneMath::CVector3& value);
    /// A read without a kept one: keeps the linked node's move and read
    /// and reads the node, or answers the cache when nothing is linked.
    [[gnu::noinline]] TorvaneMath::CVector3& ReadFirst();
    /// Keeps the plain move and read of `node`, the linked node, for the
    /// next moves and reads.
    void KeepMove(TorvaneApi::INode& node);

    /// The linked node's move and read, kept from the first move or read
    /// on. The table's address and the target come first in one aligned
    /// block of 16 bytes, so a move or a read reads one cache line of the
    /// component, whatever its address (a stricter alignment would make
    /// every component an aligned allocation, spread wider in memory).
    struct alignas(16) SKeptMove
    {
        /// The node's plain calls (its SetPosition and GetPosition when it
        /// has none); set whenever `target` is.
        const TorvaneApi::SPositionCalls* calls = nullptr;
        /// What the calls reach: null before the first move or read, after
        /// every change of the link, and once the linked node goes (its
        /// destruction ends the watch), so a node made later at its address
        /// never gets the old calls.
        Core::CWatchedPart target;
    };
    SKeptMove kept;
};

}

#endif
