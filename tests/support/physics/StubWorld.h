/*
 * Implements the physics world interface with empty setters and fixed answers, and keeps no data
 * of its own. A call therefore leaves no trace: a value given to a setter is not read back by its
 * getter, and a name passed to an Add method is still unknown to the matching Get, Has and GetAll
 * calls. Those answers agree with one another, so code under test sees a consistent, permanently
 * empty world. A double that overrides one method of such a group usually has to override its
 * partners as well, or the group stops agreeing.
 */
#ifndef TESTSUPPORT_PHYSICS_STUBWORLD_H
#define TESTSUPPORT_PHYSICS_STUBWORLD_H

// A world that answers every operation neutrally (null, false, 0, empty),
// so a test double overrides only what its test uses.

#include <TorvaneApi/Physics.h>

// Because the methods are marked override, a changed signature in IWorld breaks the build here
// instead of quietly leaving a separate method behind. A derived double that overrides one
// overload of a name hides the other overloads for calls made through the double's own type; calls
// through an IWorld pointer or reference still reach them all.
class CStubWorld : public TorvaneApi::IWorld
{
public:
    // Code that walks from the world to its physics interface gets null here, so a test of such
    // code has to override this method.
    TorvaneApi::IPhysicsInterface* GetPhysicsInterface() override { return nullptr; }
    void PauseWorld(bool) override { }
    // Stays false even after PauseWorld(true), since the flag is not stored. A test that follows
    // pausing needs both methods overridden.
    bool GetPauseWorld() override { return false; }
    void SetCollisionListener() override { }
    void SetStepListener() override { }
    // No stepper exists, and the step size given here or to SetStepperStepValue is dropped.
    void* CreateStepper(float, bool) override { return nullptr; }
    void SetStepperStepValue(float) override { }
    void SetGravity(float, float, float) override { }
    // The result is a default-constructed vector, not the values last passed to SetGravity.
    TorvaneMath::CVector3 GetGravity() override { return {}; }
    // Null fits what RagdollGet and HasRagdoll report afterwards: the ragdoll was not created.
    TorvaneApi::IRagdoll* RagdollAdd(const std::string&, const std::string&, const std::string&) override { return nullptr; }
    // The three VehicleAdd overloads differ only in their parameters. A double that replaces one
    // and is called through its own type needs a using declaration to keep the other two visible.
    TorvaneApi::IVehicle* VehicleAdd(const std::string&, TorvaneApi::IDynamicShape*, int) override { return nullptr; }
    TorvaneApi::IVehicle* VehicleAdd(const std::string&, const std::string&, float, const TorvaneMath::CVector3&, TorvaneApi::IStaticShape*) override { return nullptr; }
    TorvaneApi::IVehicle* VehicleAdd(const std::string&, const std::string&) override { return nullptr; }
    void RagdollRemove(const std::string&) override { }
    void VehicleRemove(const std::string&) override { }
    TorvaneApi::IRagdoll* RagdollGet(const std::string&) override { return nullptr; }
    TorvaneApi::IVehicle* VehicleGet(const std::string&) override { return nullptr; }
    bool HasRagdoll(const std::string&) override { return false; }
    bool HasVehicle(const std::string&) override { return false; }
    void SetErp(float) override { }
    // Zero is a fixed answer, also for the contact and auto-sleep values below. Code that saves a
    // setting, changes it and restores it will therefore write back 0.
    float GetErp() override { return 0; }
    void SetCfm(float) override { }
    float GetCfm() override { return 0; }
    void SetContactCorrectionVelocity(float) override { }
    float GetContactCorrectionVelocity() override { return 0; }
    void SetContactSurfaceLayer(float) override { }
    float GetContactSurfaceLayer() override { return 0; }
    void SetAutoSleep(bool) override { }
    bool GetAutoSleep() override { return false; }
    void SetAutoSleepLinearThreshold(float) override { }
    float GetAutoSleepLinearThreshold() override { return 0; }
    void SetAutoSleepAngularThreshold(float) override { }
    float GetAutoSleepAngularThreshold() override { return 0; }
    void SetAutoSleepAverageSamplesCount(unsigned int) override { }
    // Returns float although the setter takes an unsigned int. The return type has to match the
    // interface for the override to compile.
    float GetAutoSleepAverageSamplesCount() override { return 0; }
    void SetAutoSleepSteps(int) override { }
    int GetAutoSleepSteps() override { return 0; }
    void SetAutoSleepTime(float) override { }
    float GetAutoSleepTime() override { return 0; }
    void SetDamping(float, float) override { }
    // The spelling has to match the interface's method; renaming it here alone would leave
    // override with nothing to override. SetDamping takes two values at once, while each getter
    // here reports 0 on its own.
    float GetLiniarDamping() override { return 0; }
    float GetAngularDamping() override { return 0; }
    // The null group can be handed straight on to the shape methods below, because they read none
    // of their arguments.
    TorvaneApi::ICollisionGroup* AddCollisionGroup(const std::string&, int, int, float, float, float, float, float, float, int) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticPlane(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, const TorvaneMath::CVector3&, TorvaneApi::ICollisionGroup*) override { return nullptr; }
    // Parameters are unnamed and unread in this and the other Add methods, so null materials,
    // groups and objects are accepted. A test that checks what was passed has to override the
    // exact overload its code calls.
    TorvaneApi::IStaticShape* AddStaticBox(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, const TorvaneMath::CVector3&, TorvaneApi::ICollisionGroup*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticSphere(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, float, TorvaneApi::ICollisionGroup*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticCapsule(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, float, float, TorvaneApi::ICollisionGroup*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticCylinder(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, float, float, TorvaneApi::ICollisionGroup*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticTerrain(const std::string&, TorvaneApi::IPhysicsMaterial*, const TorvaneMath::CVector3&, int, int, int, float, Core::CBase*, TorvaneApi::ICollisionGroup*) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticTrimesh(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, Core::CBase*, TorvaneApi::ICollisionGroup*) override { return nullptr; }
    // A shorter overload, without position, rotation and scale, stands at the end of the class;
    // the same holds for AddStaticTrimesh. Overriding this one does not catch calls to the other.
    TorvaneApi::IStaticShape* AddStaticConvex(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, Core::CBase*, TorvaneApi::ICollisionGroup*) override { return nullptr; }
    // Callers that use the new shape at once, for example to set its mass, would go through null.
    // Such tests need a double that returns a shape of its own.
    TorvaneApi::IDynamicShape* AddDynamic(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IDynamicShape* AddDynamicBox(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, const TorvaneMath::CVector3&, TorvaneApi::ICollisionGroup*, Core::CBase*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IDynamicShape* AddDynamicSphere(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, float, TorvaneApi::ICollisionGroup*, Core::CBase*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IDynamicShape* AddDynamicCapsule(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, float, float, TorvaneApi::ICollisionGroup*, Core::CBase*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IDynamicShape* AddDynamicCylinder(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, float, float, TorvaneApi::ICollisionGroup*, Core::CBase*, Core::CBase*) override { return nullptr; }
    TorvaneApi::IDynamicShape* AddDynamicConvex(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CQuaternion&, const TorvaneMath::CVector3&, TorvaneApi::IPhysicsMaterial*, Core::CBase*, TorvaneApi::ICollisionGroup*, Core::CBase*) override { return nullptr; }
    TorvaneApi::ITrigger* AddTrigger(const std::string&, TorvaneApi::IStaticShape*) override { return nullptr; }
    TorvaneApi::IForce* AddForce(const std::string&, int, int, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, float) override { return nullptr; }
    TorvaneApi::IRay* AddRay(const std::string&, int, const TorvaneMath::CVector3&, const TorvaneMath::CVector3&, float, int) override { return nullptr; }
    // Both shapes may be the nulls returned by the AddDynamic methods, as they are not looked at.
    TorvaneApi::IJoint* AddJoint(const std::string&, int, TorvaneApi::IDynamicShape*, TorvaneApi::IDynamicShape*, int) override { return nullptr; }
    TorvaneApi::ICollisionGroup* GetCollisionGroup(const std::string&) override { return nullptr; }
    TorvaneApi::IDynamicShape* GetDynamicShape(const std::string&) override { return nullptr; }
    TorvaneApi::IStaticShape* GetStaticShape(const std::string&) override { return nullptr; }
    TorvaneApi::ITrigger* GetTrigger(const std::string&) override { return nullptr; }
    TorvaneApi::IForce* GetForce(const std::string&) override { return nullptr; }
    TorvaneApi::IRay* GetRay(const std::string&) override { return nullptr; }
    // The bool changes nothing here. HasJoint takes no such flag, so a double that gives it a
    // meaning has to decide what HasJoint answers.
    TorvaneApi::IJoint* GetJoint(const std::string&, bool) override { return nullptr; }
    // False matches the null from the Get method of the same kind, so code that asks Has first and
    // code that tests the pointer take the same branch.
    bool HasCollisionGroup(const std::string&) override { return false; }
    bool HasDynamicShape(const std::string&) override { return false; }
    bool HasStaticShape(const std::string&) override { return false; }
    bool HasTrigger(const std::string&) override { return false; }
    bool HasForce(const std::string&) override { return false; }
    bool HasRay(const std::string&) override { return false; }
    bool HasJoint(const std::string&) override { return false; }
    // Removing an unknown name is accepted silently, and so is removing it twice. To see that code
    // cleans up after itself, a test records the names in its own override.
    void RemoveCollisionGroup(const std::string&) override { }
    void RemoveStaticShape(const std::string&) override { }
    void RemoveDynamicShape(const std::string&) override { }
    void RemoveTrigger(const std::string&) override { }
    void RemoveForce(const std::string&) override { }
    void RemoveRay(const std::string&) override { }
    void RemoveJoint(const std::string&, bool) override { }
    // The pointer is not kept, so no event ever reaches the listener through this class.
    void SetListener(TorvaneApi::IListener*) override { }
    // Each GetAll call returns a new empty vector by value, so a loop over it runs zero times.
    std::vector<TorvaneApi::ICollisionGroup*> CollisionGroupGetAll() override { return {}; }
    std::vector<TorvaneApi::IDynamicShape*> DynamicShapeGetAll() override { return {}; }
    std::vector<TorvaneApi::IStaticShape*> StaticShapeGetAll() override { return {}; }
    std::vector<TorvaneApi::IForce*> ForceGetAll() override { return {}; }
    std::vector<TorvaneApi::ITrigger*> TriggerGetAll() override { return {}; }
    std::vector<TorvaneApi::IRay*> RayGetAll() override { return {}; }
    std::vector<TorvaneApi::IJoint*> JointGetAll() override { return {}; }
    std::vector<TorvaneApi::IVehicle*> VehicleGetAll() override { return {}; }
    std::vector<TorvaneApi::IRagdoll*> RagdollGetAll() override { return {}; }
    // Null means nothing was hit, in line with the empty list from PickStaticShapes.
    TorvaneApi::IStaticShape* PickStaticShape(Core::CBase*, float, float, float, float, float) override { return nullptr; }
    std::vector<std::pair<int, TorvaneApi::IStaticShape*>> PickStaticShapes(Core::CBase*, float, float, float, float, float) override { return {}; }
    void SetSeparateThread(bool) override { }
    bool GetSeparateThread() override { return false; }
    // No time passes and no callback runs, whatever the argument. A test that needs movement or
    // events has to produce them in its override.
    void Step(std::uint32_t) override { }
    void Synchronise() override { }
    void RegisterListener() override { }
    void SetShowDebugObjects(bool) override { }
    bool GetShowDebugObjects() override { return false; }
    void SetShowDebugContacts(bool) override { }
    bool GetShowDebugContacts() override { return false; }
    // This overload and the next complete the two longer ones above; a double that counts static
    // shapes has to cover both forms.
    TorvaneApi::IStaticShape* AddStaticConvex(const std::string&, TorvaneApi::IPhysicsMaterial*, Core::CBase*, TorvaneApi::ICollisionGroup*) override { return nullptr; }
    TorvaneApi::IStaticShape* AddStaticTrimesh(const std::string&, TorvaneApi::IPhysicsMaterial*, Core::CBase*, TorvaneApi::ICollisionGroup*) override { return nullptr; }
};

#endif
