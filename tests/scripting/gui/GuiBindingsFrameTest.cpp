// What every GUI class shares: scripts see the classes and the API object,
// and cannot make objects of their own.

#include "tests/scripting/gui/GuiBindingsFixture.h"

namespace
{

using TestSupport::CLuaCase;

class GuiBindingsFrameTest : public TestSupport::CGuiBindingsTest
{
};

TEST_F(GuiBindingsFrameTest, ClassesAreGlobalsThatMakeNoObjects)
{
    const CLuaCase cases[] = {
        {"type(IGUIInterface)", "userdata"},
        {"guiapi ~= nil", "true"},
        {"IGUIInterface()", "error: "},
    };
    lua.ExpectCases(cases);
}

}
