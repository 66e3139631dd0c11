/*
 * Turns OIS keyboard and mouse input into executions of control bindings. InitializeInput has to
 * run first, since it obtains the two manager ids that the later lookups use. Input then arrives
 * through the per-frame ProcessUnbuffered methods or the OIS callbacks, and both routes end in
 * DispatchKey or DispatchMouse, which choose between the binding's own handler and the manager's
 * Execute. Button presses first pass through PressButton, which compares them with the previous
 * click, kept in lastClickTime and clickHistories, to tell single from double clicks.
 */
#include "graphics/input/CustomControlGraphicListener.h"

#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlViews.h"
#include "graphics/input/DefaultControlManager.h"
#include "graphics/input/KeyboardControlManager.h"
#include "graphics/input/MouseControlManager.h"

#include <cmath>
#include <vector>

namespace Prismane
{

// A, Z, W... as OIS key codes: the default key action's camera keys and
// the screenshot key.
const std::array<std::uint8_t, 14> CCustomControlGraphicListener::DEFAULT_KEY_CODES = {
    45, 44, 30, 32, 17, 31, 57, 25, 33, 35, 16, 18, 28, 183};

namespace
{

/// Every mouse code, each bound to the default mouse action.
const std::uint8_t kDefaultMouseCodes[] = {MCC_LEFT_CLICK,         MCC_RIGHT_CLICK,         MCC_LEFT_DOUBLE_CLICK,
                                           MCC_RIGHT_DOUBLE_CLICK, MCC_MIDDLE_CLICK,        MCC_MIDDLE_DOUBLE_CLICK,
                                           MCC_MOVE};

/// The single and double click codes of the three buttons that click.
struct SButtonCodes
{
    OIS::MouseButtonID button;
    std::int32_t singleCode;
    std::int32_t doubleCode;
};

const SButtonCodes kClickButtons[] = {
    {OIS::MB_Left, MCC_LEFT_CLICK, MCC_LEFT_DOUBLE_CLICK},
    {OIS::MB_Right, MCC_RIGHT_CLICK, MCC_RIGHT_DOUBLE_CLICK},
    {OIS::MB_Middle, MCC_MIDDLE_CLICK, MCC_MIDDLE_DOUBLE_CLICK},
};

/// The move structure of a mouse state's relative motion.
CMouseControlStructure MoveOf(const OIS::MouseState& state)
{
    CMouseControlStructure move;
    move.type = MCC_MOVE;
    move.x = float(state.X.rel);
    move.y = float(state.Y.rel);
    move.wheel = float(state.Z.rel);
    return move;
}

// Gives a pointer into the static table, or null for a button without click codes, such as a side
// button; callers then ignore that button.
const SButtonCodes* CodesOf(OIS::MouseButtonID button)
{
    for (const SButtonCodes& codes : kClickButtons)
        if (codes.button == button)
            return &codes;
    return nullptr;
}

}

// Both ids hold REFUSED until InitializeInput replaces them. The click histories start empty, so
// the first press cannot be a double click even though lastClickTime starts at 0.
CCustomControlGraphicListener::CCustomControlGraphicListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera,
                                                             const std::string& overlayName, bool theKeyboardBuffered,
                                                             bool theMouseBuffered)
    : CControlGraphicListener(renderWindow, ogreCamera, overlayName, theKeyboardBuffered, theMouseBuffered, false),
      keyboardManagerId(CControlManager::REFUSED),
      mouseManagerId(CControlManager::REFUSED),
      clickWindow(200),
      lastClickTime(0),
      clickDistanceX(10),
      clickDistanceY(10)
{
}

bool CCustomControlGraphicListener::frameEnded(const Ogre::FrameEvent&)
{
    // Ogre ends its rendering loop when a frame listener returns false. Without a stop flag (null)
    // the loop goes on.
    return !(stopFlag != nullptr && *stopFlag != 0);
}

bool CCustomControlGraphicListener::InitializeInput(Core::IModule* owner)
{
    CControlGraphicListener::InitializeInput(owner);
    CControlManager& registry = CControlManager::GetSingleton();
    registry.SetOwnerModule(owner);

    // When the registry already has a manager of this name, the id becomes REFUSED; the existing
    // manager's id is not taken over.
    keyboardManagerId = RegisterDefaultManager<CKeyboardControlManager, CKeyBinding, CKeyActionListener>(
        "Keyboard", owner, DEFAULT_KEY_CODES);
    mouseManagerId = RegisterDefaultManager<CMouseControlManager, CMouseBinding, CMouseActionListener>(
        "Mouse", owner, kDefaultMouseCodes);
    return true;
}

void CCustomControlGraphicListener::DispatchKey(std::int32_t managerId, std::uint8_t tableCode, std::int32_t state,
                                                std::uint32_t modifiers)
{
    CBaseControlManager* manager = CControlManager::GetSingleton().GetControlManager(managerId);
    if (manager == nullptr)
        return;
    CControlBinding* binding = manager->GetBinding(tableCode);
    // Copied into a local because the record carries only a pointer to the code. The pointer is
    // good during the call, so whoever needs the code later has to copy it.
    std::uint8_t code = binding != nullptr ? binding->code : tableCode;
    CControlExecutionInfo record;
    record.state = state;
    record.modifiers = modifiers;
    record.data = &code;
    record.time = Now();
    record.listener = this;
    if (binding != nullptr && binding->externalHandler != nullptr)
        CallHandlerWithView(*binding->externalHandler, record, false);
    else
        manager->Execute(record);
}

void CCustomControlGraphicListener::DispatchMouse(std::int32_t managerId, std::int32_t handlerCode,
                                                  CMouseControlStructure& structure, std::int32_t state,
                                                  std::uint32_t modifiers)
{
    CBaseControlManager* manager = CControlManager::GetSingleton().GetControlManager(managerId);
    if (manager == nullptr)
        return;
    // handlerCode selects the binding here, while Execute goes by structure.type. The two have to
    // be equal, and each caller sets them to the same code.
    CControlBinding* binding = manager->GetBinding(handlerCode);
    CControlExecutionInfo record;
    record.state = state;
    record.modifiers = modifiers;
    record.data = &structure;
    record.time = Now();
    record.listener = this;
    if (binding != nullptr && binding->externalHandler != nullptr)
        CallHandlerWithView(*binding->externalHandler, record, true);
    else
        manager->Execute(record);
}

bool CCustomControlGraphicListener::IsDoubleClick(int mouseIndex, std::int32_t singleCode, float x, float y,
                                                  std::uint32_t now) const
{
    const std::list<CMouseControlStructure>& history = clickHistories[mouseIndex];
    // The unsigned subtraction stays right when the tick count wraps: with the last click at
    // 4294967290 and now at 10, the difference is 16. At the initial window of 200, a press after
    // 199 ms qualifies and one after 200 ms does not.
    if (history.empty() || now - lastClickTime >= std::uint32_t(clickWindow))
        return false;
    const CMouseControlStructure& first = history.front();
    // The stored click must come from the same button: left, right, left in quick succession gives
    // three single clicks, since the last left finds the right click stored. The distance limits
    // are exclusive, so at the initial 10 a difference of 9 passes and 10 does not.
    return first.type == singleCode && std::fabs(x - first.x) < float(clickDistanceX) &&
           std::fabs(y - first.y) < float(clickDistanceY);
}

bool CCustomControlGraphicListener::DispatchIfDoubleClick(int mouseIndex, std::int32_t managerId,
                                                          CMouseControlStructure& click, std::int32_t doubleCode,
                                                          std::int32_t state, std::uint32_t modifiers,
                                                          std::uint32_t now)
{
    if (!IsDoubleClick(mouseIndex, click.type, click.x, click.y, now))
        return false;
    // Set before the dispatch because Execute binds by the structure's type. PressButton then
    // stores this same click with the double code, so the next press cannot pair with it: four
    // quick presses give single, double, single, double.
    click.type = doubleCode;
    clickHistories[mouseIndex].pop_back();
    DispatchMouse(managerId, doubleCode, click, state, modifiers);
    return true;
}

void CCustomControlGraphicListener::PressButton(int mouseIndex, std::int32_t managerId, std::int32_t singleCode,
                                                std::int32_t doubleCode, float x, float y, std::uint32_t modifiers)
{
    // Taken once, before a handler runs, so the time a handler needs counts towards the window of
    // the next click.
    const std::uint32_t now = Now();
    std::list<CMouseControlStructure>& history = clickHistories[mouseIndex];
    CMouseControlStructure click;
    click.type = singleCode;
    click.x = x;
    click.y = y;
    if (!DispatchIfDoubleClick(mouseIndex, managerId, click, doubleCode, CES_PRESSED, modifiers, now))
    {
        DispatchMouse(managerId, singleCode, click, CES_PRESSED, modifiers);
        // The first click finds nothing to remove. Taking the old entry out before the push below
        // holds the history at one click, which lets IsDoubleClick look at the front.
        if (!history.empty())
            history.pop_back();
    }
    lastClickTime = now;
    history.push_back(click);
}

bool CCustomControlGraphicListener::ProcessUnbufferedKeyInput(const Ogre::FrameEvent&)
{
    if (keyboard == nullptr)
        return true;
    CBaseControlManager* manager = CControlManager::GetSingleton().GetControlManager(keyboardManagerId);
    if (manager == nullptr)
        return true;
    const std::uint32_t modifiers = KeyModifiers();
    // The codes first: an action may add or remove bindings meanwhile.
    std::vector<std::uint8_t> held;
    for (std::int32_t code = 0; code < manager->GetTableSize(); ++code)
        if (manager->GetBinding(code) != nullptr && keyboard->isKeyDown(OIS::KeyCode(code)))
            held.push_back(std::uint8_t(code));
    // DispatchKey looks up the manager and the binding again for each code, so changes made by one
    // key's action apply to the keys after it. A key whose binding has gone meanwhile reaches
    // Execute under its table code.
    for (std::uint8_t code : held)
        DispatchKey(keyboardManagerId, code, CES_HELD, modifiers);
    return true;
}

bool CCustomControlGraphicListener::keyPressed(const OIS::KeyEvent& event)
{
    CBaseControlManager* manager = CControlManager::GetSingleton().GetControlManager(keyboardManagerId);
    // Unbound keys are stopped here, because DispatchKey would pass them on to the manager's
    // Execute.
    if (manager != nullptr && manager->GetBinding(event.key) != nullptr)
        DispatchKey(keyboardManagerId, std::uint8_t(event.key), CES_PRESSED, KeyModifiers());
    return true;
}

bool CCustomControlGraphicListener::keyReleased(const OIS::KeyEvent& event)
{
    CBaseControlManager* manager = CControlManager::GetSingleton().GetControlManager(keyboardManagerId);
    if (manager != nullptr && manager->GetBinding(event.key) != nullptr)
        DispatchKey(keyboardManagerId, std::uint8_t(event.key), CES_RELEASED, KeyModifiers());
    return true;
}

bool CCustomControlGraphicListener::mouseMoved(const OIS::MouseEvent& event)
{
    const OIS::MouseState& state = event.state;
    // The wheel counts as motion too, so turning it with the mouse at rest is still reported.
    if (state.X.rel == 0 && state.Y.rel == 0 && state.Z.rel == 0)
        return true;
    CMouseControlStructure move = MoveOf(state);
    DispatchMouse(mouseManagerId, MCC_MOVE, move, CES_HELD, MouseModifiers(state));
    return true;
}

bool CCustomControlGraphicListener::mousePressed(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (const SButtonCodes* codes = CodesOf(button))
        PressButton(0, mouseManagerId, codes->singleCode, codes->doubleCode, float(event.state.X.rel),
                    float(event.state.Y.rel), MouseModifiers(event.state));
    return true;
}

bool CCustomControlGraphicListener::mouseReleased(const OIS::MouseEvent& event, OIS::MouseButtonID button)
{
    if (const SButtonCodes* codes = CodesOf(button))
    {
        // The release carries the single code even when the press went out as a double click, so a
        // binding of a double-click code gets presses only. The click history is left alone: the
        // window runs from press to press.
        CMouseControlStructure release;
        release.type = codes->singleCode;
        release.x = float(event.state.X.rel);
        release.y = float(event.state.Y.rel);
        DispatchMouse(mouseManagerId, codes->singleCode, release, CES_RELEASED, MouseModifiers(event.state));
    }
    return true;
}

bool CCustomControlGraphicListener::ProcessUnbufferedMouseInput(const Ogre::FrameEvent&)
{
    if (mouse == nullptr)
        return true;
    const OIS::MouseState& state = mouse->getMouseState();
    const std::uint32_t modifiers = MouseModifiers(state);
    for (const SButtonCodes& codes : kClickButtons)
        if (state.buttonDown(codes.button))
            PressButton(0, mouseManagerId, codes.singleCode, codes.doubleCode, float(state.X.rel),
                        float(state.Y.rel), modifiers);
    if (state.X.rel != 0 || state.Y.rel != 0 || state.Z.rel != 0)
    {
        CMouseControlStructure move = MoveOf(state);
        DispatchMouse(mouseManagerId, MCC_MOVE, move, CES_HELD, modifiers);
    }
    return true;
}

}
