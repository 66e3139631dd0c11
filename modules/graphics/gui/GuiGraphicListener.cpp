#include "GuiGraphicListener.h"

#include "GUIManager.h"

#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>

#include <OGRE/OgreRenderWindow.h>

#include <array>

// Xlib's macros clash with other headers, so it comes last.
#include <X11/Xlib.h>

namespace Prismane
{

namespace
{

/// The keys whose key code, not their text, reaches CEGUI: editing keys
/// that translate to no printable character.
bool InjectsKeyCode(OIS::KeyCode key)
{
    return key == OIS::KC_BACK || key == OIS::KC_RETURN || key == OIS::KC_DELETE;
}

/// The value CEGUI gets for a key event.
unsigned int GuiKeyValue(const OIS::KeyEvent& event)
{
    return InjectsKeyCode(event.key) ? unsigned(event.key) : event.text;
}

/// The GUI context input goes to; null while CEGUI is not started.
CEGUI::GUIContext* Context()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    return system ? &system->getDefaultGUIContext() : nullptr;
}

/// Whether the polled left, right and middle buttons were down at the last
/// look. Shared by every listener: one listener polls, on the graphics
/// thread.
std::array<bool, 3> polledButtonsDown = {false, false, false};

}

CGuiGraphicListener::CGuiGraphicListener(Ogre::RenderWindow* window, Ogre::Camera* camera, CGUIManager* guiManager,
                                         const std::string& overlayName, bool keyboardBuffered, bool mouseBuffered)
    : CCustomControlGraphicListener(window, camera, overlayName, keyboardBuffered, mouseBuffered),
      guiManager(guiManager)
{
}

bool CGuiGraphicListener::InitializeInput(Core::IModule* owner)
{
    const bool result = CCustomControlGraphicListener::InitializeInput(owner);
    if (mouse)
        mouse->setEventCallback(this);
    if (keyboard)
        keyboard->setEventCallback(this);
    SetMouseBuffered(true);
    SetKeyboardBuffered(true);
    if (keyboard)
        keyboard->setTextTranslation(OIS::Keyboard::Ascii);
    return result;
}

CEGUI::MouseButton CGuiGraphicListener::ConvertMouseButton(int button)
{
    switch (button)
    {
    case OIS::MB_Right:
        return CEGUI::RightButton;
    case OIS::MB_Middle:
        return CEGUI::MiddleButton;
    case OIS::MB_Button3:
        return CEGUI::X1Button;
    case OIS::MB_Button4:
        return CEGUI::X2Button;
    default:
        return CEGUI::LeftButton;
    }
}

bool CGuiGraphicListener::keyPressed(const OIS::KeyEvent& event)
{
    if (CEGUI::GUIContext* context = Context())
    {
        const unsigned int value = GuiKeyValue(event);
        context->injectKeyDown(CEGUI::Key::Scan(value));
        context->injectChar(CEGUI::String::value_type(value));
    }
    return CCustomControlGraphicListener::keyPressed(event);
}

bool CGuiGraphicListener::keyReleased(const OIS::KeyEvent& event)
{
    if (CEGUI::GUIContext* context = Context())
        context->injectKeyUp(CEGUI::Key::Scan(GuiKeyValue(event)));
    return CCustomControlGraphicListener::keyReleased(event);
}

bool CGuiGraphicListener::PointerInWindow(float& x, float& y) const
{
    Display* display = nullptr;
    if (window == nullptr || windowHandle == 0)
        return false;
    window->getCustomAttribute("XDISPLAY", &display);
    if (display == nullptr)
        return false;
    ::Window rootWindow = 0, childWindow = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int buttonMask = 0;
    if (!XQueryPointer(display, ::Window(windowHandle), &rootWindow, &childWindow, &rootX, &rootY, &windowX,
                       &windowY, &buttonMask))
        return false;
    x = float(windowX);
    y = float(windowY);
    return true;
}

void CGuiGraphicListener::InjectMotion(const OIS::MouseState& state)
{
    CEGUI::GUIContext* context = Context();
    if (context == nullptr)
        return;
    if (mouseExclusive)
    {
        // A wheel turn counts only together with motion in the same event.
        if (state.X.rel == 0 && state.Y.rel == 0)
            return;
        context->injectMouseMove(float(state.X.rel), float(state.Y.rel));
        if (state.Z.rel != 0)
            context->injectMouseWheelChange(float(state.Z.rel));
        return;
    }
    // The desktop owns the shared pointer: CEGUI's cursor sits where it is.
    float x = 0.0f, y = 0.0f;
    if (PointerInWindow(x, y))
        context->injectMousePosition(x, y);
}

bool CGuiGraphicListener::mouseMoved(const OIS::MouseEvent& event)
{
    InjectMotion(event.state);
    return CCustomControlGraphicListener::mouseMoved(event);
}

bool CGuiGraphicListener::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (CEGUI::GUIContext* context = Context())
        context->injectMouseButtonDown(ConvertMouseButton(button));
    return CCustomControlGraphicListener::mousePressed(event, button);
}

bool CGuiGraphicListener::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (CEGUI::GUIContext* context = Context())
        context->injectMouseButtonUp(ConvertMouseButton(button));
    return CCustomControlGraphicListener::mouseReleased(event, button);
}

bool CGuiGraphicListener::ProcessUnbufferedMouseInput(const Ogre::FrameEvent& event)
{
    CEGUI::GUIContext* context = Context();
    if (mouse != nullptr && context != nullptr)
    {
        const OIS::MouseState& state = mouse->getMouseState();
        // A held button is one press for CEGUI, however many frames it lasts.
        for (int button = OIS::MB_Left; button <= OIS::MB_Middle; ++button)
        {
            const bool down = state.buttonDown(OIS::MouseButtonID(button));
            if (down == polledButtonsDown[button])
                continue;
            if (down)
                context->injectMouseButtonDown(ConvertMouseButton(button));
            else
                context->injectMouseButtonUp(ConvertMouseButton(button));
            polledButtonsDown[button] = down;
        }
        InjectMotion(state);
    }
    return CCustomControlGraphicListener::ProcessUnbufferedMouseInput(event);
}

void CGuiGraphicListener::windowResized(Ogre::RenderWindow* resized)
{
    if (resized == nullptr)
        return;
    unsigned int width = 0, height = 0, colourDepth = 0;
    int left = 0, top = 0;
    resized->getMetrics(width, height, colourDepth, left, top);
    if (mouse)
    {
        const OIS::MouseState& state = mouse->getMouseState();
        state.width = int(width);
        state.height = int(height);
    }
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    if (system == nullptr)
        return;
    const CEGUI::Sizef size{float(width), float(height)};
    if (guiManager && guiManager->GetRenderer())
        guiManager->GetRenderer()->setDisplaySize(size);
    // The renderer's size alone leaves the contexts' areas as they were.
    system->notifyDisplaySizeChanged(size);
    system->getDefaultGUIContext().markAsDirty();
    system->renderAllGUIContexts();
}

void CGuiGraphicListener::eventOccurred(const Ogre::String& eventName, const Ogre::NameValuePairList*)
{
    if (eventName != "DeviceRestored")
        return;
    CEGUI::GUIContext* context = Context();
    if (context == nullptr)
        return;
    if (CEGUI::Window* sheet = context->getRootWindow())
        sheet->invalidate(true);
    // The sheets of the GUI API join here once the module publishes one.
    // Setting the cursor image again uploads its texture again.
    CEGUI::MouseCursor& cursor = context->getMouseCursor();
    const CEGUI::Image* image = cursor.getDefaultImage();
    cursor.setDefaultImage(static_cast<const CEGUI::Image*>(nullptr));
    cursor.setDefaultImage(image);
}

}
