#ifndef TORVANEAPI_PHYSICSINTERFACE_H
#define TORVANEAPI_PHYSICSINTERFACE_H

// The physics module's API object, its materials and object constructors.

#include <TorvaneApi/PhysicsTypes.h>

#include <Core/Base.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Core
{
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{

/// The physics module's API object ("PhysicModule", version 1.0).
class IPhysicsInterface : public Core::CBase
{
public:
    /// Enters the module critical section (re-entrant).
    virtual void EnterContext() = 0;
    /// Leaves the module critical section.
    virtual void LeaveContext() = 0;
    /// The module critical section, for native callers that lock it themselves.
    virtual Core::Os::CCriticalSection* GetCriticalSection() = 0;
    /// Discards the text.
    virtual void Log(const std::string& text) = 0;
    /// Stores the use-physics flag (reported only); returns it.
    virtual bool SetUsePhysics(bool use) = 0;
    /// The use-physics flag.
    virtual bool GetUsePhysics() = 0;
    /// Shows or hides every world's debug geometry.
    virtual void SetShowDebugObjects(bool show) = 0;
    /// Whether debug geometry is shown.
    virtual bool GetShowDebugObjects() = 0;
    /// Shows or hides every world's debug contacts.
    virtual void SetShowDebugContacts(bool show) = 0;
    /// Whether debug contacts are shown.
    virtual bool GetShowDebugContacts() = 0;
    /// A new world of that name and settings; a taken name throws E_INVALID_OPERATION.
    virtual IWorld* WorldAdd(const std::string& name, const TorvaneMath::CVector3& gravity, float cfm, float erp,
                             float contactCorrectionVelocity, float contactSurfaceLayer) = 0;
    /// Clears and destroys the world of that name; false when there is none.
    virtual bool WorldRemove(const std::string& name) = 0;
    /// Pauses (true) or resumes (false) every world's stepping.
    virtual void WorldsPause(bool pause) = 0;
    /// The world of that name; an unknown name throws E_INVALID_OPERATION.
    virtual IWorld* WorldGet(const std::string& name) = 0;
    /// Whether a world of that name exists (empty name: whether any does).
    virtual bool HasWorld(const std::string& name) = 0;
    /// An object constructor over the entity named as the graphics object, for a world.
    virtual IObjectConstructor* ObjectConstructorAdd(Core::CBase* graphicsObject, IWorld* world) = 0;
    /// Frees the object constructor's mesh measurer; it must not be used afterwards.
    virtual void ObjectConstructorRemove(IObjectConstructor* constructor) = 0;
    /// A new stock material of that name; a taken name throws E_ALREADY_EXISTS.
    virtual IPhysicsMaterial* MaterialAddToStock(const std::string& name) = 0;
    /// Removes that material from the stock; its shapes move to the default.
    virtual void MaterialRemoveFromStock(IPhysicsMaterial* material) = 0;
    /// Removes the material of that name from the stock (absent: nothing).
    virtual void MaterialRemoveFromStock(const std::string& name) = 0;
    /// The stock material of that name; an unknown name throws E_ITEM_NOT_FOUND.
    virtual IPhysicsMaterial* MaterialGetFromStock(const std::string& name) = 0;
    /// Removes every stock material but the default, which takes their shapes.
    virtual void MaterialRemoveAllFromStock() = 0;
    /// A new stock material with source's values; a taken name throws E_ALREADY_EXISTS.
    virtual IPhysicsMaterial* MaterialNewCopy(const std::string& name, IPhysicsMaterial* source) = 0;
    /// Copies every value but the name from source to destination.
    virtual void MaterialCopy(IPhysicsMaterial* destination, IPhysicsMaterial* source) = 0;
    /// Whether the stock holds a material of that name.
    virtual bool MaterialExistsInStock(const std::string& name) = 0;
    /// Every stock material, by name.
    virtual std::vector<IPhysicsMaterial*> MaterialGetAll() = 0;
    /// Every world, by name.
    virtual std::vector<IWorld*> WorldGetAll() = 0;
    /// The nearest static shape of any world under a screen point, or null.
    virtual IStaticShape* PickStaticShape(Core::CBase* camera, float x, float y, float width, float height,
                                          float length) = 0;
    /// Every static shape of any world under a screen point, as (whole
    /// distance, shape) pairs, nearest first.
    virtual std::vector<std::pair<int, IStaticShape*>> PickStaticShapes(Core::CBase* camera, float x, float y,
                                                                        float width, float height,
                                                                        float length) = 0;
    /// Steps every world not stepped by its owner by that many milliseconds.
    virtual void StepWorlds(uint32_t milliseconds) = 0;
    /// Copies every world's body poses to their scene nodes; the graphics
    /// thread calls it after each frame that rendered.
    virtual void SynchroniseWorlds() = 0;
    // Free names: the base name when the world has no object of that kind
    // under it (or the world is null), else the first free one of
    // base1, base2, ... (a trailing number counts on: Box7 gives Box8).
    /// A dynamic shape name free in the world.
    virtual std::string GetFreeDynamicShapeName(IWorld* world, const std::string& base) = 0;
    /// A static shape name free in the world.
    virtual std::string GetFreeStaticShapeName(IWorld* world, const std::string& base) = 0;
    /// A collision group name free in the world.
    virtual std::string GetFreeCollisionGroupName(IWorld* world, const std::string& base) = 0;
    /// A force name free in the world.
    virtual std::string GetFreeForceName(IWorld* world, const std::string& base) = 0;
    /// A trigger name free in the world.
    virtual std::string GetFreeTriggerName(IWorld* world, const std::string& base) = 0;
    /// A ray name free in the world.
    virtual std::string GetFreeRayName(IWorld* world, const std::string& base) = 0;
    /// A joint name free in the world.
    virtual std::string GetFreeJointName(IWorld* world, const std::string& base) = 0;
};

/// One material of the physics module's stock: contact and body settings
/// shared by every shape made with it. The spellings "Bitfiled", "Treshold"
/// and "Piramid" are part of the names scripts use.
class IPhysicsMaterial : public Core::CBase
{
public:
    /// Renames the material; the stock still finds it by its first name.
    void SetName(const std::string& name) override = 0;
    /// Sets the friction.
    virtual void SetFriction(float value) = 0;
    /// Sets the bounciness.
    virtual void SetBounciness(float value) = 0;
    /// Sets the error reduction parameter.
    virtual void SetErp(float value) = 0;
    /// Sets the constraint force mixing.
    virtual void SetCfm(float value) = 0;
    /// Sets the user id.
    virtual void SetID(float value) = 0;
    /// Sets whether bodies made with it feel gravity.
    virtual void SetAffectedByGravity(bool value) = 0;
    /// Sets whether bodies made with it start enabled.
    virtual void SetInitiallyEnabled(bool value) = 0;
    /// Sets the body mass (0: from density).
    virtual void SetMass(float value) = 0;
    /// Sets the body density.
    virtual void SetDensity(float value) = 0;
    /// Sets whether bodies made with it take part in automatic activation.
    virtual void SetInitiallyAutomaticActivation(bool value) = 0;
    /// The friction.
    virtual float GetFriction() = 0;
    /// The bounciness.
    virtual float GetBounciness() = 0;
    /// The error reduction parameter.
    virtual float GetErp() = 0;
    /// The constraint force mixing.
    virtual float GetCfm() = 0;
    /// The user id.
    virtual float GetID() = 0;
    /// Whether bodies made with it feel gravity.
    virtual bool GetAffectedByGravity() = 0;
    /// Whether bodies made with it start enabled.
    virtual bool GetInitiallyEnabled() = 0;
    /// The body mass.
    virtual float GetMass() = 0;
    /// The body density.
    virtual float GetDensity() = 0;
    /// Whether bodies made with it take part in automatic activation.
    virtual bool GetInitiallyAutomaticActivation() = 0;
    /// Sets the category bits.
    virtual void SetCategoryBitfiled(uint32_t bits) = 0;
    /// Sets the collision bits.
    virtual void SetCollisionBitfield(uint32_t bits) = 0;
    /// The category bits.
    virtual uint32_t GetCategoryBitfiled() = 0;
    /// The collision bits.
    virtual uint32_t GetCollisionBitfield() = 0;
    /// Sets whether contacts use the additional friction.
    virtual void SetUseAdditionalFriction(bool value) = 0;
    /// Sets whether contacts use a first friction direction.
    virtual void SetUseFirstFrictionDirection(bool value) = 0;
    /// Sets whether contacts bounce.
    virtual void SetIsBouncy(bool value) = 0;
    /// Sets whether contacts use the error reduction parameter.
    virtual void SetUseERP(bool value) = 0;
    /// Sets whether contacts use the constraint force mixing.
    virtual void SetUseCFM(bool value) = 0;
    /// Sets whether contacts use independent motion.
    virtual void SetUseIndependentMotion(bool value) = 0;
    /// Sets whether contacts use the additional independent motion.
    virtual void SetUseAdditionalIndependentMotion(bool value) = 0;
    /// Sets whether contacts use the first sliding direction.
    virtual void SetUseFSD(bool value) = 0;
    /// Sets whether contacts use the additional sliding direction.
    virtual void SetUseAdditionalFSD(bool value) = 0;
    /// Sets whether contacts use the first friction pyramid.
    virtual void SetUseFrictionPiramid(bool value) = 0;
    /// Sets whether contacts use the additional friction pyramid.
    virtual void SetUseAdditionalFrictionPiramid(bool value) = 0;
    /// Sets whether contacts use both friction pyramids.
    virtual void SetUseBothFrictionPiramids(bool value) = 0;
    /// Sets the bounciness velocity threshold.
    virtual void SetBouncinessVelocityTreshold(float value) = 0;
    /// Sets the first sliding direction value.
    virtual void SetFSD(float value) = 0;
    /// Sets the additional sliding direction value.
    virtual void SetAdditionalFSD(float value) = 0;
    /// Sets the additional friction.
    virtual void SetAdditionalFrictionMU(float value) = 0;
    /// Whether contacts use the additional friction.
    virtual bool GetUseAdditionalFriction() = 0;
    /// Whether contacts use a first friction direction.
    virtual bool GetUseFirstFrictionDirection() = 0;
    /// Whether contacts bounce.
    virtual bool GetIsBouncy() = 0;
    /// Whether contacts use the error reduction parameter.
    virtual bool GetUseERP() = 0;
    /// Whether contacts use the constraint force mixing.
    virtual bool GetUseCFM() = 0;
    /// Whether contacts use independent motion.
    virtual bool GetUseIndependentMotion() = 0;
    /// Whether contacts use the additional independent motion.
    virtual bool GetUseAdditionalIndependentMotion() = 0;
    /// Whether contacts use the first sliding direction.
    virtual bool GetUseFSD() = 0;
    /// Whether contacts use the additional sliding direction.
    virtual bool GetUseAdditionalFSD() = 0;
    /// Whether contacts use the first friction pyramid.
    virtual bool GetUseFrictionPiramid() = 0;
    /// Whether contacts use the additional friction pyramid.
    virtual bool GetUseAdditionalFrictionPiramid() = 0;
    /// Whether contacts use both friction pyramids.
    virtual bool GetUseBothFrictionPiramids() = 0;
    /// The bounciness velocity threshold.
    virtual float GetBouncinessVelocityTreshold() = 0;
    /// The first sliding direction value.
    virtual float GetFSD() = 0;
    /// The additional sliding direction value.
    virtual float GetAdditionalFSD() = 0;
    /// The additional friction.
    virtual float GetAdditionalFrictionMU() = 0;
    /// Sets the native callers' integer tag.
    virtual void SetUserTag(int32_t tag) = 0;
    /// The native callers' integer tag.
    virtual int32_t GetUserTag() = 0;
};

class IMeshInstance;

/// Measures a mesh instance and builds shapes that fit it, in any world and
/// collision group (null: the world's root group); what it builds belongs to
/// the world given at its creation.
class IObjectConstructor : public Core::CBase
{
public:
    /// The world given at creation.
    virtual IWorld* GetWorld() = 0;
    /// Half the longest edge of the mesh's box.
    virtual float GetRadius() = 0;
    /// The edge lengths of the mesh's box.
    virtual TorvaneMath::CVector3 GetSize() = 0;
    /// A body of that mass with a sphere fitting the mesh.
    virtual IDynamicShape* CreateDynamicSphere(float mass, IWorld* world, ICollisionGroup* group) = 0;
    /// A body of that mass with a box fitting the mesh.
    virtual IDynamicShape* CreateDynamicBox(float mass, IWorld* world, ICollisionGroup* group) = 0;
    /// A triangle mesh of the mesh's triangles.
    virtual IStaticShape* CreateStaticTriangleMesh(IWorld* world, ICollisionGroup* group) = 0;
    /// A box fitting the mesh.
    virtual IStaticShape* CreateStaticBox(IWorld* world, ICollisionGroup* group) = 0;
    /// A capsule along the bone of that index.
    virtual IStaticShape* CreateOrientedCapsule(unsigned char bone, IWorld* world, ICollisionGroup* group) = 0;
    /// A box along the bone of that index.
    virtual IStaticShape* CreateOrientedBox(unsigned char bone, IWorld* world, ICollisionGroup* group) = 0;
    /// A world-aligned box around the bone of that index.
    virtual IStaticShape* CreateAlignedBox(unsigned char bone, IWorld* world, ICollisionGroup* group) = 0;
    /// Adds another mesh instance's entity to what is measured.
    virtual void Assign(IMeshInstance* instance) = 0;
    /// Does nothing.
    virtual void UnAssign() = 0;
};

}

#endif
