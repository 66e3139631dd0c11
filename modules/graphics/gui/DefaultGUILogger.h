#ifndef PRISMANE_DEFAULTGUILOGGER_H
#define PRISMANE_DEFAULTGUILOGGER_H

// CEGUI's log. It copies every message that passes CEGUI's logging level
// into the engine's log, so that a GUI failure (a missing scheme, font or
// image) shows up beside the engine's other messages, and writes CEGUI's own
// log file once someone names one. It must exist before the CEGUI system is
// made: CEGUI logs through whichever logger singleton exists then.
//
// CEGUI's base logger keeps every message in memory until a file is named,
// and CEGUI names none for a logger it did not make itself; so messages go
// to the base only once a file is named, and memory does not grow for the
// life of the GUI.

#include <CEGUI/DefaultLogger.h>

namespace Core
{
class ILog;
}

namespace Prismane
{

class DefaultGUILogger : public CEGUI::DefaultLogger
{
public:
    /// `engineLog` may be null: then only CEGUI's own file is written.
    explicit DefaultGUILogger(Core::ILog* theEngineLog = nullptr);

    /// Writes to CEGUI's file as the base does once a file is named, and a
    /// line "CEGUI: <message>" to the engine log (errors as errors, warnings
    /// as warnings); CEGUI's note that the process locale is not C, which
    /// it repeats on every parse, reaches the engine log once.
    void logEvent(const CEGUI::String& message, CEGUI::LoggingLevel level = CEGUI::Standard) override;
    /// Opens CEGUI's log file as the base does.
    void setLogFilename(const CEGUI::String& filename, bool append = false) override;

private:
    Core::ILog* engineLog;
    bool fileNamed;
    bool localeNoted;
};

}

#endif
