#ifndef PRISMANE_GUIGRAPHICLISTENER_H
#define PRISMANE_GUIGRAPHICLISTENER_H

// The engine's main input listener while the GUI is on: every keyboard and
// mouse event goes to CEGUI first (so the GUI's own events fire before the
// engine reacts) and then to the bindings of the "Keyboard" and "Mouse"
// control managers. It also keeps CEGUI's display size in step with the
// render window and repairs the GUI after the render device was restored.
//
// Threads: everything runs on the graphics thread under the render critical
// section: the injections inside the frame, the window events (resizing
// draws the GUI) from the message pump, which holds it too.

#include "graphics/input/CustomControlGraphicListener.h"

#include <CEGUI/InputEvent.h>

#include <string>

namespace OIS
{
struct MouseState;
}

namespace Prismane
{

class CGUIManager;

class CGuiGraphicListener : public CCustomControlGraphicListener
{
public:
    /// The GUI manager is not owned; it gives the renderer whose display
    /// size follows the window.
    CGuiGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera, CGUIManager* theGuiManager,
                        const std::string& overlayName, bool theKeyboardBuffered, bool theMouseBuffered);

    /// Opens the devices and the default control managers as the base does,
    /// then makes both devices buffered into this listener, with ASCII text
    /// for the keys. CEGUI's cursor starts where the X pointer is. The
    /// base's result.
    bool InitializeInput(Core::IModule* owner) override;

    /// CEGUI's display size, and the mouse's area, follow the window; the
    /// GUI is drawn again at once.
    void windowResized(Ogre::RenderWindow* window) override;
    /// After "DeviceRestored", redraws the GUI sheet and the sheets of the
    /// module's GUI API object, and sets the default cursor again; any other
    /// render-system event changes nothing.
    void eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList* parameters) override;

    /// CEGUI's key-down (its scan code is the OIS key code) and, for
    /// printable text only, its character; then the key's binding.
    bool keyPressed(const OIS::KeyEvent& event) override;
    /// CEGUI's key-up, then the key's binding.
    bool keyReleased(const OIS::KeyEvent& event) override;
    /// CEGUI's cursor motion and wheel, then the mouse's move binding.
    bool mouseMoved(const OIS::MouseEvent& event) override;
    /// CEGUI's button-down, then the button's click binding.
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    /// CEGUI's button-up, then the button's release binding.
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;

    /// The CEGUI button of an OIS button number: left, right, middle, X1 and
    /// X2 for 0 to 4, left for any other.
    static CEGUI::MouseButton ConvertMouseButton(int button);

    /// The GUI manager this listener feeds.
    CGUIManager* GetGUIManager() const { return guiManager; }

protected:
    /// CEGUI's button changes of the polled left, right and middle buttons
    /// and the motion, then the base's polled mouse bindings.
    bool ProcessUnbufferedMouseInput(const Ogre::FrameEvent& event) override;

private:
    /// Puts OIS's absolute position and CEGUI's cursor where the X pointer
    /// is in the window; nothing without a mouse or an answer from X.
    void PlaceCursorAtPointer();
    /// Hands CEGUI the cursor motion of a mouse state: relative motion while
    /// the mouse is exclusive, else OIS's absolute position in the window;
    /// and the wheel in notches whenever it turned.
    void InjectMotion(const OIS::MouseState& state) const;
    /// Puts CEGUI's cursor where a shared pointer stood at a button event,
    /// so the press or release is resolved there; nothing while exclusive.
    void PlaceCursorAtButton(const OIS::MouseState& state) const;

    CGUIManager* guiManager;
};

}

#endif
