#include <Core/TimeManager.h>

#include <Core/os/Clock.h>

namespace Core
{

CTimeManager::CTimeManager()
    : type(TT_REALTIME),
      fixedFramerate(0),
      paused(false),
      stopped(false),
      currentTime(0),
      fixedFramerate64(0),
      lastOsTick(Os::GetTickCount())
{
}

CTimeManager::~CTimeManager() {}

void CTimeManager::Pause()
{
    if (paused)
        return;
    // Count the time up to the pause, so that none of it is lost.
    Update();
    paused = true;
}

void CTimeManager::Resume()
{
    if (!paused)
        return;
    paused = false;
    lastOsTick = Os::GetTickCount();
}

void CTimeManager::Update()
{
    if (paused)
        return;
    int64_t now = Os::GetTickCount();
    currentTime += now - lastOsTick;
    lastOsTick = now;
}

}
