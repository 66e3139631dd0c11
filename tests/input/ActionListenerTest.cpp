// The default key and mouse action listeners: their results by code, the stop
// flag, the handlers other modules install, and the camera they fly (a scene
// manager without render system is enough for a camera). The camera listener
// flies the same camera with a keyboard the test holds keys down on.

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/application/GraphicListener.h"
#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/ControlExecutionInfo.h"
#include "graphics/input/ControlGraphicListener.h"
#include "graphics/input/ControlViews.h"
#include "graphics/input/KeyboardControlManager.h"
#include "graphics/input/MouseControlManager.h"

#include <Core/Callback.h>
#include <Core/ChildModule.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>

#include "tests/support/MemoryLog.h"
#include "tests/support/OgreCompare.h"
#include "tests/input/InputFakes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Prismane;

using InputFakes::CFakeGraphicsModule;
using InputFakes::KeyRecord;

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{

/// Keeps what a handler saw of the record while the call lasted.
class CRecordingHandler : public Core::ISimpleCallback
{
public:
    explicit CRecordingHandler(bool theMouse) : mouse(theMouse) {}

    bool Call(void* data) override
    {
        // The void pointer must hold exactly this interface, as nothing checks the cast. The
        // values are copied out because the record belongs to the caller.
        TorvaneApi::IControlExecutionInfo* info = static_cast<TorvaneApi::IControlExecutionInfo*>(data);
        ++calls;
        state = info->GetState();
        modifiers = info->GetModifiers();
        time = info->GetTime();
        if (mouse)
        {
            TorvaneApi::IMouseControlStructure* structure =
                static_cast<TorvaneApi::IMouseControlStructure*>(info->GetData());
            type = structure->GetType();
            // Copies the three floats x, y and wheel, in that order, so they can be compared after
            // the call.
            values.assign(structure->GetValues(), structure->GetValues() + 3);
        }
        else
            code = *static_cast<std::uint8_t*>(info->GetData());
        // The tests expect Execute to give true all the same, so this answer does not become the
        // result of the manager's call.
        return false;
    }

    // Decides how Call reads the data: as a mouse structure or as a single key code byte. It must
    // fit the listener the handler is installed on, or the memory is misread.
    const bool mouse;
    int calls = 0;
    // The -1 here and below is no value a test expects, so a field the handler never filled is
    // told apart from a real 0.
    int state = -1;
    unsigned int modifiers = 0;
    unsigned int time = 0;
    int code = -1;
    int type = -1;
    std::vector<float> values;
};


// The record only points to the structure, which therefore has to outlive it.
CControlExecutionInfo MouseRecord(CMouseControlStructure& structure, std::uint32_t modifiers = 0)
{
    CControlExecutionInfo record;
    record.state = CES_HELD;
    record.modifiers = modifiers;
    record.data = &structure;
    return record;
}

TEST(KeyActionListenerTest, ResultsByCodeWithoutCamera)
{
    CKeyActionListener listener(false);
    // The count belongs to the class and not to one listener, so the test compares it with its
    // value beforehand instead of with 0.
    const std::int32_t screenshots = CKeyActionListener::GetScreenshotCount();
    const struct
    {
        std::uint8_t code;
        bool result;
    } cases[] = {{32, true},  {104, true}, {112, true},  {97, true},  {100, true}, {119, true},
                 {115, true}, {113, true}, {101, true},  {183, false}, {30, false}, {0, false}};
    for (const auto& each : cases)
    {
        // The table entry is const, so the code goes into a byte of its own that lives until
        // Execute has returned.
        std::uint8_t code = each.code;
        CControlExecutionInfo record = KeyRecord(code);
        EXPECT_EQ(each.result, listener.Execute(record)) << int(each.code);
    }
    EXPECT_EQ(screenshots, CKeyActionListener::GetScreenshotCount()) << "no window, no screenshot";
    // A record without data is answered with false; the listener must not read a code through the
    // null pointer.
    CControlExecutionInfo noData;
    EXPECT_FALSE(listener.Execute(noData));
}

TEST(KeyActionListenerTest, EscapeSetsTheStopFlagOfTheRecordsListener)
{
    CKeyActionListener action(false);
    CGraphicListener listener(nullptr, nullptr, "");
    std::uint8_t escape = 27;
    CControlExecutionInfo record = KeyRecord(escape);
    // The same record is used three times, each time with one more thing in place: no listener, a
    // listener without flag, a listener with flag. The key counts as handled each time, but only
    // the last has something to set.
    EXPECT_TRUE(action.Execute(record)) << "no listener";
    record.listener = &listener;
    EXPECT_TRUE(action.Execute(record)) << "a listener without stop flag";

    int stopFlag = 0;
    // The listener keeps the address, so the key press shows up in the local variable.
    listener.SetStopFlag(&stopFlag);
    EXPECT_TRUE(action.Execute(record));
    EXPECT_EQ(1, stopFlag);
}

TEST(KeyActionListenerTest, HandlerReplacesTheActionAndSeesTheRecord)
{
    CKeyboardControlManager keyboard("Keyboard", nullptr);
    keyboard.Initialize();
    // The raw pointer is kept because the handler is installed after the action has gone into the
    // binding. The test does not delete the action or the binding.
    CKeyActionListener* action = new CKeyActionListener(true);
    keyboard.AddBinding(new CKeyBinding(action, false, 0, 27));
    CRecordingHandler handler(false);
    action->SetExternalHandler(&handler);

    CGraphicListener listener(nullptr, nullptr, "");
    // The witness for the default action: code 27 with this listener would set it to 1, as the
    // test before shows.
    int stopFlag = 0;
    listener.SetStopFlag(&stopFlag);
    std::uint8_t escape = 27;
    CControlExecutionInfo record = KeyRecord(escape);
    // State, modifiers and time get values unlike the handler's starting ones, so each accessor
    // has to deliver the record's own.
    record.state = CES_RELEASED;
    record.modifiers = KMB_CTRL | KMB_ALT;
    record.time = 1234;
    record.listener = &listener;
    EXPECT_TRUE(keyboard.Execute(record));

    EXPECT_EQ(0, stopFlag) << "the handler, not the action, ran";
    EXPECT_EQ(1, handler.calls);
    EXPECT_EQ(CES_RELEASED, handler.state);
    EXPECT_EQ(unsigned(KMB_CTRL | KMB_ALT), handler.modifiers);
    EXPECT_EQ(1234u, handler.time);
    EXPECT_EQ(27, handler.code);
}

TEST(MouseActionListenerTest, HandlerSeesTheStructureView)
{
    CMouseControlManager mouse("Mouse", nullptr);
    mouse.Initialize();
    CMouseActionListener* action = new CMouseActionListener(true);
    mouse.AddBinding(new CMouseBinding(action, false, 0, MCC_MOVE));
    CRecordingHandler handler(true);
    action->SetExternalHandler(&handler);

    CMouseControlStructure structure;
    structure.type = MCC_MOVE;
    // Three different values, one of them negative, so that a swapped or dropped component shows.
    structure.x = 3.0f;
    structure.y = -4.0f;
    structure.wheel = 120.0f;
    CControlExecutionInfo record = MouseRecord(structure, MMB_RIGHT_HELD);
    record.time = 77;
    EXPECT_TRUE(mouse.Execute(record));

    EXPECT_EQ(1, handler.calls);
    EXPECT_EQ(CES_HELD, handler.state);
    EXPECT_EQ(unsigned(MMB_RIGHT_HELD), handler.modifiers);
    EXPECT_EQ(77u, handler.time);
    EXPECT_EQ(MCC_MOVE, handler.type);
    EXPECT_EQ((std::vector<float>{3.0f, -4.0f, 120.0f}), handler.values);
    // The handler reads the data through an interface, while the record was given the plain
    // structure. Code that uses the record after Execute needs the plain pointer again.
    EXPECT_EQ(&structure, record.data) << "the record gets its structure back";
}

/// A camera in a scene manager of a root without render system, reached
/// through a module that owns an application manager.
class CameraActionTest : public ::testing::Test
{
protected:
    // Runs once for this fixture's tests and once more for those of the derived camera listener
    // fixture, so whatever is made here must be gone after TearDownTestSuite: the Ogre managers
    // are singletons.
    static void SetUpTestSuite()
    {
        // A quiet log, made before the root so that the root uses it.
        logManager = new Ogre::LogManager;
        // The arguments make it the default log, without debugger output and without a file on
        // disk.
        logManager->createLog("InputActions.log", true, false, true);
        root = new Ogre::Root("", "", "");
        // What a render system would bring: cameras make vertex data.
        bufferManager = new Ogre::DefaultHardwareBufferManager;
        // The root creates the material manager, so this has to follow it.
        Ogre::MaterialManager::getSingleton().initialise();
        sceneManager = root->createSceneManager();
    }
    static void TearDownTestSuite()
    {
        // The scene manager goes first, while the buffers its objects use still exist. The log
        // manager goes last, since the root still logs while it shuts down.
        root->destroySceneManager(sceneManager);
        delete bufferManager;
        delete root;
        delete logManager;
    }

    CameraActionTest() : application(&module), camera(sceneManager->createCamera("Main"))
    {
        // Closes the path a listener follows from a record: its owner module, then the
        // application, then the default camera. Without this line the application would know the
        // module but not the other way round.
        module.application = &application;
        application.SetDefaultCamera(camera);
    }
    // The scene manager is shared by the suite and refuses a second camera of the same name, so
    // each test has to remove its "Main".
    ~CameraActionTest() override { sceneManager->destroyCamera(camera); }

    bool Key(CKeyActionListener& listener, std::uint8_t code)
    {
        CControlExecutionInfo record = KeyRecord(code);
        record.ownerModule = &module;
        return listener.Execute(record);
    }

    // The structure is taken by value: the record points to this copy, which lives until Execute
    // returns, and the caller's one stays as it was.
    bool Mouse(CMouseActionListener& listener, CMouseControlStructure structure, std::uint32_t modifiers)
    {
        CControlExecutionInfo record = MouseRecord(structure, modifiers);
        record.ownerModule = &module;
        return listener.Execute(record);
    }

    static Ogre::LogManager* logManager;
    static Ogre::Root* root;
    static Ogre::DefaultHardwareBufferManager* bufferManager;
    static Ogre::SceneManager* sceneManager;
    CFakeGraphicsModule module;
    CGraphicApplicationManager application;
    // Belongs to the scene manager, which also has to destroy it.
    Ogre::Camera* camera;
};

Ogre::LogManager* CameraActionTest::logManager = nullptr;
Ogre::Root* CameraActionTest::root = nullptr;
Ogre::DefaultHardwareBufferManager* CameraActionTest::bufferManager = nullptr;
Ogre::SceneManager* CameraActionTest::sceneManager = nullptr;

using TestSupport::ExpectNear;

TEST_F(CameraActionTest, KeysMoveAndTurnTheCameraOfTheRecordsModule)
{
    CKeyActionListener listener(false);
    // The positions add up, as the camera is not reset between keys: 97 goes 0.2 to the left and
    // 100 comes back, then 119 goes 0.2 forward and 115 comes back.
    const struct
    {
        std::uint8_t code;
        Ogre::Vector3 position;
    } moves[] = {{97, {-0.2f, 0, 0}}, {100, {0, 0, 0}}, {119, {0, 0, -0.2f}}, {115, {0, 0, 0}}};
    for (const auto& move : moves)
    {
        EXPECT_TRUE(Key(listener, move.code)) << int(move.code);
        ExpectNear(move.position, camera->getPosition());
    }

    EXPECT_TRUE(Key(listener, 113));
    const Ogre::Radian left = camera->getOrientation().getYaw();
    // A left turn is a positive yaw. Key 101 then undoes it, within the rounding of the
    // quaternion.
    EXPECT_NEAR(1.0f, Ogre::Degree(left).valueDegrees(), 1e-3f);
    EXPECT_TRUE(Key(listener, 101));
    EXPECT_NEAR(0.0f, Ogre::Degree(camera->getOrientation().getYaw()).valueDegrees(), 1e-3f);

    // The camera stands at the origin again by now, so any movement by the next key would show.
    // The key still counts as handled.
    module.application = nullptr;
    EXPECT_TRUE(Key(listener, 97)) << "an owner without application moves nothing";
    ExpectNear(Ogre::Vector3::ZERO, camera->getPosition());
}

TEST_F(CameraActionTest, MouseMovesWithTheRightButtonAndTurnsOtherwise)
{
    CMouseActionListener listener(false);
    CMouseControlStructure motion;
    motion.type = MCC_MOVE;
    motion.x = 10.0f;
    motion.y = 5.0f;

    // Each unit of motion moves the camera by 0.13: 10 gives 1.3 to the right, and 5 gives 0.65
    // downwards because y is turned round. Unlike the keys, a mouse move is answered with false.
    EXPECT_FALSE(Mouse(listener, motion, MMB_RIGHT_HELD));
    ExpectNear(Ogre::Vector3(1.3f, -0.65f, 0), camera->getPosition());

    // The same motion without the button turns by the same factor, now in degrees, and leaves the
    // position alone.
    EXPECT_FALSE(Mouse(listener, motion, 0));
    ExpectNear(Ogre::Vector3(1.3f, -0.65f, 0), camera->getPosition());
    // Yaw about the world's up axis, then pitch about the turned camera's own.
    const Ogre::Quaternion expected = Ogre::Quaternion(Ogre::Degree(-1.3f), Ogre::Vector3::UNIT_Y) *
                                      Ogre::Quaternion(Ogre::Degree(-0.65f), Ogre::Vector3::UNIT_X);
    // Direction and up vector together fix the orientation. Comparing quaternions could fail on
    // equal turns, since q and -q are the same rotation.
    ExpectNear(expected * Ogre::Vector3::NEGATIVE_UNIT_Z, camera->getDirection());
    ExpectNear(expected * Ogre::Vector3::UNIT_Y, camera->getUp());

    // Not a move, or a move without motion: nothing.
    const Ogre::Quaternion before = camera->getOrientation();
    // Keeps the motion of 10 and 5 and changes the type alone, so only the type can be the reason
    // that nothing turns.
    CMouseControlStructure click = motion;
    click.type = MCC_LEFT_CLICK;
    CMouseControlStructure still;
    still.type = MCC_MOVE;
    EXPECT_FALSE(Mouse(listener, click, 0));
    EXPECT_FALSE(Mouse(listener, still, 0));
    // An exact comparison: the orientation must not have been written at all, not even with a
    // rounded copy of itself.
    EXPECT_EQ(before, camera->getOrientation());
}

// ---- the camera listener ----------------------------------------------------

/// A polled OIS keyboard whose keys the test holds down.
class CHeldKeys : public OIS::Keyboard
{
public:
    // Unbuffered and without an input manager as its creator, so no manager may be asked to
    // destroy it.
    CHeldKeys() : OIS::Keyboard("test", false, 0, nullptr) {}
    bool isKeyDown(OIS::KeyCode key) const override { return held.count(key) != 0; }
    const std::string& getAsString(OIS::KeyCode) override { return name; }
    void copyKeyStates(char keys[256]) const override
    {
        // Fills all 256 entries, so the caller's array has to be that long.
        for (int key = 0; key < 256; ++key)
            keys[key] = isKeyDown(OIS::KeyCode(key)) ? 1 : 0;
    }
    void setBuffered(bool) override {}
    void capture() override {}
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

    std::set<OIS::KeyCode> held;
    std::string name;
};

/// The camera listener on the held keys, keeping the screenshots it writes
/// (or failing them) instead of reading a window.
class CCameraListener : public CControlGraphicListener
{
public:
    explicit CCameraListener(Ogre::Camera* ogreCamera)
        : CControlGraphicListener(nullptr, ogreCamera, "", false, false, false)
    {
        // Set in the body, once the base class and the keys member both exist.
        keyboard = &keys;
    }
    // The base class destructor runs after the keys member is gone, so it must not find the
    // pointer still set.
    ~CCameraListener() override { keyboard = nullptr; }

    /// Runs one frame of seconds with only key held.
    bool Frame(float seconds, OIS::KeyCode key)
    {
        // Replaces the whole set, so the key of the frame before is released unless it is the same
        // one.
        keys.held = {key};
        Ogre::FrameEvent event;
        // Both times get the same value, so the result does not depend on which of them the
        // listener reads.
        event.timeSinceLastEvent = seconds;
        event.timeSinceLastFrame = seconds;
        return frameStarted(event);
    }

    CHeldKeys keys;
    std::vector<std::string> screenshots;
    bool failWrites = false;

protected:
    void WriteScreenshot(const std::string& fileName) override
    {
        // Thrown before anything is noted, so a failed write leaves neither an entry in the list
        // nor a file.
        if (failWrites)
            OGRE_EXCEPT(Ogre::Exception::ERR_CANNOT_WRITE_TO_FILE, "read-only folder", "WriteScreenshot");
        screenshots.push_back(fileName);
        // Leaves a real file of that name, which a later listener has to number past.
        TestSupport::WriteFile(fileName, "png");
    }
};

/// The camera test in a fresh working folder of its own, where screenshots go.
class CameraListenerTest : public CameraActionTest
{
protected:
    // Members are initialised in the order of their declaration, so folder must stay declared
    // before working, which is built from it.
    CameraListenerTest() : folder(MakeFolder()), working(folder) {}
    ~CameraListenerTest() override
    {
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, which matters
        // inside a destructor; a folder left behind does not fail the test.
        std::filesystem::remove_all(folder, ignored);
    }

    static std::string MakeFolder()
    {
        // mkdtemp replaces the XXXXXX in place, so this has to be a writable array and not a
        // pointer to a literal. The returned string is a copy and outlives it.
        char pattern[] = "/tmp/torvane-camera-XXXXXX";
        // Throwing from the constructor fails the test before it can write screenshots into
        // whatever folder is current.
        if (::mkdtemp(pattern) == nullptr)
            throw std::runtime_error("no temporary folder");
        return pattern;
    }

    const std::string folder;
    TestSupport::CWorkingFolder working;
};

TEST_F(CameraListenerTest, AtFrameTimeZeroKeysMoveOneUnitAndTurnATenthOfADegree)
{
    // Letters and arrow keys overlap for forward and back, but A and D move sideways where the
    // left and right arrows turn. KC_B stands for a key without action.
    const struct
    {
        OIS::KeyCode key;
        Ogre::Vector3 position;
        float yawDegrees;
    } cases[] = {
        {OIS::KC_A, {-1, 0, 0}, 0},      {OIS::KC_D, {1, 0, 0}, 0},       {OIS::KC_W, {0, 0, -1}, 0},
        {OIS::KC_UP, {0, 0, -1}, 0},     {OIS::KC_S, {0, 0, 1}, 0},       {OIS::KC_DOWN, {0, 0, 1}, 0},
        {OIS::KC_PGUP, {0, 1, 0}, 0},    {OIS::KC_PGDOWN, {0, -1, 0}, 0}, {OIS::KC_LEFT, {0, 0, 0}, 0.1f},
        {OIS::KC_RIGHT, {0, 0, 0}, -0.1f}, {OIS::KC_B, {0, 0, 0}, 0},
    };
    CCameraListener listener(camera);
    for (const auto& each : cases)
    {
        SCOPED_TRACE(int(each.key));
        // The expected values are absolute, so each case starts from the origin without any turn.
        camera->setPosition(Ogre::Vector3::ZERO);
        camera->setOrientation(Ogre::Quaternion::IDENTITY);
        EXPECT_TRUE(listener.Frame(0.0f, each.key));
        ExpectNear(each.position, camera->getPosition());
        EXPECT_NEAR(each.yawDegrees, Ogre::Degree(camera->getOrientation().getYaw()).valueDegrees(), 1e-4f);
    }

    // Otherwise the speeds: 100 units and 36 degrees a second.
    camera->setPosition(Ogre::Vector3::ZERO);
    camera->setOrientation(Ogre::Quaternion::IDENTITY);
    listener.Frame(0.5f, OIS::KC_A);
    // Half a second at 100 units a second gives 50, to the left.
    ExpectNear(Ogre::Vector3(-50, 0, 0), camera->getPosition());
    listener.Frame(0.5f, OIS::KC_LEFT);
    // Half a second at 36 degrees a second gives 18. The move before did not turn the camera, so
    // the yaw still started from 0.
    EXPECT_NEAR(18.0f, Ogre::Degree(camera->getOrientation().getYaw()).valueDegrees(), 1e-3f);
}

TEST_F(CameraListenerTest, AHeldScreenshotKeyWritesOneFileEveryHalfSecond)
{
    CCameraListener listener(camera);
    // Frames of a quarter second: the key writes at 0, 0.5 and 1 s.
    for (int frame = 0; frame < 6; ++frame)
        EXPECT_TRUE(listener.Frame(0.25f, OIS::KC_SYSRQ)) << frame;
    // Frames 0, 2 and 4 write, while 1, 3 and 5 fall into the wait. Quarters are exact in a float,
    // so the half second is met without rounding.
    EXPECT_EQ(listener.screenshots,
              (std::vector<std::string>{"screenshot_1.png", "screenshot_2.png", "screenshot_3.png"}));
    EXPECT_EQ(listener.GetScreenshotCount(), 3);
}

TEST_F(CameraListenerTest, ScreenshotsAreNumberedPastTheFilesAlreadyThere)
{
    // An earlier run's files, with gaps, and names that are no screenshot's.
    for (const char* name : {"screenshot_1.png", "screenshot_7.png", "screenshot_x.png", "screenshot_12.jpg",
                             "screenshot_99999999999.png", "screenshot_.png"})
        TestSupport::WriteFile(name, "earlier run");
    // Only 1 and 7 count: the others have a letter, another extension, no digits, or a number too
    // large for 32 bits. The next number is therefore 8, and the gap from 2 to 6 stays open.
    CCameraListener listener(camera);
    listener.Frame(0.0f, OIS::KC_SYSRQ);
    // The half second lets the wait of the first screenshot run out; a shorter frame would write
    // nothing.
    listener.Frame(0.5f, OIS::KC_SYSRQ);
    EXPECT_EQ(listener.screenshots, (std::vector<std::string>{"screenshot_8.png", "screenshot_9.png"}));
    // The earlier file keeps its content, so nothing was written over it.
    EXPECT_EQ(TestSupport::ReadFile("screenshot_7.png"), "earlier run");

    // A second listener of the same run goes on past the first one's files.
    CCameraListener next(camera);
    // A new listener has no wait left from the first one, so a frame of zero seconds already
    // writes.
    next.Frame(0.0f, OIS::KC_SYSRQ);
    EXPECT_EQ(next.screenshots, std::vector<std::string>{"screenshot_10.png"});
}

TEST_F(CameraListenerTest, AScreenshotThatCannotBeWrittenIsALogLine)
{
    TestSupport::CMemoryLog log;
    application.SetLog(&log);
    CCameraListener listener(camera);
    // The listener has no window or module here; this is how it reaches the log that was set on
    // the application.
    listener.SetApplication(&application);
    listener.failWrites = true;
    // Starts as false, so it can only become true if the frame returned normally and said to go
    // on.
    bool going = false;
    EXPECT_NO_THROW(going = listener.Frame(0.0f, OIS::KC_SYSRQ));
    EXPECT_TRUE(going) << "the frame goes on";
    EXPECT_EQ(log.Count("screenshot_1.png could not be written"), 1) << log.Text();
    // The text of the exception has to reach the log as well as the file name, so that the line
    // tells why the write failed.
    EXPECT_EQ(log.Count("read-only folder"), 1) << log.Text();
    // The log is a local variable and the application a member of the fixture, which lives longer;
    // without this it would keep a pointer to a destroyed log.
    application.SetLog(nullptr);
}

}
