// The input listeners' own logic without a window: the default managers
// and bindings, click detection of the OIS listener, and the raw input
// listener over a source the test feeds.

#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"
#include "graphics/input/CustomControlGraphicListener.h"

#include "tests/support/InputRecorder.h"
#include "tests/support/QueuedRawInputSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

using namespace Prismane;

namespace
{

using TestSupport::CInputRecorder;

/// Installs recorder on the action listener behind code of the named manager.
void Listen(const std::string& managerName, int code, CInputRecorder& recorder)
{
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on with no
    // handler installed.
    CBaseControlManager* manager = CControlManager::GetSingleton().GetInstance(managerName);
    ASSERT_NE(manager, nullptr) << managerName;
    ASSERT_NE(manager->GetBinding(code), nullptr) << managerName << " " << code;
    // The handler goes on the action, not on the binding, so it hears every code whose binding
    // shares that action. The caller keeps ownership of the recorder, which must outlive the input
    // the test feeds.
    manager->GetBinding(code)->actionListener->SetExternalHandler(&recorder);
}

/// The custom listener on a clock the test sets, with its press logic open.
class CClockedListener : public CCustomControlGraphicListener
{
public:
    CClockedListener() : CCustomControlGraphicListener(nullptr, nullptr, "", false, false) {}

    void Press(std::int32_t singleCode, std::int32_t doubleCode, float x = 0, float y = 0)
    {
        PressButton(0, mouseManagerId, singleCode, doubleCode, x, y, 0);
    }
    void Key(std::uint8_t code, std::int32_t state) { DispatchKey(keyboardManagerId, code, state, 0); }

    // Time stands still until a test assigns this, so the gap between two presses is exact.
    std::uint32_t now = 1000;

protected:
    std::uint32_t Now() const override { return now; }
};

class CustomListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before InitializeInput, because making the two default managers uses up ids: the
        // keyboard takes this one and the mouse the next.
        firstId = CControlManager::GetSingleton().GetNextId();
        ASSERT_TRUE(listener.InitializeInput(nullptr));
    }
    // The registry is shared by the whole process and keeps an existing manager of the same name,
    // so it is emptied here for the next test to make its own.
    void TearDown() override { CControlManager::GetSingleton().Release(); }

    CClockedListener listener;
    /// The id the registry gave next when the test began: ids are never
    /// given twice in a process, so they count on from the earlier tests'.
    std::int32_t firstId = 0;
};

TEST_F(CustomListenerTest, MakesTheDefaultManagersWithOneSharedActionEach)
{
    CControlManager& registry = CControlManager::GetSingleton();
    EXPECT_EQ(listener.GetKeyboardManagerId(), firstId);
    EXPECT_EQ(listener.GetMouseManagerId(), firstId + 1);
    CBaseControlManager* keys = registry.GetInstance("Keyboard");
    CBaseControlManager* mouse = registry.GetInstance("Mouse");
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(registry.GetControlManager(firstId), keys);
    EXPECT_EQ(registry.GetControlManager(firstId + 1), mouse);

    // Key 30 supplies the reference object; the loop then compares pointers, so an equal but
    // separate action would fail.
    CControlActionListener* keyAction = keys->GetBinding(30)->actionListener;
    for (std::uint8_t code : CCustomControlGraphicListener::DEFAULT_KEY_CODES)
    {
        ASSERT_NE(keys->GetBinding(code), nullptr) << int(code);
        EXPECT_EQ(keys->GetBinding(code)->actionListener, keyAction);
    }
    // The count is exact, so a holder that skipped its reference or took one too many shows up
    // here even when all pointers match.
    EXPECT_EQ(keyAction->GetReferenceCount(), 14);
    for (int code = MCC_LEFT_CLICK; code <= MCC_MOVE; ++code)
        ASSERT_NE(mouse->GetBinding(code), nullptr) << code;
    EXPECT_EQ(mouse->GetBinding(1)->actionListener, mouse->GetBinding(7)->actionListener);
    EXPECT_EQ(keys->GetBinding(46), nullptr);
}

TEST_F(CustomListenerTest, KeyEventsReachTheSharedActionOrItsManager)
{
    // A: the default key action knows no code 30 and answers false; the
    // event still reaches a handler installed on that action.
    std::uint8_t a = 30;
    // The record only points at the key code, so `a` has to stay alive until ExecuteManager
    // returns.
    CControlExecutionInfo record;
    record.data = &a;
    EXPECT_FALSE(CControlManager::GetSingleton().ExecuteManager(listener.GetKeyboardManagerId(), record));

    CInputRecorder recorder(false);
    Listen("Keyboard", 30, recorder);
    listener.Key(30, CES_PRESSED);
    listener.Key(30, CES_RELEASED);
    listener.Key(46, CES_PRESSED); // unbound: the manager answers false, nothing runs
    // ASSERT rather than EXPECT, since the lines below index the list. The two events are the
    // press and release of 30; the unbound 46 adds none.
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].code, 30);
    EXPECT_EQ(recorder.events[0].state, 2);
    EXPECT_EQ(recorder.events[1].state, 0);
}

TEST_F(CustomListenerTest, AHandlerOnTheBindingReplacesTheAction)
{
    CInputRecorder onAction(false);
    CInputRecorder onBinding(false);
    Listen("Keyboard", 32, onAction);
    // Set on the binding itself, unlike Listen, which sets the handler on the action. With both
    // present for key 32, only the binding's handler may run.
    CControlManager::GetSingleton().GetInstance("Keyboard")->GetBinding(32)->externalHandler = &onBinding;
    listener.Key(32, CES_HELD);
    EXPECT_EQ(onBinding.Codes(), std::vector<int>{32});
    EXPECT_TRUE(onAction.events.empty());
}

// One row step of the click table. Distance is tested along x only; y stays at the default 0 of
// Press.
struct SPress
{
    char button;      // 'L', 'R' or 'M'
    std::uint32_t at; // milliseconds
    float x;
};

// `codes` lists every click code the presses must produce together, in order, not one code per
// press.
struct SClickCase
{
    const char* name;
    std::vector<SPress> presses;
    std::vector<int> codes;
};

TEST_F(CustomListenerTest, ClickDetection)
{
    // Codes are 1 and 3 for left single and double, 2 and 4 for right, 5 and 6 for middle. This
    // listener reports the first press at once, so a double gives {1, 3}. Gaps of up to 199 ms
    // pair here and 250 ms does not; a shift of 9 pairs and 10 does not. In "three fast presses"
    // the third gives 1 again, because a completed double does not count as the first half of
    // another.
    const SClickCase cases[] = {
        {"one press", {{'L', 0, 0}}, {1}},
        {"two presses 150 ms apart", {{'L', 0, 0}, {'L', 150, 0}}, {1, 3}},
        {"two presses 250 ms apart", {{'L', 0, 0}, {'L', 250, 0}}, {1, 1}},
        {"left then right", {{'L', 0, 0}, {'R', 100, 0}}, {1, 2}},
        {"three fast presses", {{'L', 0, 0}, {'L', 50, 0}, {'L', 100, 0}}, {1, 3, 1}},
        {"moved too far", {{'L', 0, 0}, {'L', 50, 10}}, {1, 1}},
        {"middle double", {{'M', 0, 0}, {'M', 100, 9}}, {5, 6}},
        {"right double", {{'R', 0, 0}, {'R', 199, 0}}, {2, 4}},
    };
    for (const SClickCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // A new listener for each case, so no click history carries over from the row before.
        CClockedListener clicks;
        clicks.InitializeInput(nullptr);
        // The registry keeps the first "Mouse": listen on the one it made.
        CControlManager::GetSingleton().Release();
        // The managers now in the registry are those of `clicks`, so the id that Press sends to
        // and the name that Listen looks up mean the same manager.
        clicks.InitializeInput(nullptr);
        CInputRecorder recorder(true);
        // Listening on code 1 is enough for the right, middle and double clicks too, as the
        // default mouse bindings share one action.
        Listen("Mouse", 1, recorder);
        for (const SPress& press : test.presses)
        {
            // Table times are offsets from 5000, so a press at 150 happens at 5150 and the first
            // press is far from time zero.
            clicks.now = 5000 + press.at;
            if (press.button == 'L')
                clicks.Press(MCC_LEFT_CLICK, MCC_LEFT_DOUBLE_CLICK, press.x);
            else if (press.button == 'R')
                clicks.Press(MCC_RIGHT_CLICK, MCC_RIGHT_DOUBLE_CLICK, press.x);
            else
                clicks.Press(MCC_MIDDLE_CLICK, MCC_MIDDLE_DOUBLE_CLICK, press.x);
        }
        EXPECT_EQ(recorder.Codes(), test.codes);
        // Holds after one press as well as after three: the history does not grow with the number
        // of presses.
        EXPECT_EQ(clicks.GetClickHistory(0).size(), 1u);
        // Drops the managers before this case's recorder goes out of scope and the next case
        // begins.
        CControlManager::GetSingleton().Release();
    }
}

TEST_F(CustomListenerTest, ARemovedManagerIsPassedOver)
{
    // The listener still holds the ids of both managers after this. Sending to them must do
    // nothing, so the test passes simply by getting through the two calls.
    ASSERT_TRUE(CControlManager::GetSingleton().RemoveInstance("Keyboard"));
    ASSERT_TRUE(CControlManager::GetSingleton().RemoveInstance("Mouse"));
    listener.Key(30, CES_PRESSED);
    listener.Press(MCC_LEFT_CLICK, MCC_LEFT_DOUBLE_CLICK);
    SUCCEED();
}

// ---- several mice and keyboards -------------------------------------------

using CQueuedSource = TestSupport::CQueuedRawInputSource;
using TestSupport::RawDevice;

class CClockedMultipleListener : public CControlMultipleInputListener
{
public:
    CClockedMultipleListener() : CControlMultipleInputListener(nullptr, nullptr, "") {}
    std::uint32_t now = 1000;
    /// Whether the render window has the focus, as the X server would say.
    bool focus = true;

protected:
    std::uint32_t Now() const override { return now; }
    bool QueryWindowFocus() const override { return focus; }
};


// Passing 0 for `flags` gives a record without a button change, which the motion test then fills
// with relative movement.
SRawInputRecord Click(std::uintptr_t device, std::uint16_t flags = RMBF_LEFT_DOWN)
{
    SRawInputRecord record;
    record.device = device;
    record.kind = RIDK_MOUSE;
    record.buttonFlags = flags;
    return record;
}

SRawInputRecord Key(std::uintptr_t device, std::uint16_t virtualKey, bool up)
{
    SRawInputRecord record;
    record.device = device;
    record.kind = RIDK_KEYBOARD;
    record.virtualKey = virtualKey;
    record.keyUp = up;
    return record;
}

class MultipleInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The listener takes ownership below; this raw pointer is kept only so that tests can
        // change the source and queue records while the listener lives.
        source = new CQueuedSource;
        // The remote mirror sits between the two real mice on purpose of the indices: device 13
        // must become mouse 1, not mouse 2.
        source->devices = {RawDevice(11, RIDK_MOUSE, "mouse one"), RawDevice(12, RIDK_MOUSE, "RDP mirror"),
                           RawDevice(13, RIDK_MOUSE, "mouse two"), RawDevice(21, RIDK_KEYBOARD, "keyboard one")};
        listener.SetRawInputSource(std::unique_ptr<IRawInputSource>(source));
    }
    void TearDown() override
    {
        CControlManager::GetSingleton().Release();
        // The mapping also lives in the shared registry; left at "10", it could swap the mice in a
        // later test.
        CControlManager::GetSingleton().SetMapping(0, "");
    }

    /// Feeds one record at time at.
    void Feed(const SRawInputRecord& record, std::uint32_t at)
    {
        // The clock is set before pumping, because the listener reads it while it handles the
        // record. Offset 150 becomes time 1150.
        listener.now = 1000 + at;
        source->records.push_back(record);
        listener.PumpRawInput();
    }
    // Runs the per-frame step, which hands out single clicks whose waiting time is over. Feeding
    // records alone does not do this as time passes.
    void Frame(std::uint32_t at)
    {
        listener.now = 1000 + at;
        listener.frameStarted(Ogre::FrameEvent());
    }

    CQueuedSource* source = nullptr;
    CClockedMultipleListener listener;
};

TEST_F(MultipleInputTest, EachDeviceGetsItsOwnManagerAndRemoteMirrorsAreIgnored)
{
    ASSERT_TRUE(listener.InitializeInput(nullptr));
    EXPECT_EQ(listener.GetMiceCount(), 2);
    EXPECT_EQ(listener.GetKeyboardsCount(), 1);
    EXPECT_EQ(listener.GetMouseName(1), "mouse two");
    EXPECT_EQ(listener.GetMouseName(2), "");
    EXPECT_EQ(listener.GetKeyboardName(0), "keyboard one");
    CControlManager& registry = CControlManager::GetSingleton();
    for (const char* name : {"Mouse0", "Mouse1", "Keyboard0"})
        EXPECT_NE(registry.GetInstance(name), nullptr) << name;
    EXPECT_EQ(registry.GetInstance("Mouse2"), nullptr);
    for (std::uint8_t code : CControlMultipleInputListener::DEFAULT_KEY_CODES)
        EXPECT_NE(registry.GetInstance("Keyboard0")->GetBinding(code), nullptr) << int(code);
    EXPECT_EQ(registry.GetInstance("Mouse0")->GetBinding(3), nullptr);
}

TEST_F(MultipleInputTest, ARefusedRegistrationMakesNoManager)
{
    // Must be set before InitializeInput, which is where the listener registers for raw input.
    source->registers = false;
    EXPECT_FALSE(listener.InitializeInput(nullptr));
    EXPECT_EQ(CControlManager::GetSingleton().GetSize(), 0);
}

TEST_F(MultipleInputTest, ASingleClickWaitsForTheClickWindowAndADoubleClickReplacesIt)
{
    ASSERT_TRUE(listener.InitializeInput(nullptr));
    CInputRecorder recorder(true);
    Listen("Mouse0", 1, recorder);
    // Raw mice bind no double click by default: bind it to the same action.
    CBaseControlManager* mouse = CControlManager::GetSingleton().GetInstance("Mouse0");
    mouse->AddBinding(new CMouseBinding(mouse->GetBinding(1)->actionListener, false, 0, MCC_LEFT_DOUBLE_CLICK));

    Feed(Click(11), 0);
    Feed(Click(11), 150);
    // The presses at 0 and 150 pair up. The frame at 400 is well past the window, so a single
    // click left over from the first press would show up here.
    Frame(400);
    EXPECT_EQ(recorder.Codes(), std::vector<int>{3});

    recorder.events.clear();
    Feed(Click(11), 1000);
    Frame(1100);
    EXPECT_TRUE(recorder.events.empty()) << "held back inside the click window";
    // 250 ms after the press at 1000 is too late for a double. The new press therefore releases
    // the old one as a single and starts waiting itself.
    Feed(Click(11), 1250);
    EXPECT_EQ(recorder.Codes(), std::vector<int>{1});
    // 201 ms after the press at 1250, just past the window, so the second single is released.
    Frame(1451);
    EXPECT_EQ(recorder.Codes(), (std::vector<int>{1, 1}));
    EXPECT_EQ(recorder.events[0].state, 1);
}

TEST_F(MultipleInputTest, MiceKeepTheirOwnHistoriesButShareTheClickTime)
{
    ASSERT_TRUE(listener.InitializeInput(nullptr));
    CInputRecorder first(true);
    CInputRecorder second(true);
    Listen("Mouse0", 1, first);
    Listen("Mouse1", 1, second);

    Feed(Click(11), 0);
    Feed(Click(13), 150); // the other mouse: its own single, no double click
    Frame(300);           // 150 ms since the last click: both still wait
    EXPECT_TRUE(first.events.empty());
    // The wait counts from the latest click on either mouse. At 300 the first click is 300 ms old
    // but still held, since the other mouse clicked at 150; at 351 that is 201 ms ago and both go
    // out.
    Frame(351);
    EXPECT_EQ(first.Codes(), std::vector<int>{1});
    EXPECT_EQ(second.Codes(), std::vector<int>{1});
}

TEST_F(MultipleInputTest, KeysAndMotionGoToTheirDevicesManagers)
{
    ASSERT_TRUE(listener.InitializeInput(nullptr));
    CInputRecorder keys(false);
    CInputRecorder moves(true);
    Listen("Keyboard0", 97, keys);
    Listen("Mouse1", MCC_MOVE, moves);

    Feed(Key(21, 97, false), 0);
    Feed(Key(21, 97, true), 10);
    Feed(Key(21, 65, false), 20); // A: no binding for 65
    Feed(Key(99, 97, false), 30); // a device nobody listed
    // Only the press and release of 97 on device 21 arrive; the unbound key and the unlisted
    // device leave no event.
    EXPECT_EQ(keys.Codes(), (std::vector<int>{97, 97}));

    SRawInputRecord motion = Click(13, 0);
    motion.relativeX = 4;
    motion.relativeY = -2;
    Feed(motion, 40);
    ASSERT_EQ(moves.events.size(), 1u);
    EXPECT_EQ(moves.events[0].code, MCC_MOVE);
    EXPECT_EQ(moves.events[0].x, 4.0f);
    EXPECT_EQ(moves.events[0].y, -2.0f);
}

TEST_F(MultipleInputTest, MappingsChooseTheManagerAndBadEntriesKeepTheDevicesOwn)
{
    // Set before InitializeInput, which reads it. The character at each position names the manager
    // for that mouse: "10" sends mouse 0 to manager 1 and mouse 1 to manager 0.
    CControlManager::GetSingleton().SetMapping(0, "10");
    ASSERT_TRUE(listener.InitializeInput(nullptr));
    EXPECT_EQ(listener.GetMiceMapping()[0], 1);
    EXPECT_EQ(listener.GetMiceMapping()[1], 0);
    CInputRecorder recorder(true);
    Listen("Mouse1", 1, recorder);
    Feed(Click(11), 0); // mouse one is served by the second manager
    Frame(300);
    EXPECT_EQ(recorder.Codes(), std::vector<int>{1});

    // With two mice, 7 is too high and -3 is negative, so each mouse falls back to the manager of
    // its own index. The call takes no length, so the array has one entry per mouse.
    const std::int16_t bad[] = {7, -3};
    listener.SetMiceMapping(bad);
    EXPECT_EQ(listener.GetMiceMapping()[0], 0);
    EXPECT_EQ(listener.GetMiceMapping()[1], 1);
    listener.SetMiceMapping(nullptr);
    EXPECT_EQ(listener.GetMouseManagerIdAt(5), CControlManager::REFUSED);
}

TEST_F(MultipleInputTest, InputIsDroppedWhileTheWindowHasNoFocus)
{
    listener.focus = false;
    ASSERT_TRUE(listener.InitializeInput(nullptr));
    EXPECT_FALSE(listener.HasWindowFocus()) << "the focus is read at set-up";
    CInputRecorder keys(false);
    CInputRecorder moves(true);
    Listen("Keyboard0", 97, keys);
    Listen("Mouse0", MCC_MOVE, moves);
    SRawInputRecord motion = Click(11, RMBF_LEFT_DOWN);
    motion.relativeX = 3;

    Feed(Key(21, 97, false), 0);
    Feed(motion, 10);
    // Late enough to release a held single click, so a press wrongly kept from time 10 would have
    // its chance to appear.
    Frame(500);
    EXPECT_TRUE(keys.events.empty());
    EXPECT_TRUE(moves.events.empty());
    EXPECT_TRUE(source->records.empty()) << "read and dropped, not kept for later";

    listener.focus = true;
    // The flag changes first, because the notification carries no focus state and the listener has
    // to ask for it through QueryWindowFocus.
    listener.windowFocusChange(nullptr);
    Feed(Key(21, 97, false), 600);
    Feed(motion, 610);
    EXPECT_EQ(keys.Codes(), std::vector<int>{97});
    // The record also holds a left press, but no frame has run since 610, so that click is still
    // waiting and only the move is listed.
    EXPECT_EQ(moves.Codes(), std::vector<int>{MCC_MOVE});

    listener.focus = false;
    listener.windowFocusChange(nullptr);
    // A release is dropped like any other input, so a handler that saw the key go down does not
    // hear it come up after the focus is lost.
    Feed(Key(21, 97, true), 700);
    EXPECT_EQ(keys.Codes(), std::vector<int>{97});
}

}
