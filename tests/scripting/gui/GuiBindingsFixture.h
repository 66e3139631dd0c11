#ifndef TESTS_SCRIPTING_GUI_GUIBINDINGSFIXTURE_H
#define TESTS_SCRIPTING_GUI_GUIBINDINGSFIXTURE_H

// Scripts against the real GUI over CEGUI on a small GL window: the GUI API
// object is the global `guiapi`, as the engine publishes it, and its
// windows are the module's own wrappers. Everything runs on the test's
// thread, which owns the GL context.

#include "tests/scripting/BindingsFixture.h"
#include "tests/support/GuiFacadeScene.h"

#include <TorvaneApi/GUI.h>

namespace TestSupport
{

class CGuiBindingsTest : public CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        if (facade)
            lua.Global("guiapi", static_cast<TorvaneApi::IGUIInterface*>(facade.get()));
    }

    /// The interpretor with every registration step run; `guiapi` is the facade.
    CLuaHarness lua;
};

}

#endif
