#ifndef PRISMANE_SCENEVALUEGUARD_H
#define PRISMANE_SCENEVALUEGUARD_H

// The values the scene objects' operations hand to Ogre, checked on the way:
// Ogre's node, camera and light setters assert on a NaN and normalise a
// rotation by its length, so a script's SetScale(nan) or a zero quaternion
// would end the engine instead of failing the call. Each helper returns the
// Ogre value when it can be taken and refuses it (Core::ValueGuard, naming
// `function`) otherwise.

#include "graphics/bridge/OgreValues.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreMatrix3.h>
#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <string>

namespace Prismane
{

// Each helper takes the function its refusal names as text or as a callable
// making it (see Core::ValueGuard::FunctionText): per-frame operations pass a
// callable, so that a call that is taken builds no name.

/// True when x, y and z are all finite, in one test: x - x is 0 for a
/// finite x and NaN for an infinite or NaN one, and a NaN stays NaN through
/// the sum, so the sum is 0 exactly when all three are finite. Nodes move
/// through here every frame; a test per component costs them three.
inline bool AllFinite(float x, float y, float z)
{
    return (x - x) + (y - y) + (z - z) == 0.0f;
}

/// Refuses x, y and z unless all three are finite.
template <class F>
void CheckFiniteVector(float x, float y, float z, const F& function)
{
    if (__builtin_expect(!AllFinite(x, y, z), 0))
    {
        // The refusal names the first component that is not finite.
        Core::ValueGuard::CheckFinite(x, function);
        Core::ValueGuard::CheckFinite(y, function);
        Core::ValueGuard::CheckFinite(z, function);
    }
}

/// A vector with every component finite.
template <class F>
Ogre::Vector3 FiniteVector(float x, float y, float z, const F& function)
{
    CheckFiniteVector(x, y, z, function);
    return Ogre::Vector3(x, y, z);
}

/// The Ogre vector of v, every component finite.
template <class F>
Ogre::Vector3 FiniteVector(const TorvaneMath::CVector3& v, const F& function)
{
    return FiniteVector(v.x, v.y, v.z, function);
}

/// The Ogre vector of a direction: finite and not zero (a zero direction
/// has no orientation to turn to).
template <class F>
Ogre::Vector3 DirectionVector(const TorvaneMath::CVector3& v, const F& function)
{
    const Ogre::Vector3 direction = FiniteVector(v, function);
    if (direction == Ogre::Vector3::ZERO)
        Core::ValueGuard::RefuseNamed("A zero vector is no direction", function);
    return direction;
}

/// The Ogre quaternion of q: finite and not zero.
template <class F>
Ogre::Quaternion Rotation(const TorvaneMath::CQuaternion& q, const F& function)
{
    Core::ValueGuard::CheckQuaternion(q.w, q.x, q.y, q.z, function);
    return ToOgre(q);
}

/// The Ogre angle of a finite angle.
template <class F>
Ogre::Radian FiniteAngle(const TorvaneMath::CRadian& angle, const F& function)
{
    return Ogre::Radian(Core::ValueGuard::CheckFinite(angle.valueRadians(), function));
}

/// The Ogre matrix of axes with every element finite.
template <class F>
Ogre::Matrix3 FiniteAxes(const TorvaneMath::CMatrix3& axes, const F& function)
{
    const Ogre::Matrix3 converted = ToOgre(axes);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            Core::ValueGuard::CheckFinite(converted[row][column], function);
    return converted;
}

/// The function a row's refusal names: the class and the row, with its
/// collection when it has one ("TorvaneApi::CNode::Scale_X").
inline std::string RowFunction(const std::string& className, const std::string& collection, const std::string& row)
{
    return className + "::" + (collection.empty() ? row : collection + "_" + row);
}

}

#endif
