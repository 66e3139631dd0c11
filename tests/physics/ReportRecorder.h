#ifndef TESTS_PHYSICS_REPORTRECORDER_H
#define TESTS_PHYSICS_REPORTRECORDER_H

// Hears ray hits and trigger touches through every road the API offers
// (callback or listener, and events) and keeps what each report carried.

#include "physics/world/ContactReport.h"

#include <TorvaneApi/Physics.h>

#include <Core/Eventable.h>

#include <vector>

namespace PhysicsTest
{

/// One report: who reported, the shape met, and for events their id and type.
struct SApiReport
{
    Core::CBase* reporter;
    TorvaneApi::IStaticShape* shape;
    int id;
    unsigned int type;
};

class CReportRecorder : public Core::IEventable, public TorvaneApi::IRayCallback, public TorvaneApi::ITriggerListener
{
public:
    int RaiseEvent(Core::IEvent* event) override
    {
        const auto* report = static_cast<const Kinetar::SContactReport*>(event->GetData());
        events.push_back({nullptr, dynamic_cast<TorvaneApi::IStaticShape*>(report->shape), event->GetID(),
                          event->GetType()});
        return 0;
    }
    void OnRayHit(TorvaneApi::IRay* ray, TorvaneApi::IStaticShape* shape, TorvaneApi::IContact* contact) override
    {
        calls.push_back({ray, shape, 0, 0});
        contactGiven.push_back(contact != nullptr);
    }
    void OnTriggerCollision(TorvaneApi::ITrigger* trigger, TorvaneApi::IStaticShape* shape,
                            TorvaneApi::IContact* contact) override
    {
        calls.push_back({trigger, shape, 0, 0});
        contactGiven.push_back(contact != nullptr);
    }

    std::vector<SApiReport> events;
    std::vector<SApiReport> calls;
    std::vector<bool> contactGiven;
};

}

#endif
