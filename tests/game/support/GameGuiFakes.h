#ifndef TESTS_GAME_GAMEGUIFAKES_H
#define TESTS_GAME_GAMEGUIFAKES_H

// A GUI with the main menu's profile list ("ProfileList") and the current
// profile's label ("CurrentProfileName") that notes whether the game held
// its context, over the recording windows the game tests share.

#include "tests/game/support/RecordingWindowFakes.h"
#include "tests/support/StubGUIInterface.h"

#include <string>

namespace GameFakes
{

/// The GUI with the two windows; counts redraws and notes whether every
/// window was fetched inside the context.
class CProfileGUI : public CStubGUIInterface
{
public:
    void EnterContext() override { ++depth; }
    void LeaveContext() override { --depth; }
    TorvaneApi::IGUIWindow* WindowGet(const std::string& name) override
    {
        outsideContext = outsideContext || depth == 0;
        if (name == "ProfileList")
            return &list;
        if (name == "CurrentProfileName")
            return &label;
        return nullptr;
    }
    void SignalRedraw() override
    {
        outsideContext = outsideContext || depth == 0;
        ++redraws;
    }

    CFakeListbox list;
    CFakeTextWindow label;
    int depth = 0;
    int redraws = 0;
    bool outsideContext = false;
};

}

#endif
