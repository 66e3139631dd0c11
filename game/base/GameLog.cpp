#include "game/base/GameLog.h"

#include <mutex>
#include <set>

namespace Ashgrave
{

void WriteGameLogOnce(const std::string& line, Core::LOG_MESSAGE_TYPE type)
{
    static std::mutex lock;
    static std::set<std::string> written;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (!written.insert(line).second)
            return;
    }
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", type);
}

}
