#ifndef KINETAR_CONTACTREPORT_H
#define KINETAR_CONTACTREPORT_H

// What a ray hit or a trigger touch tells an event receiver. Each report
// raises its own event over its own record, both living only during the
// call: worlds step on several threads, so a shared event would carry one
// thread's data into another's report.

#include <Core/Event.h>
#include <Core/Eventable.h>

namespace Core
{
class IBaseApiInterface;
}

namespace Kinetar
{
namespace Ode
{
class CContact;
}

/// The data of a report's event: the shape met and the contact.
struct SContactReport
{
    /// The API object of the shape hit or touching; null when it has none.
    Core::IBaseApiInterface* shape;
    /// The contact; valid only while the event is being raised.
    const Ode::CContact* contact;
};

/// Raises one event of `id` and `type` on `receiver`, its data an SContactReport.
inline void RaiseContactReport(Core::IEventable& receiver, int id, unsigned int type, Core::IBaseApiInterface* shape,
                               const Ode::CContact& contact)
{
    SContactReport report{shape, &contact};
    Core::CEvent event;
    event.SetID(id);
    event.SetType(type);
    event.SetData(&report);
    receiver.RaiseEvent(&event);
}

}

#endif
