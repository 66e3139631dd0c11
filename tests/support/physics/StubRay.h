#ifndef TESTS_SUPPORT_PHYSICS_STUBRAY_H
#define TESTS_SUPPORT_PHYSICS_STUBRAY_H

// A ray that answers every operation neutrally (null, false, 0, empty), so a
// test double overrides only what its test uses.

#include <TorvaneApi/Physics.h>

class CStubRay : public TorvaneApi::IRay
{
public:
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    void SetPosition(const TorvaneMath::CVector3&) override {}
    void SetDirection(const TorvaneMath::CVector3&) override {}
    void SetAutomatic(bool) override {}
    void SetLenght(float) override {}
    void SetForce(const TorvaneMath::CVector3&) override {}
    void SetContactsNumber(int) override {}
    void SetForceToSubstractPerContact(float) override {}
    void Enable(bool) override {}
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    TorvaneMath::CVector3 GetDirection() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    bool GetAutomatic() override { return false; }
    float GetLenght() override { return 0.0f; }
    TorvaneMath::CVector3 GetForce() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    int GetContactsNumber() override { return 0; }
    float GetForceToSubstractPerContact() override { return 0.0f; }
    bool GetEnable() override { return false; }
    void SyncWithCamera() override {}
    void CreateDebugObject() override {}
    void DestroyDebugObject() override {}
    void MarkObjectAsSelected() override {}
    void RevertSelectedObject() override {}
    bool Collide(TorvaneApi::IStaticShape*) override { return false; }
    void Collide(const std::vector<TorvaneApi::IStaticShape*>&) override {}
    void Collide() override {}
    void SetRayCallback(TorvaneApi::IRayCallback*) override {}
    void SetEventableInterface(Core::IEventable*) override {}
    TorvaneApi::IRayCallback* GetRayCallback() override { return nullptr; }
    Core::IEventable* GetEventableInterface() override { return nullptr; }
    void SetEventableId(short) override {}
    short GetEventableId() override { return 0; }
};

#endif
