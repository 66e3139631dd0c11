/*
 * Keeps a name and an id, and answers any raised event with 0 without looking at it.
 */
#include <Core/Eventable.h>

namespace Core
{

CEventable::CEventable() {}

CEventable::CEventable(const std::string& name, int id)
{
    eventableName = name;
    eventableID = id;
}

CEventable::~CEventable() {}

int CEventable::RaiseEvent(IEvent* event)
{
    return 0;
}

}
