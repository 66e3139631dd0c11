/*
 * Looks up a screen's windows by name and turns a missing one into null plus a single log warning,
 * which callers must check for. Step failures caught by Guarded are logged through ReportFailure.
 */
#include "states/screens/OptionsWindowLookup.h"

#include "GameManager.h"

#include <Core/Log.h>

#include <utility>

namespace Ashgrave
{

COptionsWindowLookup::COptionsWindowLookup(std::string screenName) : screen(std::move(screenName)) {}

TorvaneApi::IGUIWindow* COptionsWindowLookup::Find(TorvaneApi::IGUIInterface& gui, const std::string& name)
{
    TorvaneApi::IGUIWindow* window = nullptr;
    try
    {
        // The GUI answers an unknown name with an exception, a test GUI with null.
        window = gui.WindowGet(name);
    }
    catch (const Core::CCoreException&)
    {
        window = nullptr;
    }
    if (window == nullptr)
        Report(name, "is missing");
    return window;
}

// Unlike Report, this keeps no record, so a step that fails on each visit is logged each time.
void COptionsWindowLookup::ReportFailure(const char* what, const Core::CCoreException& failure) const
{
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write("Ashgrave - the " + screen + " screen failed while " + what + ": " + failure.GetDescription() +
                       "\n",
                   Core::LMT_WARNING);
}

void COptionsWindowLookup::Report(const std::string& name, const char* why)
{
    // The name alone is the key: once reported as missing, a window later found to be of the wrong
    // kind adds no second line.
    if (!reported.insert(name).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write("Ashgrave - the window \"" + name + "\" " + why + "; the " + screen + " screen goes on without it\n",
                   Core::LMT_WARNING);
}

}
