/*
 * The target list lives inside the event, so the pointer handed out ends with Destroy's delete.
 */
#include <Core/TargetableEvent.h>

namespace Core
{

CTargetableEvent::CTargetableEvent() {}

CTargetableEvent::~CTargetableEvent() {}

void CTargetableEvent::Destroy()
{
    delete this;
}

IEvent* CTargetableEvent::Copy()
{
    return new CTargetableEvent(*this);
}

std::list<IEventable*>* CTargetableEvent::GetTargetList()
{
    return &targets;
}

}
