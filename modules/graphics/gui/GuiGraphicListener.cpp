#include "graphics/gui/GuiGraphicListener.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"
#include "graphics/input/WindowPointer.h"

#include <Core/ChildModule.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>

#include <CEGUI/GUIContext.h>
#include <CEGUI/MouseCursor.h>
#include <CEGUI/RendererModules/Ogre/Renderer.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>

#include <OGRE/OgreRenderWindow.h>

#include <array>

namespace Prismane
{

namespace
{

/// Whether a key's translated text is a character to type: the control
/// codes (the editing keys' Backspace, Return, Delete and the arrows' 0)
/// reach CEGUI only as keys, or an edit box would type them.
bool IsPrintable(unsigned int text)
{
    return text >= 0x20 && !(text >= 0x7f && text < 0xa0);
}

/// The version the graphics module publishes its GUI API object under.
const float guiInterfaceVersion = 1.00001f;

/// The GUI API object the graphics module that runs this GUI publishes;
/// null before it does, and for an application without a module.
TorvaneApi::IGUIInterface* PublishedGUI(const CGUIManager* manager)
{
    const CGraphicApplicationManager* application = manager ? manager->GetApplicationManager() : nullptr;
    auto* module = application ? dynamic_cast<Core::CChildModule*>(application->GetParent()) : nullptr;
    return module ? Core::FindPublished<TorvaneApi::IGUIInterface>(module->GetInterfaceCollection(),
                                                                   guiInterfaceVersion)
                  : nullptr;
}

/// Redraws, children too, the windows of the sheets the GUI API object
/// keeps: they need not hang below the root window.
void InvalidateSheets(TorvaneApi::IGUIInterface& gui)
{
    TorvaneApi::IGUIInterface::CSheetCollection* sheets = gui.GetSheets();
    if (sheets == nullptr)
        return;
    for (TorvaneApi::IGUISheet* sheet = sheets->GetFirstInstance(); sheet; sheet = sheets->GetNextInstance())
        if (CEGUI::Window* window = TorvaneApi::CeguiWindowOf(sheet))
            window->invalidate(true);
}

/// The wheel travel OIS reports per notch; CEGUI counts notches.
const float wheelNotch = 120.0f;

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

CGuiGraphicListener::CGuiGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera,
                                         CGUIManager* theGuiManager, const std::string& overlayName,
                                         bool theKeyboardBuffered, bool theMouseBuffered)
    : CCustomControlGraphicListener(renderWindow, ogreCamera, overlayName, theKeyboardBuffered, theMouseBuffered),
      guiManager(theGuiManager)
{
}

bool CGuiGraphicListener::InitializeInput(Core::IModule* owner)
{
    const bool result = CCustomControlGraphicListener::InitializeInput(owner);
    // Wherever OIS has put the pointer on opening the mouse, CEGUI's cursor
    // starts there and OIS counts from there.
    PlaceCursorAtPointer();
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
        // CEGUI's scan codes are OIS's key codes.
        context->injectKeyDown(CEGUI::Key::Scan(event.key));
        if (IsPrintable(event.text))
            context->injectChar(CEGUI::String::value_type(event.text));
    }
    return CCustomControlGraphicListener::keyPressed(event);
}

bool CGuiGraphicListener::keyReleased(const OIS::KeyEvent& event)
{
    if (CEGUI::GUIContext* context = Context())
        context->injectKeyUp(CEGUI::Key::Scan(event.key));
    return CCustomControlGraphicListener::keyReleased(event);
}

void CGuiGraphicListener::PlaceCursorAtPointer()
{
    int x = 0, y = 0;
    if (mouse == nullptr || !PointerInWindow(window, x, y))
        return;
    // OIS counts its absolute position from nought, wherever the pointer
    // is; from here on it counts from the pointer's real place. The state
    // is OIS's own, not a constant: only its accessor is const.
    OIS::MouseState& state = const_cast<OIS::MouseState&>(mouse->getMouseState());
    state.X.abs = x;
    state.Y.abs = y;
    if (CEGUI::GUIContext* context = Context())
        context->injectMousePosition(float(x), float(y));
}

void CGuiGraphicListener::InjectMotion(const OIS::MouseState& state) const
{
    CEGUI::GUIContext* context = Context();
    if (context == nullptr)
        return;
    if (!mouseExclusive)
        // The desktop shares the pointer: OIS follows it in window
        // coordinates, so CEGUI's cursor sits where it is.
        context->injectMousePosition(float(state.X.abs), float(state.Y.abs));
    else if (state.X.rel != 0 || state.Y.rel != 0)
        context->injectMouseMove(float(state.X.rel), float(state.Y.rel));
    if (state.Z.rel != 0)
        context->injectMouseWheelChange(float(state.Z.rel) / wheelNotch);
}

bool CGuiGraphicListener::mouseMoved(const OIS::MouseEvent& event)
{
    InjectMotion(event.state);
    return CCustomControlGraphicListener::mouseMoved(event);
}

void CGuiGraphicListener::PlaceCursorAtButton(const OIS::MouseState& state) const
{
    // OIS reports a capture's motion once, after its buttons: a press made
    // after a quick move would otherwise land where the cursor stood the
    // frame before. The shared pointer's place at the button is known; an
    // exclusive mouse only has the capture's summed motion, which the
    // motion report then applies once.
    CEGUI::GUIContext* context = Context();
    if (context != nullptr && !mouseExclusive)
        context->injectMousePosition(float(state.X.abs), float(state.Y.abs));
}

bool CGuiGraphicListener::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    PlaceCursorAtButton(event.state);
    if (CEGUI::GUIContext* context = Context())
        context->injectMouseButtonDown(ConvertMouseButton(button));
    return CCustomControlGraphicListener::mousePressed(event, button);
}

bool CGuiGraphicListener::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    PlaceCursorAtButton(event.state);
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
    if (TorvaneApi::IGUIInterface* gui = PublishedGUI(guiManager))
        InvalidateSheets(*gui);
    // Setting the cursor image again uploads its texture again.
    CEGUI::MouseCursor& cursor = context->getMouseCursor();
    const CEGUI::Image* image = cursor.getDefaultImage();
    cursor.setDefaultImage(static_cast<const CEGUI::Image*>(nullptr));
    cursor.setDefaultImage(image);
}

}
