#ifndef KINETAR_API_SHAPECREATION_H
#define KINETAR_API_SHAPECREATION_H

// The creating operations of static and dynamic shapes, shared by every
// owner that creates them (a world, a collision group). They differ only in
// what the table in ShapeCreation.cpp lists per kind: the operation and
// message a failure names, which graphics objects must be found, and how the
// new API object is named. Everything else is one routine.

#include "physics/world/ShapeBuilders.h"

#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <string>

namespace Core
{
class CBase;
}

namespace TorvaneApi
{
class CWorld;
class ICollisionGroup;
class IDynamicShape;
class IGraphicsInterface;
class IPhysicsMaterial;
class IStaticShape;
}

namespace Kinetar
{
class CPhysicsApplication;

namespace Ode
{
class CSpace;
}

namespace Api
{

/// The arguments of a creating operation as the API receives them; each
/// kind reads only its own (the defaults stand for what it does not take).
struct SShapeArguments
{
    std::string name;                                 ///< the shape's (and body's) name in the world
    TorvaneMath::CVector3 position{0, 0, 0};          ///< world position
    TorvaneMath::CQuaternion orientation;             ///< world orientation
    TorvaneMath::CVector3 scale{1, 1, 1};             ///< multiplied into the dimensions per axis
    TorvaneApi::IPhysicsMaterial* material = nullptr; ///< null: no material (bodies: the default one)
    TorvaneMath::CVector3 size{1, 1, 1};              ///< box edges, or the bare body's mass box
    float radius = 1;                                 ///< sphere, capsule and cylinder radius
    float length = 1;                                 ///< capsule and cylinder length
    TorvaneApi::ICollisionGroup* group = nullptr;     ///< null: the owner's space
    Core::CBase* mesh = nullptr;                      ///< names the Ogre mesh to measure or read; null: none
    Core::CBase* node = nullptr;                      ///< names the scene node; null: none
    int nodesPerSide = 2;                             ///< terrain samples along each side
    int worldSize = 1;                                ///< terrain edge length
    bool centred = true;                              ///< terrain centred on its node
    float thickness = 1;                              ///< terrain depth below its lowest sample

    /// The arguments every placed shape takes; the rest stay defaults.
    static SShapeArguments Placed(const std::string& name, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                  TorvaneApi::IPhysicsMaterial* material, TorvaneApi::ICollisionGroup* group);
    /// The arguments of a shape read from a scene node, unplaced and unscaled.
    static SShapeArguments FromNode(const std::string& name, TorvaneApi::IPhysicsMaterial* material,
                                    Core::CBase* node, TorvaneApi::ICollisionGroup* group);
    /// These, for a sphere, capsule or cylinder: its radius and length, or
    /// measured on a mesh.
    SShapeArguments Round(float shapeRadius, float shapeLength, Core::CBase* meshSource) const;
    /// These, for a box: its edges, or measured on a mesh.
    SShapeArguments Boxed(const TorvaneMath::CVector3& edges, Core::CBase* meshSource) const;
    /// These, for a shape read from a mesh.
    SShapeArguments Meshed(Core::CBase* meshSource) const;
    /// These, for a body shown on a scene node.
    SShapeArguments Shown(Core::CBase* sceneNode) const;
};

/// Who creates: the world the shape goes to and how its failures and API
/// objects look.
struct SShapeOwner
{
    CPhysicsApplication& application;            ///< the engine world that builds and registers
    TorvaneApi::CWorld* world;                   ///< the API world the new API object belongs to
    TorvaneApi::IGraphicsInterface* graphics;    ///< whose render section Ogre is read under; null: headless
    Ode::CSpace* space;                          ///< the space shapes go to without a group; null: the root space
    const char* className;                       ///< qualifies failures: "TorvaneApi::CWorld"
    bool group;                                  ///< a collision group's: API objects unnamed, its own messages
};

/// Builds a static shape of a static `kind` and returns its bound API object.
/// A refusal or a graphics object that must be found and is not: E_INVALID_OPERATION
/// with the operation's message; other failures pass unchanged.
TorvaneApi::IStaticShape* CreateStaticShape(const SShapeOwner& owner, EShapeKind kind,
                                            const SShapeArguments& arguments);

/// The same for a dynamic `kind`: builds the body (and its geometry) and
/// returns the body's bound API object.
TorvaneApi::IDynamicShape* CreateDynamicShape(const SShapeOwner& owner, EShapeKind kind,
                                              const SShapeArguments& arguments);

}
}

#endif
