// GUI operations called from a thread other than the graphics thread,
// without EnterContext, while the graphics thread renders: each takes the
// render section itself, so CEGUI (and the GL buffers its renderer makes for
// the windows) is never changed while a frame draws it.

#include "tests/support/GuiFacadeScene.h"

#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIWindow.h>

#include <CEGUI/widgets/ProgressBar.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace
{

using TorvaneApi::IGUIWindow;

class OtherThreadCallsTest : public TestSupport::CGuiFacadeTest
{
protected:
    /// The section the graphics thread renders under.
    Core::Os::CCriticalSection& RenderSection() { return *application->GetRenderCriticalSection(); }
};

/// What a CEGUI event fired by the call under test saw: whether the firing
/// thread held the render section, and whether the test thread had let it go.
struct CInsideRecord
{
    Core::Os::CCriticalSection* section = nullptr;
    std::atomic<bool> released{false};
    std::atomic<int> fired{0};
    std::atomic<int> firedOwning{0};
    std::atomic<int> firedBeforeRelease{0};
};

/// The CEGUI handler that fills the record.
struct CRecordingHandler
{
    CInsideRecord* record;
    bool operator()(const CEGUI::EventArgs&) const
    {
        ++record->fired;
        if (record->section->IsOwnedByCurrentThread())
            ++record->firedOwning;
        if (!record->released)
            ++record->firedBeforeRelease;
        return false;
    }
};

// Each operation, called on another thread while the test thread holds the
// render section, waits for the section's release and does its CEGUI work
// inside it: the CEGUI event the work fires sees the calling thread holding
// the section, and never before the test let it go.
TEST_F(OtherThreadCallsTest, EachOperationWaitsForTheRenderSectionAndWorksInsideIt)
{
    IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Threads/Sheet", "");
    IGUIWindow* text = facade->WindowAdd("TaharezLook/StaticText", "Threads/Text", "");
    auto* bar = dynamic_cast<TorvaneApi::IGUIProgressBar*>(facade->WindowAdd("TaharezLook/ProgressBar", "Threads/Bar", ""));
    facade->WindowAdd("DefaultWindow", "Threads/Removed", "");
    ASSERT_NE(bar, nullptr);

    struct CRow
    {
        const char* operation;
        /// The CEGUI event set and event the operation's work fires.
        std::function<CEGUI::EventSet&()> events;
        const CEGUI::String* event;
        std::function<void()> call;
    };
    const CRow rows[] = {
        {"WindowAdd", [] () -> CEGUI::EventSet& { return Windows(); }, &CEGUI::WindowManager::EventWindowCreated,
         [&] { facade->WindowAdd("DefaultWindow", "Threads/Added", ""); }},
        {"SetText", [&]() -> CEGUI::EventSet& { return *TorvaneApi::CeguiWindowOf(text); },
         &CEGUI::Window::EventTextChanged, [&] { text->SetText("from another thread"); }},
        {"SetProgress", [&]() -> CEGUI::EventSet& { return *TorvaneApi::CeguiWindowOf(bar); },
         &CEGUI::ProgressBar::EventProgressChanged, [&] { bar->SetProgress(0.5f); }},
        {"SetRootSheet", [&]() -> CEGUI::EventSet& { return Context(); }, &CEGUI::GUIContext::EventRootWindowChanged,
         [&] { facade->SetRootSheet(sheet); }},
        {"WindowRemove", [] () -> CEGUI::EventSet& { return Windows(); }, &CEGUI::WindowManager::EventWindowDestroyed,
         [&] { facade->WindowRemove("Threads/Removed"); }},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(row.operation);
        CInsideRecord record;
        record.section = &RenderSection();
        CEGUI::Event::Connection connection =
            row.events().subscribeEvent(*row.event, CEGUI::Event::Subscriber(CRecordingHandler{&record}));

        std::atomic<bool> calling{false}, done{false}, failed{false};
        RenderSection().Enter();
        std::thread worker([&] {
            calling = true;
            try
            {
                row.call();
            }
            catch (...)
            {
                failed = true;
            }
            done = true;
        });
        const bool reachedTheCall = TestSupport::WaitFor([&] { return calling.load(); });
        const bool doneWhileHeld = done.load();
        record.released = true;
        RenderSection().Leave();
        const bool doneAfterRelease = TestSupport::WaitFor([&] { return done.load(); });
        worker.join();
        connection->disconnect();

        EXPECT_TRUE(reachedTheCall);
        EXPECT_FALSE(doneWhileHeld) << "the call finished while the test held the render section";
        EXPECT_TRUE(doneAfterRelease);
        EXPECT_FALSE(failed.load());
        EXPECT_GT(record.fired.load(), 0) << "the call fired no CEGUI event";
        EXPECT_EQ(record.firedOwning.load(), record.fired.load()) << "CEGUI worked outside the render section";
        EXPECT_EQ(record.firedBeforeRelease.load(), 0) << "CEGUI worked while the test held the render section";
    }
    EXPECT_TRUE(CeguiTroubles().empty());
}

// A thread that adds, changes and removes windows on the shown sheet in a
// loop while the graphics thread renders frame after frame, both at full
// speed: every frame draws a whole GUI and every operation succeeds. The
// graphics thread waits for the worker's progress after each frame (the
// section is not fair), never for a fixed time.
TEST_F(OtherThreadCallsTest, WindowsChangedOnAnotherThreadWhileFramesRenderLeaveEveryFrameWhole)
{
    IGUIWindow* sheet = facade->WindowAdd("DefaultWindow", "Busy/Sheet", "");
    facade->SetRootSheet(sheet);
    const int kRounds = 200;
    std::atomic<int> steps{0};
    std::atomic<bool> failed{false}, done{false};
    std::string failure;
    std::thread worker([&] {
        try
        {
            for (int round = 0; round < kRounds; ++round)
            {
                const std::string name = "Busy/Window" + std::to_string(round);
                IGUIWindow* window = facade->WindowAdd("TaharezLook/StaticText", name, "");
                ++steps;
                sheet->AddChildWindow(window);
                ++steps;
                window->SetText("round " + std::to_string(round));
                window->SetPosition(static_cast<float>(round % 200), static_cast<float>(round % 150));
                ++steps;
                if (round % 2 == 1)
                    facade->WindowRemove("Busy/Window" + std::to_string(round - 1));
                ++steps;
            }
        }
        catch (const std::exception& e)
        {
            failure = e.what();
            failed = true;
        }
        catch (...)
        {
            failed = true;
        }
        done = true;
    });
    int frames = 0;
    bool progressing = true;
    while (!done && progressing)
    {
        const int before = steps;
        {
            Core::Os::CScopedLock lock(RenderSection());
            RenderFrame();
        }
        ++frames;
        progressing = TestSupport::WaitFor([&] { return done || steps != before; });
    }
    worker.join();
    {
        Core::Os::CScopedLock lock(RenderSection());
        RenderFrame();
    }

    EXPECT_TRUE(progressing) << "the worker stopped getting the render section";
    EXPECT_FALSE(failed.load()) << failure;
    EXPECT_GT(frames, 1);
    EXPECT_EQ(sheet->GetChildCount(), static_cast<unsigned int>(kRounds / 2));
    EXPECT_TRUE(CeguiTroubles().empty());
}

}
