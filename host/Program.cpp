// Torvane: the process of the running engine. It creates the root module,
// lets the core library load the engine modules, posts the start-up load
// requests and runs the main loop until the engine ends.

#include "host/Main.h"

#include <Core/Log.h>

#include <clocale>
#include <cstdio>
#include <sys/resource.h>

namespace
{

/// The exit status after a fatal error at run time; a failed start-up ends
/// with -1.
const int kExitAfterFatalError = 1;

}

int main()
{
    // The engine reads and writes numbers in the C locale, and CEGUI parses
    // its files only there: the process keeps it, whatever the environment
    // says. The libraries that change it put it back (see the input).
    std::setlocale(LC_ALL, "C");

    // A quit signal during start-up must not kill the process halfway
    // through: it is honoured once start-up returns.
    CMain::CatchQuitSignals();

    // The main thread asks for the highest normal priority. An unprivileged
    // user may not raise it; the engine runs all the same.
    setpriority(PRIO_PROCESS, 0, -5);

    CMain* root = new CMain();
    const std::string projectDirectory = root->GetProjectDirectory();

    // A failed start-up ends what did start (module threads must not outlive
    // main); Main.log says why.
    if (root->LoadConfigFile() != 0 || root->CreateChildModules(1) != 0 ||
        root->InitializeData(nullptr, projectDirectory) != 0)
    {
        std::fprintf(stderr, "Torvane: start-up failed, see Main.log in %s\n", projectDirectory.c_str());
        root->EndFailedStartup();
        return -1;
    }

    if (CMain::TakeQuitSignal())
    {
        root->_LogMessage("Quit requested by signal during start-up", Core::LMT_INFO);
        root->EndModule();
        return 0;
    }

    root->_PostProjectEvent();
    root->_PostStartupSceneEvents();
    root->RunModule(nullptr);
    // A fatal error (the renderer failing, say) also ends the main loop
    // through the quit event: whoever started the engine must see that it
    // did not end well. Main.log holds the cause.
    const bool failed = root->EndedByFailure();
    root->EndModule();
    if (failed)
    {
        std::fprintf(stderr, "Torvane: the engine stopped after a fatal error, see Main.log in %s\n",
                     projectDirectory.c_str());
        return kExitAfterFatalError;
    }
    return 0;
}
