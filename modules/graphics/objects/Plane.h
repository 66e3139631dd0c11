#ifndef PRISMANE_PLANE_H
#define PRISMANE_PLANE_H

// The API object of a renderer plane: a value of its own (a normal and a
// distance) that the facade's sky plane, shadow camera setups and scripts
// are built on. The facade owns the planes it adds, each under a number.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgrePlane.h>

#include <cstdint>

namespace TorvaneApi
{

class CPlane : public IPlane
{
public:
    /// A plane holding its own copy of `plane`; every operation reads or
    /// changes that copy.
    explicit CPlane(const Ogre::Plane& thePlane);

    /// The plane the wrapper holds.
    const Ogre::Plane& GetOgrePlane() const { return plane; }

    /// The number the facade keeps the plane under (0 for a plane it does
    /// not keep).
    std::int32_t GetKey() const { return key; }
    /// Records the number the facade keeps the plane under.
    void SetKey(std::int32_t newKey) { key = newKey; }

    /// Redefines the plane through the three points: the unit normal of
    /// (b - a) x (c - a), at minus its dot product with a.
    void Set(const TorvaneMath::CVector3& a, const TorvaneMath::CVector3& b, const TorvaneMath::CVector3& c) override;
    /// Replaces the distance term d.
    void SetDistance(float distance) override;
    /// Replaces the normal as given: a longer normal scales every distance.
    void SetNormal(TorvaneMath::CVector3 normal) override;
    /// normal . point + d.
    float GetDistance(TorvaneMath::CVector3 point) override;
    /// 0 on the plane, 1 where the normal points, -1 behind.
    int GetSide(TorvaneMath::CVector3 point) override;
    /// The part of the vector that lies in the plane.
    TorvaneMath::CVector3 ProjectVector(TorvaneMath::CVector3 vector) override;

protected:
    /// A plane has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CPlane"; }
    /// The graphics API's source file, as in its other failures.
    const char* PropertySourceFile() const override;

private:
    Ogre::Plane plane;
    std::int32_t key = 0;
};

}

namespace Prismane
{

/// The renderer's plane held by a plane API object; E_INVALID_POINTER "Invalid plane"
/// naming `function` for null or a plane of another kind.
const Ogre::Plane& OgrePlaneOf(TorvaneApi::IPlane* plane, const char* function);

}

#endif
