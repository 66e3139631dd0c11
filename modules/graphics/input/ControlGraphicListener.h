#ifndef PRISMANE_CONTROLGRAPHICLISTENER_H
#define PRISMANE_CONTROLGRAPHICLISTENER_H

// The camera-control listener: owns the OIS input system of the render
// window, flies the main camera with the keyboard and the mouse and writes
// screenshots. The input listeners that run bindings derive from it.
//
// Threads: everything runs on the graphics thread, inside the frame.

#include "graphics/application/GraphicListener.h"

#include <OGRE/OgreMath.h>
#include <OGRE/OgreVector.h>
#include <OIS.h>

#include <cstdint>
#include <string>

namespace Core
{
class IModule;
}

namespace Prismane
{

class CControlGraphicListener : public CGraphicListener, public OIS::KeyListener, public OIS::MouseListener
{
public:
    CControlGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera, const std::string& overlayName,
                            bool theKeyboardBuffered, bool theMouseBuffered, bool theJoystickBuffered);
    /// Runs ShutdownInput.
    ~CControlGraphicListener() override;

    /// Polls the devices when neither is buffered, then moves the camera
    /// with the unbuffered devices. False when the window is closed or an
    /// unbuffered step asks to stop.
    bool frameStarted(const Ogre::FrameEvent& event) override;
    /// False (the render loop stops) once the shared stop flag is set.
    bool frameEnded(const Ogre::FrameEvent& event) override;
    /// The mouse's area follows the window's size.
    void windowResized(Ogre::RenderWindow* window) override;
    /// Destroys the OIS devices of this listener's window.
    void windowClosed(Ogre::RenderWindow* window) override;

    bool keyPressed(const OIS::KeyEvent& event) override { return true; }
    bool keyReleased(const OIS::KeyEvent& event) override { return true; }
    bool mouseMoved(const OIS::MouseEvent& event) override { return true; }
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override { return true; }
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override { return true; }

    /// Opens the OIS input system on the render window, then the keyboard,
    /// the mouse and (when there is one) the joystick, and listens to the
    /// window's events. Does nothing while disabled. True.
    virtual bool InitializeInput(Core::IModule* owner);
    /// Stops listening to the window and destroys the OIS objects.
    virtual void ShutdownInput();

    /// Non-exclusive devices are not grabbed; before InitializeInput.
    void SetKeyboardExclusive(bool value) { keyboardExclusive = value; }
    void SetMouseExclusive(bool value) { mouseExclusive = value; }
    bool GetKeyboardExclusive() const { return keyboardExclusive; }
    bool GetMouseExclusive() const { return mouseExclusive; }
    /// A disabled listener opens no devices and does nothing per frame.
    void SetEnabled(bool value) { enabled = value; }
    bool GetEnabled() const { return enabled; }

    /// Stores the flag and switches the device's buffered mode (the OIS
    /// device, when it is open).
    void SetKeyboardBuffered(bool value);
    void SetMouseBuffered(bool value);
    void SetJoystickBuffered(bool value);
    bool GetKeyboardBuffered() const { return keyboardBuffered; }
    bool GetMouseBuffered() const { return mouseBuffered; }
    bool GetJoystickBuffered() const { return joystickBuffered; }

    OIS::InputManager* GetInputManager() const { return inputManager; }
    OIS::Keyboard* GetKeyboard() const { return keyboard; }
    OIS::Mouse* GetMouse() const { return mouse; }
    /// Null when no joystick could be opened.
    OIS::JoyStick* GetJoystick() const { return joystick; }
    /// The number of the last screenshot this listener wrote.
    std::int32_t GetScreenshotCount() const { return screenshotCount; }

protected:
    /// Moves the camera with the polled keyboard; false stops the frame.
    virtual bool ProcessUnbufferedKeyInput(const Ogre::FrameEvent& event);
    /// Turns (or, right button held, moves) the camera with the polled mouse.
    virtual bool ProcessUnbufferedMouseInput(const Ogre::FrameEvent& event);
    /// Applies this frame's yaw, pitch and translation to the camera.
    virtual void MoveCamera();
    /// Writes the next numbered screenshot; a failed write is logged.
    void TakeScreenshot();
    /// Writes the render window to the file; a hook so that tests see the
    /// numbering without a window.
    virtual void WriteScreenshot(const std::string& fileName);
    /// The OIS parameters of the render window's devices.
    OIS::ParamList InputParameters() const;
    /// The tick count in milliseconds; a hook so that tests step time.
    virtual std::uint32_t Now() const;
    /// The key modifier bits of the OIS keyboard (0 without one).
    std::uint32_t KeyModifiers() const;
    /// The mouse modifier bits of a mouse state and the OIS keyboard.
    std::uint32_t MouseModifiers(const OIS::MouseState& state) const;

    /// Destroys the OIS devices and the input system.
    void DestroyDevices();

    float moveSpeed;
    float rotateSpeed;
    bool enabled;
    std::uintptr_t windowHandle;
    OIS::InputManager* inputManager;
    OIS::Mouse* mouse;
    OIS::Keyboard* keyboard;
    OIS::JoyStick* joystick;
    float timeUntilNextScreenshot;
    bool keyboardBuffered;
    bool mouseBuffered;
    bool anyBuffered;
    bool joystickBuffered;
    std::int32_t screenshotCount;
    Ogre::Vector3 translation;
    float moveScale;
    float rotateScale;
    Ogre::Radian yaw;
    Ogre::Radian pitch;
    bool keyboardExclusive;
    bool mouseExclusive;
};

}

#endif
