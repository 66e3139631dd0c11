#ifndef AXILANE_VALUECOMPOUNDCOMPONENTS_H
#define AXILANE_VALUECOMPOUNDCOMPONENTS_H

// Components that hold one vector, matrix or rotation. Each element is a
// float row of its own ("X", "Mat_12", "W"); scripts get a constant view of
// the value itself as "_object".

#include "logic/components/SceneComponentKinds.h"
#include "logic/components/ValueComponent.h"

namespace Axilane
{

/// A 2-D vector: "X", "Y".
class CComponentVector2 : public CValueComponent<CComponentVector2, TorvaneApi::IComponentVector2>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then one row per element.
    static const Core::CPropertyTable& ClassProperties();
};

/// A 3-D vector: "X", "Y", "Z".
class CComponentVector3 : public CValueComponent<CComponentVector3, TorvaneApi::IComponentVector3>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then one row per element.
    static const Core::CPropertyTable& ClassProperties();
};

/// A 4-D vector: "X", "Y", "Z", "W" (the fourth element, T of the vector).
class CComponentVector4 : public CValueComponent<CComponentVector4, TorvaneApi::IComponentVector4>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then one row per element.
    static const Core::CPropertyTable& ClassProperties();
};

/// A 3x3 matrix, starting as the identity: "Mat_11" to "Mat_33", row by row.
class CComponentMatrix3 : public CValueComponent<CComponentMatrix3, TorvaneApi::IComponentMatrix3>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then one row per element.
    static const Core::CPropertyTable& ClassProperties();
};

/// A 4x4 matrix, starting as the identity: "Mat_11" to "Mat_44", row by
/// row (the translation is "Mat_14", "Mat_24", "Mat_34").
class CComponentMatrix4 : public CValueComponent<CComponentMatrix4, TorvaneApi::IComponentMatrix4>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then one row per element.
    static const Core::CPropertyTable& ClassProperties();
};

/// A rotation, starting as the identity: "W", "X", "Y", "Z", never
/// normalised; the empty text keeps an element.
class CComponentQuaternion : public CValueComponent<CComponentQuaternion, TorvaneApi::IComponentQuaternion>
{
public:
    using CValueComponent::CValueComponent;

    /// The common rows, then one row per element.
    static const Core::CPropertyTable& ClassProperties();
};

}

#endif
