// What every graphics class shares: scripts see the classes and the API
// object, and cannot make objects of their own.

#include "graphics/GraphicsBindingsFixture.h"

namespace
{

using TestSupport::CLuaCase;

class GraphicsBindingsFrameTest : public TestSupport::CGraphicsBindingsTest
{
};

TEST_F(GraphicsBindingsFrameTest, ClassesAreGlobalsThatMakeNoObjects)
{
    const CLuaCase cases[] = {
        {"type(INode)", "userdata"},
        {"type(IGraphicsInterface)", "userdata"},
        {"gapi ~= nil", "true"},
        {"INode()", "error: "},
        {"IGraphicsInterface()", "error: "},
    };
    ExpectCases(cases);
}

}
