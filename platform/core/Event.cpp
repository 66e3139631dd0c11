/*
 * Supplies the default event behaviour; Destroy deletes the event itself, so it must come from
 * new.
 */
#include <Core/Event.h>

namespace Core
{

CEvent::CEvent() {}

CEvent::~CEvent() {}

void CEvent::Destroy()
{
    delete this;
}

IEvent* CEvent::Copy()
{
    return new CEvent(*this);
}

std::list<IEventable*>* CEvent::GetTargetList()
{
    return nullptr;
}

}
