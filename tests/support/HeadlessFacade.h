#ifndef TESTSUPPORT_HEADLESSFACADE_H
#define TESTSUPPORT_HEADLESSFACADE_H

// The graphics API object over Ogre without a display: an application
// manager that was never set up is given the headless scene manager, so the
// facade's operations run as in the engine (render section included).

#include "tests/support/HeadlessOgre.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"

namespace TestSupport
{

struct CHeadlessFacade
{
    CHeadlessFacade() : facade(&manager, manager.GetRenderCriticalSection())
    {
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

}

#endif
