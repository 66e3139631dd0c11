#include <Core/Notifiable.h>

#include <Core/Event.h>

namespace Core
{

CNotifiable::CNotifiable(IModule* parent, const std::string& name)
{
    parentModule = parent;
    notifiableName = name;
}

CNotifiable::~CNotifiable() {}

int CNotifiable::RaiseEvent(IEvent* event)
{
    return event != nullptr ? 0 : 1;
}

int CNotifiable::PostEvent(IEvent* event)
{
    if (event == nullptr)
        return 1;
    // Without a queue of its own, a posted event is handled at once; the
    // poster handed it over, so it is freed here.
    int result = RaiseEvent(event);
    event->Destroy();
    return result;
}

int CNotifiable::RegisterParentModule(IModule* module)
{
    parentModule = module;
    return 0;
}

}
