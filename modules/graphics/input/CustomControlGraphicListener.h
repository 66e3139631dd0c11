#ifndef PRISMANE_CUSTOMCONTROLGRAPHICLISTENER_H
#define PRISMANE_CUSTOMCONTROLGRAPHICLISTENER_H

// The engine's configurable input listener: turns OIS input into executions
// of the bindings of the control managers "Keyboard" and "Mouse", which it
// creates with default bindings. It reads the devices each frame (polled)
// or from OIS callbacks (buffered). Other modules install their handlers on
// those managers' bindings through the input API.

#include "graphics/input/ControlExecutionInfo.h"
#include "graphics/input/ControlGraphicListener.h"

#include <array>
#include <cstdint>
#include <list>

namespace Prismane
{

class CCustomControlGraphicListener : public CControlGraphicListener
{
public:
    /// The number of click histories (one per mouse).
    static const int MAX_MICE = 8;

    /// The joystick is never buffered.
    CCustomControlGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera,
                                  const std::string& overlayName, bool theKeyboardBuffered, bool theMouseBuffered);

    /// False once the shared stop flag is set.
    bool frameEnded(const Ogre::FrameEvent& event) override;
    /// Opens the devices, records the owner in the control-manager registry
    /// and creates and registers "Keyboard" and "Mouse" with their default
    /// bindings. True.
    bool InitializeInput(Core::IModule* owner) override;

    /// Buffered keyboard: the bound action of the key, pressed (2) or
    /// released (0). True.
    bool keyPressed(const OIS::KeyEvent& event) override;
    bool keyReleased(const OIS::KeyEvent& event) override;
    /// Buffered mouse: a move (code 7) with any motion. True.
    bool mouseMoved(const OIS::MouseEvent& event) override;
    /// Buffered mouse: a single or double click of the button. True.
    bool mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;
    /// Buffered mouse: the button's single-click code, released (0). True.
    bool mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button) override;

    /// The registry ids of this listener's managers (the last made).
    std::int32_t GetKeyboardManagerId() const { return keyboardManagerId; }
    std::int32_t GetMouseManagerId() const { return mouseManagerId; }
    /// The click history of a mouse; the newest click is at the back.
    const std::list<CMouseControlStructure>& GetClickHistory(int mouseIndex) const
    {
        return clickHistories[mouseIndex];
    }

    /// The OIS key codes bound to the default key action, in binding order.
    static const std::array<std::uint8_t, 14> DEFAULT_KEY_CODES;

protected:
    /// Polled keyboard: every bound key that is down, state 1, ascending codes.
    bool ProcessUnbufferedKeyInput(const Ogre::FrameEvent& event) override;
    /// Polled mouse: a press of each held button, then a move with motion.
    bool ProcessUnbufferedMouseInput(const Ogre::FrameEvent& event) override;

    /// Hands a key event to the binding at tableCode in the manager with
    /// that id: the record carries the binding's own code (tableCode when
    /// there is no binding) and goes to the binding's handler when it has
    /// one, else to the manager's Execute. Nothing when the manager does not
    /// exist.
    void DispatchKey(std::int32_t managerId, std::uint8_t tableCode, std::int32_t state, std::uint32_t modifiers);
    /// Hands a mouse structure to the handler of the binding at handlerCode
    /// when it has one, else to the manager's Execute (which binds by the
    /// structure's own type).
    void DispatchMouse(std::int32_t managerId, std::int32_t handlerCode, CMouseControlStructure& structure,
                       std::int32_t state, std::uint32_t modifiers);
    /// The press of a button with single code c and double code d on mouse
    /// mouseIndex, served by the manager with that id: a double click when
    /// the history allows, else a single one; the click is then remembered.
    void PressButton(int mouseIndex, std::int32_t managerId, std::int32_t singleCode, std::int32_t doubleCode,
                     float x, float y, std::uint32_t modifiers);
    /// When the press click (its type the single code) makes a double click
    /// with the history of mouseIndex, turns it into doubleCode, drops the
    /// history's last click and dispatches it; true then.
    bool DispatchIfDoubleClick(int mouseIndex, std::int32_t managerId, CMouseControlStructure& click,
                               std::int32_t doubleCode, std::int32_t state, std::uint32_t modifiers,
                               std::uint32_t now);
    /// True when a press of code singleCode at (x, y) now makes a double
    /// click with the history of mouseIndex.
    bool IsDoubleClick(int mouseIndex, std::int32_t singleCode, float x, float y, std::uint32_t now) const;

    std::int32_t keyboardManagerId;
    std::int32_t mouseManagerId;
    std::int16_t clickWindow;    ///< milliseconds
    std::uint32_t lastClickTime; ///< tick count of the last click of any mouse
    std::int16_t clickDistanceX;
    std::int16_t clickDistanceY;
    std::array<std::list<CMouseControlStructure>, MAX_MICE> clickHistories;
};

}

#endif
