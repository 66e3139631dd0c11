#ifndef TESTS_SUPPORT_PHYSICS_STUBPHYSICSINTERFACE_H
#define TESTS_SUPPORT_PHYSICS_STUBPHYSICSINTERFACE_H

// Neutral stand-ins for the physics API object, a material and an object
// constructor: every operation answers null, false, 0 or empty, so a test
// fake overrides only what it uses.

#include <TorvaneApi/PhysicsInterface.h>

class CStubPhysicsInterface : public TorvaneApi::IPhysicsInterface
{
public:
    void EnterContext() override {}
    void LeaveContext() override {}
    Core::Os::CCriticalSection* GetCriticalSection() override { return nullptr; }
    void Log(const std::string&) override {}
    bool SetUsePhysics(bool use) override { return use; }
    bool GetUsePhysics() override { return false; }
    void SetShowDebugObjects(bool) override {}
    bool GetShowDebugObjects() override { return false; }
    void SetShowDebugContacts(bool) override {}
    bool GetShowDebugContacts() override { return false; }
    TorvaneApi::IWorld* WorldAdd(const std::string&, const TorvaneMath::CVector3&, float, float, float,
                                 float) override
    {
        return nullptr;
    }
    bool WorldRemove(const std::string&) override { return false; }
    void WorldsPause(bool) override {}
    TorvaneApi::IWorld* WorldGet(const std::string&) override { return nullptr; }
    bool HasWorld(const std::string&) override { return false; }
    TorvaneApi::IObjectConstructor* ObjectConstructorAdd(Core::CBase*, TorvaneApi::IWorld*) override
    {
        return nullptr;
    }
    void ObjectConstructorRemove(TorvaneApi::IObjectConstructor*) override {}
    TorvaneApi::IPhysicsMaterial* MaterialAddToStock(const std::string&) override { return nullptr; }
    void MaterialRemoveFromStock(TorvaneApi::IPhysicsMaterial*) override {}
    void MaterialRemoveFromStock(const std::string&) override {}
    TorvaneApi::IPhysicsMaterial* MaterialGetFromStock(const std::string&) override { return nullptr; }
    void MaterialRemoveAllFromStock() override {}
    TorvaneApi::IPhysicsMaterial* MaterialNewCopy(const std::string&, TorvaneApi::IPhysicsMaterial*) override
    {
        return nullptr;
    }
    void MaterialCopy(TorvaneApi::IPhysicsMaterial*, TorvaneApi::IPhysicsMaterial*) override {}
    bool MaterialExistsInStock(const std::string&) override { return false; }
    std::vector<TorvaneApi::IPhysicsMaterial*> MaterialGetAll() override { return {}; }
    std::vector<TorvaneApi::IWorld*> WorldGetAll() override { return {}; }
    TorvaneApi::IStaticShape* PickStaticShape(Core::CBase*, float, float, float, float, float) override
    {
        return nullptr;
    }
    std::vector<std::pair<int, TorvaneApi::IStaticShape*>> PickStaticShapes(Core::CBase*, float, float,
                                                                            float, float, float) override
    {
        return {};
    }
    void StepWorlds(uint32_t) override {}
    void SynchroniseWorlds() override {}
    std::string GetFreeDynamicShapeName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
    std::string GetFreeStaticShapeName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
    std::string GetFreeCollisionGroupName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
    std::string GetFreeForceName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
    std::string GetFreeTriggerName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
    std::string GetFreeRayName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
    std::string GetFreeJointName(TorvaneApi::IWorld*, const std::string&) override { return {}; }
};

class CStubPhysicsMaterial : public TorvaneApi::IPhysicsMaterial
{
public:
    void SetName(const std::string& name) override { Core::CBase::SetName(name); }
    void SetFriction(float) override {}
    void SetBounciness(float) override {}
    void SetErp(float) override {}
    void SetCfm(float) override {}
    void SetID(float) override {}
    void SetAffectedByGravity(bool) override {}
    void SetInitiallyEnabled(bool) override {}
    void SetMass(float) override {}
    void SetDensity(float) override {}
    void SetInitiallyAutomaticActivation(bool) override {}
    float GetFriction() override { return 0; }
    float GetBounciness() override { return 0; }
    float GetErp() override { return 0; }
    float GetCfm() override { return 0; }
    float GetID() override { return 0; }
    bool GetAffectedByGravity() override { return false; }
    bool GetInitiallyEnabled() override { return false; }
    float GetMass() override { return 0; }
    float GetDensity() override { return 0; }
    bool GetInitiallyAutomaticActivation() override { return false; }
    void SetCategoryBitfiled(uint32_t) override {}
    void SetCollisionBitfield(uint32_t) override {}
    uint32_t GetCategoryBitfiled() override { return 0; }
    uint32_t GetCollisionBitfield() override { return 0; }
    void SetUseAdditionalFriction(bool) override {}
    void SetUseFirstFrictionDirection(bool) override {}
    void SetIsBouncy(bool) override {}
    void SetUseERP(bool) override {}
    void SetUseCFM(bool) override {}
    void SetUseIndependentMotion(bool) override {}
    void SetUseAdditionalIndependentMotion(bool) override {}
    void SetUseFSD(bool) override {}
    void SetUseAdditionalFSD(bool) override {}
    void SetUseFrictionPiramid(bool) override {}
    void SetUseAdditionalFrictionPiramid(bool) override {}
    void SetUseBothFrictionPiramids(bool) override {}
    void SetBouncinessVelocityTreshold(float) override {}
    void SetFSD(float) override {}
    void SetAdditionalFSD(float) override {}
    void SetAdditionalFrictionMU(float) override {}
    bool GetUseAdditionalFriction() override { return false; }
    bool GetUseFirstFrictionDirection() override { return false; }
    bool GetIsBouncy() override { return false; }
    bool GetUseERP() override { return false; }
    bool GetUseCFM() override { return false; }
    bool GetUseIndependentMotion() override { return false; }
    bool GetUseAdditionalIndependentMotion() override { return false; }
    bool GetUseFSD() override { return false; }
    bool GetUseAdditionalFSD() override { return false; }
    bool GetUseFrictionPiramid() override { return false; }
    bool GetUseAdditionalFrictionPiramid() override { return false; }
    bool GetUseBothFrictionPiramids() override { return false; }
    float GetBouncinessVelocityTreshold() override { return 0; }
    float GetFSD() override { return 0; }
    float GetAdditionalFSD() override { return 0; }
    float GetAdditionalFrictionMU() override { return 0; }
    void SetUserTag(int32_t) override {}
    int32_t GetUserTag() override { return 0; }
};

class CStubObjectConstructor : public TorvaneApi::IObjectConstructor
{
public:
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    float GetRadius() override { return 0; }
    TorvaneMath::CVector3 GetSize() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    TorvaneApi::IDynamicShape* CreateDynamicSphere(float, TorvaneApi::IWorld*, TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    TorvaneApi::IDynamicShape* CreateDynamicBox(float, TorvaneApi::IWorld*, TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    TorvaneApi::IStaticShape* CreateStaticTriangleMesh(TorvaneApi::IWorld*, TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    TorvaneApi::IStaticShape* CreateStaticBox(TorvaneApi::IWorld*, TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    TorvaneApi::IStaticShape* CreateOrientedCapsule(unsigned char, TorvaneApi::IWorld*,
                                                    TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    TorvaneApi::IStaticShape* CreateOrientedBox(unsigned char, TorvaneApi::IWorld*,
                                                TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    TorvaneApi::IStaticShape* CreateAlignedBox(unsigned char, TorvaneApi::IWorld*,
                                               TorvaneApi::ICollisionGroup*) override
    {
        return nullptr;
    }
    void Assign(TorvaneApi::IMeshInstance*) override {}
    void UnAssign() override {}
};

#endif
