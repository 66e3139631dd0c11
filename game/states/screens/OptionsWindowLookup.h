#ifndef ASHGRAVE_OPTIONSWINDOWLOOKUP_H
#define ASHGRAVE_OPTIONSWINDOWLOOKUP_H

// The options and key configuration screens fetch their controls by name
// on every visit, as the layouts may lack some of them: a missing control
// (or one of another kind) is written to the game log once and the screen
// goes on without it, so a broken layout costs a control, not the screen.
// A GUI operation that fails all the same (a window gone from under its
// wrapper) is reported the same way: the screens run inside the game's
// update, which must not be ended by one window.

#include <Core/CoreException.h>
#include <TorvaneApi/GUI.h>

#include <set>
#include <string>

namespace Ashgrave
{

/// Finds a screen's windows by name; reports each missing name once.
class COptionsWindowLookup
{
public:
    /// The lookup of the screen called `screenName` in the log lines.
    explicit COptionsWindowLookup(std::string screenName);

    /// The window of that name, or null (reported once) when the GUI has none.
    TorvaneApi::IGUIWindow* Find(TorvaneApi::IGUIInterface& gui, const std::string& name);
    /// The window of that name as a `Window`, or null (reported once) when missing or of another kind.
    template <class Window>
    Window* FindAs(TorvaneApi::IGUIInterface& gui, const std::string& name)
    {
        TorvaneApi::IGUIWindow* found = Find(gui, name);
        Window* typed = dynamic_cast<Window*>(found);
        if (found != nullptr && typed == nullptr)
            Report(name, "is not of the kind the screen needs");
        return typed;
    }

    /// Runs one step of the screen (`what`: "entering", ...); a GUI failure
    /// in it is written to the game log instead of leaving the step.
    template <class Step>
    void Guarded(const char* what, Step step)
    {
        try
        {
            step();
        }
        catch (const Core::CCoreException& failure)
        {
            ReportFailure(what, failure);
        }
    }

private:
    /// One Warning line about a failed step.
    void ReportFailure(const char* what, const Core::CCoreException& failure) const;
    /// One Warning line in the game log the first time `name` is reported.
    void Report(const std::string& name, const char* why);

    std::string screen;
    std::set<std::string> reported;
};

}

#endif
