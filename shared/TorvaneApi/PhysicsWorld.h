#ifndef TORVANEAPI_PHYSICSWORLD_H
#define TORVANEAPI_PHYSICSWORLD_H

// A physics world as other modules and scripts see it.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{

/// A physics world: holds bodies, geometries, joints, rays, triggers and
/// forces, and steps them. The operations keep their order: scripts and
/// other modules bind them by place.
class IWorld : public Core::CBase
{
public:
    /// The physics module's API object that made this world, or null.
    virtual IPhysicsInterface* GetPhysicsInterface() = 0;
    /// Pauses (true) or resumes (false) stepping; nothing without a step handler.
    virtual void PauseWorld(bool pause) = 0;
    /// Whether stepping is paused; true while the world has no step handler.
    virtual bool GetPauseWorld() = 0;
    /// Makes the world decide about every contact from now on.
    virtual void SetCollisionListener() = 0;
    /// Makes the world hear every step before it runs (needs a step handler).
    virtual void SetStepListener() = 0;
    /// Gives the world its step handler (a second call keeps the first); the handler, opaque to callers.
    virtual void* CreateStepper(float stepSize, bool separateThread) = 0;
    /// Refused: the step size is fixed once the world runs.
    virtual void SetStepperStepValue(float stepSize) = 0;
    /// Gravity acceleration.
    virtual void SetGravity(float x, float y, float z) = 0;
    /// Gravity acceleration.
    virtual TorvaneMath::CVector3 GetGravity() = 0;

    /// A ragdoll of a mesh attached to a scene node.
    virtual IRagdoll* RagdollAdd(const std::string& name, const std::string& meshName, const std::string& nodeName) = 0;
    /// A vehicle on a dynamic shape's body; the integer is not used.
    virtual IVehicle* VehicleAdd(const std::string& name, IDynamicShape* shape, int unused) = 0;
    /// A vehicle made from a mesh, in a static shape's group, with its geometry.
    virtual IVehicle* VehicleAdd(const std::string& name, const std::string& meshName, float mass,
                                 const TorvaneMath::CVector3& offset, IStaticShape* shape) = 0;
    /// A vehicle from a definition; no such vehicle can be made, it always fails.
    virtual IVehicle* VehicleAdd(const std::string& name, const std::string& definition) = 0;
    /// Removes the ragdoll of that name.
    virtual void RagdollRemove(const std::string& name) = 0;
    /// Removes the vehicle of that name.
    virtual void VehicleRemove(const std::string& name) = 0;
    /// The ragdoll of that name.
    virtual IRagdoll* RagdollGet(const std::string& name) = 0;
    /// The vehicle of that name.
    virtual IVehicle* VehicleGet(const std::string& name) = 0;
    /// Whether a ragdoll of that name exists.
    virtual bool HasRagdoll(const std::string& name) = 0;
    /// Whether a vehicle of that name exists.
    virtual bool HasVehicle(const std::string& name) = 0;

    /// Error reduction parameter of every contact and joint.
    virtual void SetErp(float erp) = 0;
    /// Error reduction parameter.
    virtual float GetErp() = 0;
    /// Constraint force mixing.
    virtual void SetCfm(float cfm) = 0;
    /// Constraint force mixing.
    virtual float GetCfm() = 0;
    /// The largest velocity a contact may use to correct penetration.
    virtual void SetContactCorrectionVelocity(float velocity) = 0;
    /// The largest correcting velocity of a contact.
    virtual float GetContactCorrectionVelocity() = 0;
    /// The depth shapes may sink into each other before correction.
    virtual void SetContactSurfaceLayer(float depth) = 0;
    /// The contact surface layer.
    virtual float GetContactSurfaceLayer() = 0;
    /// Whether new bodies fall asleep when they stay still.
    virtual void SetAutoSleep(bool enabled) = 0;
    /// Whether new bodies fall asleep.
    virtual bool GetAutoSleep() = 0;
    /// Linear speed under which a body counts as still.
    virtual void SetAutoSleepLinearThreshold(float threshold) = 0;
    /// Linear sleep threshold.
    virtual float GetAutoSleepLinearThreshold() = 0;
    /// Angular speed under which a body counts as still.
    virtual void SetAutoSleepAngularThreshold(float threshold) = 0;
    /// Angular sleep threshold.
    virtual float GetAutoSleepAngularThreshold() = 0;
    /// How many speed samples are averaged before deciding.
    virtual void SetAutoSleepAverageSamplesCount(unsigned int count) = 0;
    /// The averaged samples count, as a number.
    virtual float GetAutoSleepAverageSamplesCount() = 0;
    /// Steps a body must stay still before sleeping.
    virtual void SetAutoSleepSteps(int steps) = 0;
    /// Sleep steps.
    virtual int GetAutoSleepSteps() = 0;
    /// Seconds a body must stay still before sleeping.
    virtual void SetAutoSleepTime(float seconds) = 0;
    /// Sleep time in seconds.
    virtual float GetAutoSleepTime() = 0;
    /// Default damping of dynamic shapes (air friction).
    virtual void SetDamping(float linear, float angular) = 0;
    /// Default linear damping.
    virtual float GetLiniarDamping() = 0;
    /// Default angular damping.
    virtual float GetAngularDamping() = 0;

    /// A collision group: type 1 hash table, 2 quad tree (centre, extents, depth), else simple.
    virtual ICollisionGroup* AddCollisionGroup(const std::string& name, int type, int internalCollisions,
                                               float centreX, float centreY, float centreZ, float extentX,
                                               float extentY, float extentZ, int depth) = 0;
    /// An infinite plane through position, facing along orientation; the vector is not used.
    virtual IStaticShape* AddStaticPlane(const std::string& name, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                         const TorvaneMath::CVector3& unused, ICollisionGroup* group) = 0;
    /// A static box of size (or the mesh source's bounds) times scale.
    virtual IStaticShape* AddStaticBox(const std::string& name, const TorvaneMath::CVector3& position,
                                       const TorvaneMath::CQuaternion& orientation,
                                       const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                       const TorvaneMath::CVector3& size, ICollisionGroup* group,
                                       Core::CBase* meshSource) = 0;
    /// A static sphere.
    virtual IStaticShape* AddStaticSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          float radius, ICollisionGroup* group, Core::CBase* meshSource) = 0;
    /// A static capsule.
    virtual IStaticShape* AddStaticCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                           const TorvaneMath::CQuaternion& orientation,
                                           const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                           float radius, float length, ICollisionGroup* group,
                                           Core::CBase* meshSource) = 0;
    /// A static cylinder.
    virtual IStaticShape* AddStaticCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                            float radius, float length, ICollisionGroup* group,
                                            Core::CBase* meshSource) = 0;
    /// A static terrain from the graphics terrain of a scene node.
    virtual IStaticShape* AddStaticTerrain(const std::string& name, IPhysicsMaterial* material,
                                           const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize,
                                           int centred, float thickness, Core::CBase* node,
                                           ICollisionGroup* group) = 0;
    /// A static triangle mesh from a mesh.
    virtual IStaticShape* AddStaticTrimesh(const std::string& name, const TorvaneMath::CVector3& position,
                                           const TorvaneMath::CQuaternion& orientation,
                                           const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                           Core::CBase* meshSource, ICollisionGroup* group) = 0;
    /// A static convex hull of a mesh.
    virtual IStaticShape* AddStaticConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                          const TorvaneMath::CQuaternion& orientation,
                                          const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                          Core::CBase* meshSource, ICollisionGroup* group) = 0;
    /// A body without geometry; size gives its mass box.
    virtual IDynamicShape* AddDynamic(const std::string& name, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                                      IPhysicsMaterial* material, Core::CBase* node) = 0;
    /// A body with a box geometry.
    virtual IDynamicShape* AddDynamicBox(const std::string& name, const TorvaneMath::CVector3& position,
                                         const TorvaneMath::CQuaternion& orientation,
                                         const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                         const TorvaneMath::CVector3& size, ICollisionGroup* group,
                                         Core::CBase* meshSource, Core::CBase* node) = 0;
    /// A body with a sphere geometry.
    virtual IDynamicShape* AddDynamicSphere(const std::string& name, const TorvaneMath::CVector3& position,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                            float radius, ICollisionGroup* group, Core::CBase* meshSource,
                                            Core::CBase* node) = 0;
    /// A body with a capsule geometry.
    virtual IDynamicShape* AddDynamicCapsule(const std::string& name, const TorvaneMath::CVector3& position,
                                             const TorvaneMath::CQuaternion& orientation,
                                             const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                             float radius, float length, ICollisionGroup* group,
                                             Core::CBase* meshSource, Core::CBase* node) = 0;
    /// A body with a cylinder geometry.
    virtual IDynamicShape* AddDynamicCylinder(const std::string& name, const TorvaneMath::CVector3& position,
                                              const TorvaneMath::CQuaternion& orientation,
                                              const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                              float radius, float length, ICollisionGroup* group,
                                              Core::CBase* meshSource, Core::CBase* node) = 0;
    /// A body with the convex hull of a mesh.
    virtual IDynamicShape* AddDynamicConvex(const std::string& name, const TorvaneMath::CVector3& position,
                                            const TorvaneMath::CQuaternion& orientation,
                                            const TorvaneMath::CVector3& scale, IPhysicsMaterial* material,
                                            Core::CBase* meshSource, ICollisionGroup* group,
                                            Core::CBase* node) = 0;
    /// A trigger on a static shape's geometry.
    virtual ITrigger* AddTrigger(const std::string& name, IStaticShape* shape) = 0;
    /// A force of a type and action, applied at a point.
    virtual IForce* AddForce(const std::string& name, int type, int action, const TorvaneMath::CVector3& force,
                             const TorvaneMath::CVector3& position, const TorvaneMath::CVector3& applyAt,
                             float distanceFactor) = 0;
    /// A ray from start along direction.
    virtual IRay* AddRay(const std::string& name, int type, const TorvaneMath::CVector3& start,
                         const TorvaneMath::CVector3& direction, float length, int automatic) = 0;
    /// A joint between two shapes (either may be null); the integer is not used.
    virtual IJoint* AddJoint(const std::string& name, int type, IDynamicShape* first, IDynamicShape* second,
                             int unused) = 0;

    /// The collision group of that name (fails when absent).
    virtual ICollisionGroup* GetCollisionGroup(const std::string& name) = 0;
    /// The dynamic shape of that name (fails when absent).
    virtual IDynamicShape* GetDynamicShape(const std::string& name) = 0;
    /// The static shape of that name, a body's geometry too (fails when absent).
    virtual IStaticShape* GetStaticShape(const std::string& name) = 0;
    /// The trigger of that name (fails when absent).
    virtual ITrigger* GetTrigger(const std::string& name) = 0;
    /// The force of that name (fails when absent).
    virtual IForce* GetForce(const std::string& name) = 0;
    /// The ray of that name (fails when absent).
    virtual IRay* GetRay(const std::string& name) = 0;
    /// The joint of that name (fails when absent); the flag is not used.
    virtual IJoint* GetJoint(const std::string& name, bool unused) = 0;

    /// Whether a collision group of that name exists.
    virtual bool HasCollisionGroup(const std::string& name) = 0;
    /// Whether a body of that name exists.
    virtual bool HasDynamicShape(const std::string& name) = 0;
    /// Whether a geometry of that name exists (a body's too).
    virtual bool HasStaticShape(const std::string& name) = 0;
    /// Whether a trigger of that name exists.
    virtual bool HasTrigger(const std::string& name) = 0;
    /// Whether a force of that name exists.
    virtual bool HasForce(const std::string& name) = 0;
    /// Whether a ray of that name exists.
    virtual bool HasRay(const std::string& name) = 0;
    /// Whether a joint of that name exists.
    virtual bool HasJoint(const std::string& name) = 0;

    // Remove and destroy the world's object of that name; an absent name does nothing.
    /// Removes the collision group of that name.
    virtual void RemoveCollisionGroup(const std::string& name) = 0;
    /// Removes the geometry of that name.
    virtual void RemoveStaticShape(const std::string& name) = 0;
    /// Removes the body of that name and its geometry.
    virtual void RemoveDynamicShape(const std::string& name) = 0;
    /// Removes the trigger of that name.
    virtual void RemoveTrigger(const std::string& name) = 0;
    /// Removes the force of that name.
    virtual void RemoveForce(const std::string& name) = 0;
    /// Removes the ray of that name.
    virtual void RemoveRay(const std::string& name) = 0;
    /// Removes the joint of that name; the flag has no effect (the logic module passes false).
    virtual void RemoveJoint(const std::string& name, bool flag) = 0;
    /// The listener the world consults and tells about contacts and steps; null removes it.
    virtual void SetListener(IListener* listener) = 0;

    /// Every collision group, by name.
    virtual std::vector<ICollisionGroup*> CollisionGroupGetAll() = 0;
    /// Every body.
    virtual std::vector<IDynamicShape*> DynamicShapeGetAll() = 0;
    /// Every geometry, bodies' included.
    virtual std::vector<IStaticShape*> StaticShapeGetAll() = 0;
    /// Every force, by name.
    virtual std::vector<IForce*> ForceGetAll() = 0;
    /// Every trigger, by name.
    virtual std::vector<ITrigger*> TriggerGetAll() = 0;
    /// Every ray, by name.
    virtual std::vector<IRay*> RayGetAll() = 0;
    /// Every joint, by name.
    virtual std::vector<IJoint*> JointGetAll() = 0;
    /// Every vehicle, by name.
    virtual std::vector<IVehicle*> VehicleGetAll() = 0;
    /// Every ragdoll, by name.
    virtual std::vector<IRagdoll*> RagdollGetAll() = 0;

    /// The nearest static shape of this world under a screen point of a camera (null: none).
    virtual IStaticShape* PickStaticShape(Core::CBase* camera, float x, float y, float width, float height,
                                          float length) = 0;
    /// Every static shape of this world under a screen point, as (whole distance, shape), nearest first.
    virtual std::vector<std::pair<int, IStaticShape*>> PickStaticShapes(Core::CBase* camera, float x, float y,
                                                                        float width, float height,
                                                                        float length) = 0;
    /// Marks the world as stepped by its owner's thread (needs a step handler).
    virtual void SetSeparateThread(bool separate) = 0;
    /// Whether the world is stepped by its owner's thread.
    virtual bool GetSeparateThread() = 0;
    /// Steps the world by that many milliseconds (the way to step a separate-thread world).
    virtual void Step(std::uint32_t milliseconds) = 0;
    /// Copies the bodies' poses to their scene nodes.
    virtual void Synchronise() = 0;
    /// Refused: contacts and steps are heard through callbacks.
    virtual void RegisterListener() = 0;
    /// Shows or hides the world's debug geometries.
    virtual void SetShowDebugObjects(bool show) = 0;
    /// Whether the world's debug geometries show.
    virtual bool GetShowDebugObjects() = 0;
    /// Shows or hides the world's debug contacts.
    virtual void SetShowDebugContacts(bool show) = 0;
    /// Whether the world's debug contacts show.
    virtual bool GetShowDebugContacts() = 0;
    /// A static convex hull of a scene node's meshes.
    virtual IStaticShape* AddStaticConvex(const std::string& name, IPhysicsMaterial* material, Core::CBase* node,
                                          ICollisionGroup* group) = 0;
    /// A static triangle mesh of a scene node's meshes.
    virtual IStaticShape* AddStaticTrimesh(const std::string& name, IPhysicsMaterial* material, Core::CBase* node,
                                           ICollisionGroup* group) = 0;
};

}

#endif
