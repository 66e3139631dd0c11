/*
 * Base task whose Execute just records the given time and returns 0; it does not consult the
 * enabled flag itself.
 */
#include <Core/Task.h>

namespace Core
{

CTask::CTask(IModule* parent)
    : lastExecutionDate(0),
      dynamicPriority(0),
      timeout(0),
      eventsQueue(nullptr),
      priority(0),
      threadIndex(0),
      parentModule(parent),
      enabled(true),
      flags(0)
{
}

CTask::~CTask() {}

void CTask::Enable(bool enable)
{
    enabled = enable;
}

int CTask::Execute(int64_t time, void* taskData)
{
    lastExecutionDate = time;
    return 0;
}

IEvent* CTask::Copy()
{
    return new CTask(*this);
}

void CTask::Destroy()
{
    delete this;
}

std::list<IEventable*>* CTask::GetTargetList()
{
    // Null rather than an empty list: test it before iterating.
    return nullptr;
}

}
