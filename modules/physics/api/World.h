#ifndef KINETAR_API_WORLD_H
#define KINETAR_API_WORLD_H

// The API object of one physics world: what scripts and other modules use to
// pause, step and tune a world and to make, find and remove what it holds.
// The engine world owns this object through its back link; this object never
// owns the engine world.

#include <TorvaneApi/Physics.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kinetar
{
class CPhysicsApplication;
}

namespace TorvaneApi
{
class IGraphicsInterface;
class CPhysicsAPIInterface;

class CWorld : public IWorld
{
public:
    /// Wraps `world`, made by `facade` (null: none, as in tests); declares no
    /// step handler work: the world stays as its creator left it, but is not
    /// marked as stepped by a thread of its own.
    CWorld(Kinetar::CPhysicsApplication* theWorld, CPhysicsAPIInterface* theFacade);
    /// Leaves the engine world alone: it is the one destroying this object.
    ~CWorld() override;
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    /// The shared property table of every world API object.
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped engine world.
    Kinetar::CPhysicsApplication* GetApplication() const { return world; }
    /// The facade that made this object, or null.
    CPhysicsAPIInterface* GetFacade() const { return facade; }

    /// Deletes this object (the engine world's link calls it).
    void ReleaseApiObject() override;
    /// The name the world was registered under (empty for a world found rather than made).
    void SetName(const std::string& name) override;
    /// The world's registered name.
    std::string& GetName() override;
    /// A new world through the facade with this world's gravity and fixed solver values.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The facade that made this object, or null.
    IPhysicsInterface* GetPhysicsInterface() override;
    /// Pauses or resumes the step handler.
    void PauseWorld(bool pause) override;
    /// Whether the step handler is paused (true without one).
    bool GetPauseWorld() override;
    /// The engine world hears every contact from now on.
    void SetCollisionListener() override;
    /// The engine world hears every step from now on.
    void SetStepListener() override;
    /// Gives the world its step handler, stepping the graphics root's frames.
    void* CreateStepper(float stepSize, bool separateThread) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    void SetStepperStepValue(float stepSize) override;
    /// Gravity acceleration.
    void SetGravity(float x, float y, float z) override;
    /// Gravity acceleration.
    TorvaneMath::CVector3 GetGravity() override;

    /// Refused with E_FEATURE_NOT_SUPPORTED: the engine layer has no ragdolls yet.
    IRagdoll* RagdollAdd(const std::string& name, const std::string& meshName, const std::string& nodeName) override;
    /// A vehicle on the shape's body; a taken name or a null shape fails.
    IVehicle* VehicleAdd(const std::string& name, IDynamicShape* shape, int unused) override;
    /// A vehicle from a mesh with a chassis of that mass carrying the shape's geometry at the offset.
    IVehicle* VehicleAdd(const std::string& name, const std::string& meshName, float mass,
                         const TorvaneMath::CVector3& offset, IStaticShape* shape) override;
    /// No vehicle is made from a definition: always fails with E_INVALID_OPERATION.
    IVehicle* VehicleAdd(const std::string& name, const std::string& definition) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    void RagdollRemove(const std::string& name) override;
    /// Destroys the vehicle of that name with its wheels.
    void VehicleRemove(const std::string& name) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    IRagdoll* RagdollGet(const std::string& name) override;
    /// The vehicle of that name; E_INVALID_OPERATION when none.
    IVehicle* VehicleGet(const std::string& name) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    bool HasRagdoll(const std::string& name) override;
    /// Whether a vehicle of that name exists.
    bool HasVehicle(const std::string& name) override;

    /// World ERP.
    void SetErp(float erp) override;
    /// World ERP.
    float GetErp() override;
    /// World CFM.
    void SetCfm(float cfm) override;
    /// World CFM.
    float GetCfm() override;
    /// Largest contact correcting velocity.
    void SetContactCorrectionVelocity(float velocity) override;
    /// Largest contact correcting velocity.
    float GetContactCorrectionVelocity() override;
    /// Contact surface layer.
    void SetContactSurfaceLayer(float depth) override;
    /// Contact surface layer.
    float GetContactSurfaceLayer() override;
    /// Automatic sleep of new bodies.
    void SetAutoSleep(bool enabled) override;
    /// Automatic sleep of new bodies.
    bool GetAutoSleep() override;
    /// Linear sleep threshold.
    void SetAutoSleepLinearThreshold(float threshold) override;
    /// Linear sleep threshold.
    float GetAutoSleepLinearThreshold() override;
    /// Angular sleep threshold.
    void SetAutoSleepAngularThreshold(float threshold) override;
    /// Angular sleep threshold.
    float GetAutoSleepAngularThreshold() override;
    /// Averaged speed samples.
    void SetAutoSleepAverageSamplesCount(unsigned int count) override;
    /// Averaged speed samples.
    float GetAutoSleepAverageSamplesCount() override;
    /// Sleep steps.
    void SetAutoSleepSteps(int steps) override;
    /// Sleep steps.
    int GetAutoSleepSteps() override;
    /// Sleep time.
    void SetAutoSleepTime(float seconds) override;
    /// Sleep time.
    float GetAutoSleepTime() override;
    /// Default damping of new bodies.
    void SetDamping(float linear, float angular) override;
    /// Default linear damping.
    float GetLiniarDamping() override;
    /// Default angular damping.
    float GetAngularDamping() override;

    /// A group of the type (1 hash table, 2 quad tree, other simple) under
    /// "RootSpace"; E_INVALID_OPERATION when refused.
    ICollisionGroup* AddCollisionGroup(const std::string& name, int type, int internalCollisions, float centreX,
                                       float centreY, float centreZ, float extentX, float extentY, float extentZ,
                                       int depth) override;
    // The shape makers live in WorldShapes.cpp.
    /// A static plane.
    IStaticShape* AddStaticPlane(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                 const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                 IPhysicsMaterial* material, const TorvaneMath::CVector3& unused,
                                 ICollisionGroup* group) override;
    /// A static box.
    IStaticShape* AddStaticBox(const std::string& shapeName, const TorvaneMath::CVector3& position,
                               const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                               IPhysicsMaterial* material, const TorvaneMath::CVector3& size, ICollisionGroup* group,
                               Core::CBase* meshSource) override;
    /// A static sphere.
    IStaticShape* AddStaticSphere(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                  IPhysicsMaterial* material, float radius, ICollisionGroup* group,
                                  Core::CBase* meshSource) override;
    /// A static capsule.
    IStaticShape* AddStaticCapsule(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, float radius, float length, ICollisionGroup* group,
                                   Core::CBase* meshSource) override;
    /// A static cylinder.
    IStaticShape* AddStaticCylinder(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                    const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                    IPhysicsMaterial* material, float radius, float length, ICollisionGroup* group,
                                    Core::CBase* meshSource) override;
    /// A static terrain.
    IStaticShape* AddStaticTerrain(const std::string& shapeName, IPhysicsMaterial* material,
                                   const TorvaneMath::CVector3& scale, int nodesPerSide, int worldSize, int centred,
                                   float thickness, Core::CBase* node, ICollisionGroup* group) override;
    /// A static triangle mesh from a mesh.
    IStaticShape* AddStaticTrimesh(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                   const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                   IPhysicsMaterial* material, Core::CBase* meshSource,
                                   ICollisionGroup* group) override;
    /// A static convex hull of a mesh.
    IStaticShape* AddStaticConvex(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                  const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                  IPhysicsMaterial* material, Core::CBase* meshSource,
                                  ICollisionGroup* group) override;
    /// A body without geometry.
    IDynamicShape* AddDynamic(const std::string& shapeName, const TorvaneMath::CVector3& position,
                              const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& size,
                              IPhysicsMaterial* material, Core::CBase* node) override;
    /// A body with a box.
    IDynamicShape* AddDynamicBox(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                 const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                 IPhysicsMaterial* material, const TorvaneMath::CVector3& size,
                                 ICollisionGroup* group, Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a sphere.
    IDynamicShape* AddDynamicSphere(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                    const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                    IPhysicsMaterial* material, float radius, ICollisionGroup* group,
                                    Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a capsule.
    IDynamicShape* AddDynamicCapsule(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                     const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                     IPhysicsMaterial* material, float radius, float length, ICollisionGroup* group,
                                     Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a cylinder.
    IDynamicShape* AddDynamicCylinder(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                      IPhysicsMaterial* material, float radius, float length,
                                      ICollisionGroup* group, Core::CBase* meshSource, Core::CBase* node) override;
    /// A body with a convex hull of a mesh.
    IDynamicShape* AddDynamicConvex(const std::string& shapeName, const TorvaneMath::CVector3& position,
                                    const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale,
                                    IPhysicsMaterial* material, Core::CBase* meshSource, ICollisionGroup* group,
                                    Core::CBase* node) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED until triggers have API objects.
    ITrigger* AddTrigger(const std::string& name, IStaticShape* shape) override;
    /// A force through the forces manager; a taken name: E_INVALID_OPERATION.
    IForce* AddForce(const std::string& name, int type, int action, const TorvaneMath::CVector3& force,
                     const TorvaneMath::CVector3& position, const TorvaneMath::CVector3& applyAt,
                     float distanceFactor) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED until rays have API objects.
    IRay* AddRay(const std::string& name, int type, const TorvaneMath::CVector3& start,
                 const TorvaneMath::CVector3& direction, float length, int automatic) override;
    /// A named joint of a kind between the shapes given (null: the static world).
    IJoint* AddJoint(const std::string& name, int type, IDynamicShape* first, IDynamicShape* second,
                     int unused) override;

    /// The group of that name (wrapped unnamed when first met); E_ITEM_NOT_FOUND when absent.
    ICollisionGroup* GetCollisionGroup(const std::string& name) override;
    /// The body's API object, made on first request; E_ITEM_NOT_FOUND when absent.
    IDynamicShape* GetDynamicShape(const std::string& name) override;
    /// The geometry's API object, made on first request; E_ITEM_NOT_FOUND when absent.
    IStaticShape* GetStaticShape(const std::string& name) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    ITrigger* GetTrigger(const std::string& name) override;
    /// The force's API object, made on first request; E_ITEM_NOT_FOUND when absent.
    IForce* GetForce(const std::string& name) override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    IRay* GetRay(const std::string& name) override;
    /// The joint's API object, made on first request; E_ITEM_NOT_FOUND when absent.
    IJoint* GetJoint(const std::string& name, bool unused) override;

    /// Whether the spaces manager holds that name.
    bool HasCollisionGroup(const std::string& name) override;
    /// Whether a body of that name exists.
    bool HasDynamicShape(const std::string& name) override;
    /// Whether a geometry of that name exists.
    bool HasStaticShape(const std::string& name) override;
    /// Whether the triggers manager holds that name.
    bool HasTrigger(const std::string& name) override;
    /// Whether the forces manager holds that name.
    bool HasForce(const std::string& name) override;
    /// Whether the rays manager holds that name.
    bool HasRay(const std::string& name) override;
    /// Whether the joints manager holds that name.
    bool HasJoint(const std::string& name) override;

    /// The spaces manager removes that space.
    void RemoveCollisionGroup(const std::string& name) override;
    /// Removes the geometry of that name.
    void RemoveStaticShape(const std::string& name) override;
    /// Removes the body of that name and its geometry.
    void RemoveDynamicShape(const std::string& name) override;
    /// The triggers manager removes that trigger.
    void RemoveTrigger(const std::string& name) override;
    /// The forces manager removes that force.
    void RemoveForce(const std::string& name) override;
    /// The rays manager removes that ray.
    void RemoveRay(const std::string& name) override;
    /// The joints manager removes that joint.
    void RemoveJoint(const std::string& name, bool flag) override;
    /// Installs the listener the world consults about contacts and tells of
    /// steps, joint breaks and clearing (null: none); not owned.
    void SetListener(IListener* listener) override;

    /// Every group of the world, root included, in name order; new objects take their space's name.
    std::vector<ICollisionGroup*> CollisionGroupGetAll() override;
    /// Every body's API object, made where missing.
    std::vector<IDynamicShape*> DynamicShapeGetAll() override;
    /// Every geometry's API object, made where missing.
    std::vector<IStaticShape*> StaticShapeGetAll() override;
    /// Every force's API object in name order, made where missing.
    std::vector<IForce*> ForceGetAll() override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    std::vector<ITrigger*> TriggerGetAll() override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    std::vector<IRay*> RayGetAll() override;
    /// Every joint's API object in name order, made where missing.
    std::vector<IJoint*> JointGetAll() override;
    /// Every vehicle, by name.
    std::vector<IVehicle*> VehicleGetAll() override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    std::vector<IRagdoll*> RagdollGetAll() override;

    // The picks live in WorldPicks.cpp.
    /// The nearest static shape of this world under a screen point.
    IStaticShape* PickStaticShape(Core::CBase* camera, float x, float y, float width, float height,
                                  float length) override;
    /// Every static shape of this world under a screen point, nearest first.
    std::vector<std::pair<int, IStaticShape*>> PickStaticShapes(Core::CBase* camera, float x, float y, float width,
                                                                float height, float length) override;
    /// Marks the world as stepped by its owner's thread.
    void SetSeparateThread(bool separate) override;
    /// Whether the world is stepped by its owner's thread.
    bool GetSeparateThread() override;
    /// Steps the world under its lock.
    void Step(std::uint32_t milliseconds) override;
    /// Synchronises the scene nodes under the world's lock.
    void Synchronise() override;
    /// Refused with E_FEATURE_NOT_SUPPORTED.
    void RegisterListener() override;
    /// The world's debug geometries.
    void SetShowDebugObjects(bool show) override;
    /// The world's debug geometries.
    bool GetShowDebugObjects() override;
    /// The world's debug contacts.
    void SetShowDebugContacts(bool show) override;
    /// The world's debug contacts.
    bool GetShowDebugContacts() override;
    /// A static convex hull of a scene node's meshes.
    IStaticShape* AddStaticConvex(const std::string& shapeName, IPhysicsMaterial* material, Core::CBase* node,
                                  ICollisionGroup* group) override;
    /// A static triangle mesh of a scene node's meshes.
    IStaticShape* AddStaticTrimesh(const std::string& shapeName, IPhysicsMaterial* material, Core::CBase* node,
                                   ICollisionGroup* group) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    Kinetar::CPhysicsApplication* world;
    CPhysicsAPIInterface* facade;
    std::string name;
};

/// The graphics module's API object the world's facade holds: the render
/// section an operation that touches the scene takes. Null without a world,
/// a facade or a graphics module (headless).
IGraphicsInterface* GraphicsOf(const CWorld* world);

}

#endif
