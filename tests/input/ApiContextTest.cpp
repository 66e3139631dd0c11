// The graphics module's API objects outlive the render section: the section
// goes with the graphics thread, the API objects only when the module
// destroys its interfaces, and other modules end their own objects in
// between (a logic component ending its GUI subscription). After Detach
// their context must be a section of their own, never the freed one.

#include "graphics/bridge/SwitchableSection.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/input/ControlManager.h"
#include "graphics/module/InputApiInterface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace
{

TEST(SwitchableSection, TheSwitchWaitsForHoldersAndLeavesTheOldSectionUnused)
{
    auto render = std::make_unique<Core::Os::CCriticalSection>();
    Prismane::CSwitchableSection section(render.get());
    EXPECT_EQ(section.Current(), render.get());

    // A thread inside the render section keeps the switch waiting.
    std::atomic<bool> inside{false}, released{false}, switched{false};
    std::thread holder([&] {
        section.Enter();
        inside = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        released = true;
        section.Leave();
    });
    while (!inside)
        std::this_thread::yield();
    section.SwitchToOwn([&] { switched = released.load(); });
    holder.join();
    EXPECT_TRUE(switched) << "the last work ran while another thread held the section";

    // From now on the old section may go: callers enter the own one.
    Core::Os::CCriticalSection* old = render.get();
    render.reset();
    EXPECT_NE(section.Current(), old);
    section.Enter();
    section.Leave();
}

TEST(SwitchableSection, EveryApiObjectOfTheModuleLeavesTheRenderSectionWhenDetached)
{
    Prismane::CControlManager registry;
    // Each entry makes one API object over `render`, detaches it and
    // answers the section it enters afterwards, entering it once.
    using Check = std::function<Core::Os::CCriticalSection*(Core::Os::CCriticalSection*)>;
    const std::vector<std::pair<const char*, Check>> objects = {
        {"graphics",
         [](Core::Os::CCriticalSection* render) {
             TorvaneApi::CGraphicsAPIInterface api(nullptr, render);
             api.Detach();
             api.EnterContext();
             api.LeaveContext();
             return api.GetCriticalSection();
         }},
        {"gui",
         [](Core::Os::CCriticalSection* render) {
             TorvaneApi::CGUIAPIInterface api(nullptr, render);
             api.Detach();
             api.EnterContext();
             api.LeaveContext();
             return api.GetCriticalSection();
         }},
        {"input",
         [&registry](Core::Os::CCriticalSection* render) {
             TorvaneApi::CInputApiInterface api(&registry, render);
             api.Detach();
             api.EnterContext();
             api.LeaveContext();
             return api.GetContext();
         }},
    };
    for (const auto& object : objects)
    {
        SCOPED_TRACE(object.first);
        Core::Os::CCriticalSection render;
        EXPECT_NE(object.second(&render), &render);
    }
}

}
