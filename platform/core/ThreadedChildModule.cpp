#include <Core/ThreadedChildModule.h>

#include <Core/Log.h>
#include <Core/os/Clock.h>

#include "platform/core/ExceptionText.h"

namespace Core
{

namespace
{
/// A module without a fixed frame time is updated as often as this allows:
/// often enough to render smoothly, without spinning a core.
const int64_t kMinimumTickMilliseconds = 1;
}

CThreadedChildModule::CThreadedChildModule() : updateErrorLogged(false)
{
}

CThreadedChildModule::~CThreadedChildModule()
{
    StopThread();
}

int CThreadedChildModule::StopModule()
{
    return StopThread();
}

void CThreadedChildModule::ThreadMain()
{
    int64_t last = Os::GetTickCount();
    while (!IsStopRequested())
    {
        const int64_t now = Os::GetTickCount();
        const int64_t elapsed = now - last;
        last = now;
        currentFrameTime = static_cast<float>(elapsed) * 0.001f;
        std::string failure;
        try
        {
            UpdateModule(elapsed);
        }
        catch (...)
        {
            ReportCurrentException([] { return DescribeCurrentException(); },
                                   [&](const std::string& text) { failure = text; }, "no memory to describe the failure");
        }
        // A module may end itself from its own update: then it is gone.
        if (IsDeletedByThisThread())
            return;
        // One line is enough: a module whose update throws usually throws on
        // every tick, and the log must stay readable.
        if (!failure.empty() && !updateErrorLogged && log != nullptr)
        {
            try
            {
                log->Write("Core - Module '" + name + "' update failed: " + failure + "\n", 1);
            }
            catch (...)
            {
                // No memory for the line: the loop goes on.
            }
            updateErrorLogged = true;
        }

        int64_t frame = static_cast<int64_t>(fixedUpdateFrameTime * 1000.0f);
        if (frame < kMinimumTickMilliseconds)
            frame = kMinimumTickMilliseconds;
        const int64_t spent = Os::GetTickCount() - now;
        if (spent < frame)
            Os::SleepMs(static_cast<unsigned int>(frame - spent));
    }
}

}
