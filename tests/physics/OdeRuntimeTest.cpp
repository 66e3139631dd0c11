// ODE's reports of bad input reach the caller as exceptions and the log,
// never as an abort of the process.

#include "physics/ode/OdeRuntime.h"

#include "tests/support/MemoryLog.h"

#include <ode/ode.h>

#include <gtest/gtest.h>

namespace
{

TEST(OdeRuntimeTest, ABadArgumentIsThrownAndLoggedInsteadOfAborting)
{
    Kinetar::Ode::CRuntimeUse ode;
    Kinetar::Ode::EnterThread();
    TestSupport::CMemoryLog log;
    Kinetar::Ode::SetRuntimeLog(&log);
    dWorldID world = dWorldCreate();
    // A body needs a world: ODE reports the null one.
    EXPECT_THROW(dBodyCreate(nullptr), Kinetar::Ode::COdeError);
    EXPECT_EQ(1, log.Count("Physics - ODE: ")) << log.Text();
    dWorldDestroy(world);
    Kinetar::Ode::SetRuntimeLog(nullptr);
}

}
