#ifndef TESTS_SCRIPTING_GRAPHICS_GRAPHICSBINDINGSFIXTURE_H
#define TESTS_SCRIPTING_GRAPHICS_GRAPHICSBINDINGSFIXTURE_H

// Scripts against the real graphics module over a headless Ogre: the API
// object is the global `gapi`, as the engine publishes it, and its objects
// are the module's own wrappers.

#include "tests/scripting/BindingsFixture.h"

#include "tests/support/HeadlessFacade.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace TestSupport
{

class CGraphicsBindingsTest : public CBindingsTest
{
protected:
    CGraphicsBindingsTest() { Global("gapi", static_cast<TorvaneApi::IGraphicsInterface*>(&headless.facade)); }

    /// The graphics module over the headless Ogre; `facade` is `gapi`.
    CHeadlessFacade headless;
};

}

#endif
