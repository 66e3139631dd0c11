#ifndef TESTS_SUPPORT_FACADESCENE_H
#define TESTS_SUPPORT_FACADESCENE_H

// The graphics API object over a running GL application: the scene of
// GraphicsSceneTest with the facade made once the application is set up and
// gone before the application is torn down (its objects wrap the
// application's).

#include "tests/support/GraphicsScene.h"

#include "graphics/facade/GraphicsAPIInterface.h"

#include <memory>

namespace TestSupport
{

class FacadeSceneTest : public GraphicsSceneTest
{
protected:
    /// Makes the facade; a derived fixture that builds more calls this too.
    void AfterSetup() override
    {
        facade.reset(new TorvaneApi::CGraphicsAPIInterface(manager.get(), manager->GetRenderCriticalSection()));
    }

    /// Lets go of the facade, then of the application.
    void TearDown() override
    {
        facade.reset();
        GraphicsSceneTest::TearDown();
    }

    /// The facade over the application; null when the set-up failed.
    std::unique_ptr<TorvaneApi::CGraphicsAPIInterface> facade;
};

}

#endif
