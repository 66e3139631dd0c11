#ifndef TESTS_SCRIPTING_GRAPHICS_GRAPHICSBINDINGSFIXTURE_H
#define TESTS_SCRIPTING_GRAPHICS_GRAPHICSBINDINGSFIXTURE_H

// Scripts against the real graphics module over a headless Ogre: the API
// object is the global `gapi`, as the engine publishes it, and its objects
// are the module's own wrappers.

#include "BindingsFixture.h"

#include "HeadlessFacade.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace TestSupport
{

/// One bound class and the number of bindings it must hold.
struct CBoundClassCount
{
    const char* className;
    int bindings;  ///< every parameter list of a name counted
};

class CGraphicsBindingsTest : public CBindingsTest
{
protected:
    CGraphicsBindingsTest() { Global("gapi", static_cast<TorvaneApi::IGraphicsInterface*>(&headless.facade)); }

    /// Checks that each class is bound with exactly its number of bindings.
    template <std::size_t N>
    void ExpectBoundCounts(const CBoundClassCount (&rows)[N])
    {
        for (const CBoundClassCount& row : rows)
        {
            SCOPED_TRACE(row.className);
            EXPECT_EQ(row.bindings, BoundCount(row.className));
        }
    }

    /// The graphics module over the headless Ogre; `facade` is `gapi`.
    CHeadlessFacade headless;
};

}

#endif
