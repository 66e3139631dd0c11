#include "graphics/gui/DefaultGUILogger.h"

#include <Core/Log.h>

namespace Prismane
{

DefaultGUILogger::DefaultGUILogger(Core::ILog* theEngineLog) : engineLog(theEngineLog), fileNamed(false) {}

void DefaultGUILogger::setLogFilename(const CEGUI::String& filename, bool append)
{
    CEGUI::DefaultLogger::setLogFilename(filename, append);
    fileNamed = true;
}

void DefaultGUILogger::logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level)
{
    if (fileNamed)
        CEGUI::DefaultLogger::logEvent(message, level);
    if (!engineLog || level > getLoggingLevel())
        return;
    int type = Core::LMT_INFO;
    if (level == CEGUI::Errors)
        type = Core::LMT_ERROR;
    else if (level == CEGUI::Warnings)
        type = Core::LMT_WARNING;
    engineLog->Write(std::string("CEGUI: ") + message.c_str() + "\n", type);
}

}
