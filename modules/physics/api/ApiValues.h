#ifndef KINETAR_API_APIVALUES_H
#define KINETAR_API_APIVALUES_H

// Values between the API's math types and Ogre's (which the engine layer
// speaks), and the copy step every physics API clone ends with.

#include <Core/Base.h>
#include <Core/ValueGuard.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

namespace Kinetar
{
namespace Api
{

/// The names of the component rows of vector ("X", "Y", "Z") and quaternion
/// (then "W") collections.
constexpr const char* kAxes[] = {"X", "Y", "Z", "W"};

/// The same vector in Ogre's type.
inline Ogre::Vector3 ToOgre(const TorvaneMath::CVector3& v) { return Ogre::Vector3(v.x, v.y, v.z); }
/// The same rotation in Ogre's type (which keeps w first).
inline Ogre::Quaternion ToOgre(const TorvaneMath::CQuaternion& q) { return Ogre::Quaternion(q.w, q.x, q.y, q.z); }
/// The same vector in the API's type.
inline TorvaneMath::CVector3 ToApi(const Ogre::Vector3& v)
{
    return TorvaneMath::CVector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}
/// The same rotation in the API's type (which keeps w last).
inline TorvaneMath::CQuaternion ToApi(const Ogre::Quaternion& q)
{
    return TorvaneMath::CQuaternion(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                                    static_cast<float>(q.z));
}

/// The vector itself when every component is finite; otherwise refused
/// naming `function`, text or a callable making it (Core::ValueGuard::
/// FunctionText). ODE takes a NaN anywhere and spreads it to the world.
template <class F>
const TorvaneMath::CVector3& FiniteVector(const TorvaneMath::CVector3& v, const F& function)
{
    Core::ValueGuard::CheckFinite(v.x, function);
    Core::ValueGuard::CheckFinite(v.y, function);
    Core::ValueGuard::CheckFinite(v.z, function);
    return v;
}

/// The rotation itself when finite and not zero (ODE aborts normalising a
/// zero quaternion); otherwise refused naming `function`.
template <class F>
const TorvaneMath::CQuaternion& FiniteRotation(const TorvaneMath::CQuaternion& q, const F& function)
{
    Core::ValueGuard::CheckQuaternion(q.w, q.x, q.y, q.z, function);
    return q;
}

/// What a clone takes over from its original once the owner made it: every
/// property value, both flag words, and "Component" reset to "False" (a
/// component belongs to one object only).
inline void CopyCloneValues(Core::CBase& original, Core::CBase& copy)
{
    static_cast<Core::CPropertiesCollection&>(copy) = static_cast<const Core::CPropertiesCollection*>(&original);
    copy.SetOwnerFlags(original.GetOwnerFlags());
    copy.SetAccessLevelFlags(original.GetAccessLevelFlags());
    if (copy.GetProperty("Component") != nullptr)
        copy.SetPropertyValue("Component", "False");
}

}
}

#endif
