/*
 * Reads the input devices through OIS once per frame and flies the camera from the keyboard or
 * mouse when they are polled. InitializeInput opens the devices; while their pointers are null,
 * the code that reads them skips them. In each frame frameStarted captures the devices, resets the
 * shared movement fields, lets the key and mouse handlers fill them and has MoveCamera apply the
 * sum. Closing the window or destroying the listener closes the devices, and frameEnded ends
 * rendering once the stop flag is set.
 */
#include "graphics/input/ControlGraphicListener.h"

#include "graphics/application/GraphicApplication.h"
#include "graphics/input/ScreenshotFiles.h"

#include <Core/os/Clock.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/Bites/OgreWindowEventUtilities.h>

#include <clocale>
#include <exception>
#include <string>

namespace Prismane
{

// The main camera is carried by no scene node: it is flown through its own
// movements, which Ogre keeps (deprecated) for such cameras.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace
{

/// Mouse motion to camera units or degrees.
const float kMouseFactor = 0.13f;
/// Seconds between two screenshots of a held key.
const float kScreenshotPause = 0.5f;

}

// No device is opened here: the buffered flags are kept for InitializeInput, which creates each
// device in that mode.
CControlGraphicListener::CControlGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera,
                                                 const std::string& overlayName, bool theKeyboardBuffered,
                                                 bool theMouseBuffered, bool theJoystickBuffered)
    : CGraphicListener(renderWindow, ogreCamera, overlayName),
      moveSpeed(100.0f),
      rotateSpeed(36.0f),
      enabled(true),
      windowHandle(0),
      inputManager(nullptr),
      mouse(nullptr),
      keyboard(nullptr),
      joystick(nullptr),
      timeUntilNextScreenshot(0.0f),
      keyboardBuffered(theKeyboardBuffered),
      mouseBuffered(theMouseBuffered),
      anyBuffered(theKeyboardBuffered || theMouseBuffered),
      joystickBuffered(theJoystickBuffered),
      screenshotCount(0),
      translation(Ogre::Vector3::ZERO),
      moveScale(0.0f),
      rotateScale(0.0f),
      yaw(0.0f),
      pitch(0.0f),
      keyboardExclusive(true),
      mouseExclusive(true)
{
}

CControlGraphicListener::~CControlGraphicListener()
{
    ShutdownInput();
}

bool CControlGraphicListener::InitializeInput(Core::IModule*)
{
    // Having nothing to open counts as success and leaves the device pointers null.
    if (!enabled || window == nullptr)
        return true;
    unsigned long handle = 0;
    // Ogre writes the X window id through an untyped pointer, so the local must be as wide as that
    // id.
    window->getCustomAttribute("WINDOW", &handle);
    windowHandle = handle;

    OIS::ParamList parameters = InputParameters();
    // OIS's keyboard sets the character type from the environment's locale.
    // The engine runs in the C locale, which CEGUI checks on every file it
    // parses; the keys' text comes from X, which needs no locale.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    inputManager = OIS::InputManager::createInputSystem(parameters);
    keyboard = static_cast<OIS::Keyboard*>(inputManager->createInputObject(OIS::OISKeyboard, keyboardBuffered));
    // Restored from a string copy, because a later setlocale call may overwrite the text the first
    // one returned.
    std::setlocale(LC_ALL, locale.c_str());
    mouse = static_cast<OIS::Mouse*>(inputManager->createInputObject(OIS::OISMouse, mouseBuffered));
    // A joystick is optional: if OIS fails to open it, the keyboard and mouse carry on without it.
    try
    {
        if (inputManager->getNumberOfDevices(OIS::OISJoyStick) > 0)
            joystick =
                static_cast<OIS::JoyStick*>(inputManager->createInputObject(OIS::OISJoyStick, joystickBuffered));
    }
    catch (const OIS::Exception&)
    {
        joystick = nullptr;
    }
    // Called by hand to give the mouse its initial area; it must follow the mouse's creation,
    // since it does nothing without one.
    windowResized(window);
    OgreBites::WindowEventUtilities::addWindowEventListener(window, this);
    return true;
}

OIS::ParamList CControlGraphicListener::InputParameters() const
{
    // Exclusive devices belong to this window alone: the keyboard and the
    // pointer are grabbed. Non-exclusive ones are shared with the desktop.
    // The system cursor is hidden over the window either way: an exclusive
    // mouse is never seen, and a shared one is drawn by the engine itself.
    OIS::ParamList parameters;
    parameters.insert(std::make_pair(std::string("WINDOW"), std::to_string(windowHandle)));
    parameters.insert(std::make_pair(std::string("x11_mouse_grab"), std::string(mouseExclusive ? "true" : "false")));
    parameters.insert(std::make_pair(std::string("x11_mouse_hide"), std::string("true")));
    parameters.insert(
        std::make_pair(std::string("x11_keyboard_grab"), std::string(keyboardExclusive ? "true" : "false")));
    return parameters;
}

void CControlGraphicListener::ShutdownInput()
{
    // Unregistered so that the window utilities keep no pointer to a listener that is being
    // destroyed.
    if (window != nullptr)
        OgreBites::WindowEventUtilities::removeWindowEventListener(window, this);
    DestroyDevices();
}

void CControlGraphicListener::DestroyDevices()
{
    // A null manager means the devices are already gone, as when the window was closed before the
    // destructor runs.
    if (inputManager == nullptr)
        return;
    if (mouse)
        inputManager->destroyInputObject(mouse);
    if (keyboard)
        inputManager->destroyInputObject(keyboard);
    if (joystick)
        inputManager->destroyInputObject(joystick);
    // The input system goes after the objects it created, and the pointers are then cleared so
    // later frames skip the reads.
    OIS::InputManager::destroyInputSystem(inputManager);
    mouse = nullptr;
    keyboard = nullptr;
    joystick = nullptr;
    inputManager = nullptr;
}

bool CControlGraphicListener::frameStarted(const Ogre::FrameEvent& event)
{
    // Returning false makes Ogre leave its render loop. This comes before the enabled test, so a
    // closed window ends the loop for a disabled listener too.
    if (window != nullptr && window->isClosed())
        return false;
    if (!enabled)
        return true;
    // Every device is read each frame: a buffered one hands its events to
    // the callbacks during the read, a polled one updates its state.
    if (keyboard)
        keyboard->capture();
    if (mouse)
        mouse->capture();
    if (joystick)
        joystick->capture();
    const bool anyPolled = !keyboardBuffered || !mouseBuffered;
    if (anyPolled)
    {
        // Counts down until it falls below zero, then rests. After a screenshot, frames of 0.2 s
        // take it from 0.5 through 0.3 and 0.1 to -0.1, and the third frame may write again.
        if (timeUntilNextScreenshot >= 0.0f)
            timeUntilNextScreenshot -= float(event.timeSinceLastFrame);
        // A frame with no elapsed time would scale all movement to nothing, so it gets a fixed
        // small step. Otherwise speed times time applies: at the initial speeds, 0.02 s gives 2
        // units and 0.72 degrees.
        if (event.timeSinceLastFrame == 0)
        {
            moveScale = 1.0f;
            rotateScale = 0.1f;
        }
        else
        {
            moveScale = moveSpeed * float(event.timeSinceLastFrame);
            rotateScale = rotateSpeed * float(event.timeSinceLastFrame);
        }
        // Without this reset, the last motion would be applied again in every frame after the key
        // was released.
        yaw = 0.0f;
        pitch = 0.0f;
        translation = Ogre::Vector3::ZERO;
    }
    // Keys come before the mouse because they assign translation while a right-button drag adds to
    // it; the other order would lose the drag.
    if (!keyboardBuffered && !ProcessUnbufferedKeyInput(event))
        return false;
    if (!mouseBuffered && !ProcessUnbufferedMouseInput(event))
        return false;
    if (anyPolled)
        MoveCamera();
    return true;
}

bool CControlGraphicListener::frameEnded(const Ogre::FrameEvent&)
{
    // The flag is read at the end of the frame, so a stop requested during it lets the frame
    // finish. A disabled listener ignores the flag.
    if (enabled && stopFlag != nullptr && *stopFlag != 0)
    {
        *stopFlag = 1;
        return false;
    }
    return true;
}

bool CControlGraphicListener::ProcessUnbufferedKeyInput(const Ogre::FrameEvent&)
{
    if (keyboard == nullptr)
        return true;
    // Later tests overwrite earlier ones: with A and D both held, the camera moves right. Forward
    // is negative z, the way an Ogre camera looks.
    if (keyboard->isKeyDown(OIS::KC_A))
        translation.x = -moveScale;
    if (keyboard->isKeyDown(OIS::KC_D))
        translation.x = moveScale;
    if (keyboard->isKeyDown(OIS::KC_UP) || keyboard->isKeyDown(OIS::KC_W))
        translation.z = -moveScale;
    if (keyboard->isKeyDown(OIS::KC_DOWN) || keyboard->isKeyDown(OIS::KC_S))
        translation.z = moveScale;
    if (keyboard->isKeyDown(OIS::KC_PGUP))
        translation.y = moveScale;
    if (keyboard->isKeyDown(OIS::KC_PGDOWN))
        translation.y = -moveScale;
    if (camera != nullptr)
    {
        // Turned directly rather than through the yaw field, which the mouse handler assigns and
        // would overwrite. Left and right held together cancel out.
        if (keyboard->isKeyDown(OIS::KC_RIGHT))
            camera->yaw(Ogre::Degree(-rotateScale));
        if (keyboard->isKeyDown(OIS::KC_LEFT))
            camera->yaw(Ogre::Degree(rotateScale));
    }
    if (keyboard->isKeyDown(OIS::KC_SYSRQ) && timeUntilNextScreenshot <= 0.0f)
    {
        TakeScreenshot();
        // Set even when the write failed, so a held key does not retry on every frame.
        timeUntilNextScreenshot = kScreenshotPause;
    }
    return true;
}

void CControlGraphicListener::TakeScreenshot()
{
    const std::string fileName = NextScreenshotFileName(screenshotCount);
    try
    {
        WriteScreenshot(fileName);
    }
    catch (const std::exception& e)
    {
        // A folder that cannot take the file must not end the frame.
        ReportScreenshotFailure(application ? application->GetLog() : nullptr, fileName, e.what());
    }
}

bool CControlGraphicListener::ProcessUnbufferedMouseInput(const Ogre::FrameEvent&)
{
    if (mouse == nullptr)
        return true;
    const OIS::MouseState& state = mouse->getMouseState();
    // Relative motion already covers the whole frame, so it is not scaled by time. Ten units to
    // the right pan the camera by 1.3 units, or turn it by -1.3 degrees, which is to the right.
    if (state.buttonDown(OIS::MB_Right))
    {
        translation.x += float(state.X.rel) * kMouseFactor;
        translation.y -= float(state.Y.rel) * kMouseFactor;
    }
    else
    {
        yaw = Ogre::Degree(-float(state.X.rel) * kMouseFactor);
        pitch = Ogre::Degree(-float(state.Y.rel) * kMouseFactor);
    }
    return true;
}

void CControlGraphicListener::MoveCamera()
{
    if (camera == nullptr)
        return;
    // The turn comes first because moveRelative works along the camera's own axes, so the move
    // follows the new heading.
    camera->yaw(yaw);
    camera->pitch(pitch);
    camera->moveRelative(translation);
}

void CControlGraphicListener::WriteScreenshot(const std::string& fileName)
{
    // Errors from Ogre pass through to TakeScreenshot, which reports them.
    if (window != nullptr)
        window->writeContentsToFile(fileName);
}

std::uint32_t CControlGraphicListener::Now() const
{
    // Cut to 32 bits, so the count wraps; unsigned subtraction of two readings still gives the
    // right difference across one wrap.
    return std::uint32_t(Core::Os::GetTickCount());
}

void CControlGraphicListener::windowResized(Ogre::RenderWindow* resized)
{
    if (mouse == nullptr || resized == nullptr)
        return;
    // OIS declares width and height mutable, so they can be set through the const state. They
    // bound the absolute pointer position.
    const OIS::MouseState& state = mouse->getMouseState();
    state.width = int(resized->getWidth());
    state.height = int(resized->getHeight());
}

void CControlGraphicListener::windowClosed(Ogre::RenderWindow* closed)
{
    if (closed == window)
        DestroyDevices();
}

void CControlGraphicListener::SetKeyboardBuffered(bool value)
{
    // Stored even with no device open, so that InitializeInput later uses it; an open device
    // switches at once.
    keyboardBuffered = value;
    anyBuffered = keyboardBuffered || mouseBuffered;
    if (keyboard)
        keyboard->setBuffered(value);
}

void CControlGraphicListener::SetMouseBuffered(bool value)
{
    mouseBuffered = value;
    anyBuffered = keyboardBuffered || mouseBuffered;
    if (mouse)
        mouse->setBuffered(value);
}

void CControlGraphicListener::SetJoystickBuffered(bool value)
{
    // The joystick does not count towards anyBuffered, which covers only the keyboard and mouse.
    joystickBuffered = value;
    if (joystick)
        joystick->setBuffered(value);
}

std::uint32_t CControlGraphicListener::KeyModifiers() const
{
    if (keyboard == nullptr)
        return 0;
    // These values must match KEY_MODIFIER_BITS, and MouseModifiers relies on their order.
    std::uint32_t bits = 0;
    if (keyboard->isModifierDown(OIS::Keyboard::Ctrl))
        bits |= 1;
    if (keyboard->isModifierDown(OIS::Keyboard::Shift))
        bits |= 2;
    if (keyboard->isModifierDown(OIS::Keyboard::Alt))
        bits |= 4;
    return bits;
}

std::uint32_t CControlGraphicListener::MouseModifiers(const OIS::MouseState& state) const
{
    std::uint32_t bits = 0;
    if (state.buttonDown(OIS::MB_Left))
        bits |= 1;
    if (state.buttonDown(OIS::MB_Right))
        bits |= 2;
    if (state.buttonDown(OIS::MB_Middle))
        bits |= 4;
    // Shifting by three turns the key bits 1, 2 and 4 into the mouse bits 8, 16 and 32. The right
    // button with Shift gives 2 | 16 = 18.
    return bits | (KeyModifiers() << 3);
}

}
