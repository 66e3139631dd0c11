#include "graphics/gui/DefaultGUILogger.h"

#include <Core/Log.h>

#include <cstring>

namespace Prismane
{

DefaultGUILogger::DefaultGUILogger(Core::ILog* theEngineLog)
    : engineLog(theEngineLog), fileNamed(false), localeNoted(false)
{
}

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
    // CEGUI checks the process locale on every file it parses and repeats
    // its long note each time: the engine's log carries it once.
    static const char localeNote[] = "The C locale for LC_NUMERIC";
    if (std::strncmp(message.c_str(), localeNote, sizeof localeNote - 1) == 0)
    {
        if (localeNoted)
            return;
        localeNoted = true;
    }
    int type = Core::LMT_INFO;
    if (level == CEGUI::Errors)
        type = Core::LMT_ERROR;
    else if (level == CEGUI::Warnings)
        type = Core::LMT_WARNING;
    engineLog->Write(std::string("CEGUI: ") + message.c_str() + "\n", type);
}

}
