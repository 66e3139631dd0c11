#ifndef TESTS_SUPPORT_PHYSICS_STUBTRIGGER_H
#define TESTS_SUPPORT_PHYSICS_STUBTRIGGER_H

// A trigger that answers every operation neutrally (null, false, 0, empty),
// so a test double overrides only what its test uses.

#include <TorvaneApi/Physics.h>

class CStubTrigger : public TorvaneApi::ITrigger
{
public:
    TorvaneApi::IWorld* GetWorld() override { return nullptr; }
    void SetPosition(const TorvaneMath::CVector3&) override {}
    TorvaneMath::CVector3 GetPosition() override { return TorvaneMath::CVector3(0.0f, 0.0f, 0.0f); }
    void SetMask(unsigned int) override {}
    unsigned int GetMask() override { return 0; }
    void SetCollisionObject(TorvaneApi::IStaticShape*) override {}
    TorvaneApi::IStaticShape* GetCollisionObject() override { return nullptr; }
    void SetEventableInterface(Core::IEventable*) override {}
    Core::IEventable* GetEventableInterface() override { return nullptr; }
    void SetTriggerListener(TorvaneApi::ITriggerListener*) override {}
    TorvaneApi::ITriggerListener* GetTriggerListener() override { return nullptr; }
    void SetMaximumAttempts(short) override {}
    short GetMaximumAttempts() override { return 0; }
    void ResetAttempts() override {}
    void SetObjectEnterEventId(short) override {}
    void SetObjectInEventId(short) override {}
    void SetObjectLeaveEventId(short) override {}
    short GetObjectEnterEventId() override { return 0; }
    short GetObjectInEventId() override { return 0; }
    short GetObjectLeaveEventId() override { return 0; }
};

#endif
