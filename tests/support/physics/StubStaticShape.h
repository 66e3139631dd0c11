#ifndef TESTS_SUPPORT_PHYSICS_STUBSTATICSHAPE_H
#define TESTS_SUPPORT_PHYSICS_STUBSTATICSHAPE_H

// A static shape that answers every operation neutrally (null, false, 0,
// empty), so a test double overrides only what its test uses.

#include <TorvaneApi/Physics.h>

class CStubStaticShape : public TorvaneApi::IStaticShape
{
public:
    TorvaneApi::IWorld* GetParentWorld() override { return nullptr; }
    void SetMaterial(TorvaneApi::IPhysicsMaterial*) override {}
    TorvaneApi::IPhysicsMaterial* GetMaterial() override { return nullptr; }
    void SetDynamicShape(TorvaneApi::IDynamicShape*) override {}
    TorvaneApi::IDynamicShape* GetDynamicShape() override { return nullptr; }
    void SetOffsetPosition(const TorvaneMath::CVector3&) override {}
    void SetWorldOffsetPosition(const TorvaneMath::CVector3&) override {}
    void SetOffsetQuaternion(const TorvaneMath::CQuaternion&) override {}
    void SetWorldOffsetQuaternion(const TorvaneMath::CQuaternion&) override {}
    TorvaneMath::CVector3 GetOffsetPosition() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    TorvaneMath::CQuaternion GetOffsetQuaternion() override { return TorvaneMath::CQuaternion(); }
    bool IsOffset() override { return false; }
    void ClearOffset() override {}
    void SetPosition(const TorvaneMath::CVector3&) override {}
    void SetOrientation(const TorvaneMath::CQuaternion&) override {}
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    TorvaneMath::CQuaternion GetOrientation() override { return TorvaneMath::CQuaternion(); }
    TorvaneApi::ICollisionGroup* GetCollisionGroup() override { return nullptr; }
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    void Enable() override {}
    void Disable() override {}
    bool IsEnabled() override { return false; }
    int GetType() override { return 0; }
    void SetCategoryBitfield(unsigned long) override {}
    void SetCollisionBitfield(unsigned long) override {}
    unsigned long GetCategoryBitfield() override { return 0; }
    unsigned long GetCollisionBitfield() override { return 0; }
    void SetMaxContacts(unsigned int) override {}
    unsigned int GetMaxContacts() override { return 0; }
    unsigned int GetContactHighWaterMark() override { return 0; }
    void SetPhysicalMaterial(Kinetar::CPhysicalMaterial*) override {}
    Kinetar::CPhysicalMaterial* GetPhysicalMaterial() override { return nullptr; }
    void SetFriction(float) override {}
    float GetFriction() override { return 0; }
    void SetBounciness(float) override {}
    float GetBounciness() override { return 0; }
    void SetERP(float) override {}
    float GetERP() override { return 0; }
    void SetCFM(float) override {}
    float GetCFM() override { return 0; }
    void SetId(float) override {}
    float GetId() override { return 0; }
    void SetDensity(float) override {}
    float GetDensity() override { return 0; }
    void CreateDebugObject() override {}
    void MarkObjectAsSelected() override {}
    void RevertSelectedObject() override {}
    void DestroyDebugObject() override {}
    void SphereGeometrySetRadius(float) override {}
    float SphereGeometryGetRadius() override { return 0; }
    float SphereGetPointDepth(const TorvaneMath::CVector3&) override { return 0; }
    void BoxGeometrySetSize(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 BoxGeometryGetSize() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    float BoxGetPointDepth(const TorvaneMath::CVector3&) override { return 0; }
    void PlaneGeometrySetDefinition(const TorvaneMath::CVector3&, float) override {}
    TorvaneMath::CVector3 PlaneGeometryGetDirection() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    float PlaneGeometryGetDistance() override { return 0; }
    float PlaneGetPointDepth(const TorvaneMath::CVector3&) override { return 0; }
    void CapsuleGeometrySetRadius(float) override {}
    void CapsuleGeometrySetLength(float) override {}
    float CapsuleGeometryGetRadius() override { return 0; }
    float CapsuleGeometryGetLength() override { return 0; }
    float CapsuleGetPointDepth(const TorvaneMath::CVector3&) override { return 0; }
    void CylinderGeometrySetRadius(float) override {}
    void CylinderGeometrySetLength(float) override {}
    float CylinderGeometryGetRadius() override { return 0; }
    float CylinderGeometryGetLength() override { return 0; }
    float CylinderGetPointDepth(const TorvaneMath::CVector3&) override { return 0; }
    void RayGeometrySetStart(const TorvaneMath::CVector3&) override {}
    void RayGeometrySetDirection(const TorvaneMath::CVector3&) override {}
    void RayGeometrySetLength(float) override {}
    TorvaneMath::CVector3 RayGeometryGetStart() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    TorvaneMath::CVector3 RayGeometryGetDirection() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    float RayGeometryGetLength() override { return 0; }
    float TerrainGeometryGetHeightAt(const TorvaneMath::CVector3&) override { return 0; }
    float TerrainGetPointDepth(const TorvaneMath::CVector3&) override { return 0; }
    void SetTriggerFlags(int) override {}
    int GetTriggerFlags() override { return 0; }
    void SetEncapsulator(TorvaneApi::IStaticShape*) override {}
    TorvaneApi::IStaticShape* GetEncapsulator() override { return nullptr; }
};

#endif
