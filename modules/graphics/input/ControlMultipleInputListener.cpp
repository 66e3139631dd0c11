#include "graphics/input/ControlMultipleInputListener.h"

#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/DefaultControlManager.h"
#include "graphics/input/KeyboardControlManager.h"
#include "graphics/input/MouseControlManager.h"
#include "graphics/input/WindowFocus.h"

#include <OGRE/Bites/OgreWindowEventUtilities.h>

namespace Prismane
{

// Windows virtual-key codes: the numeric pad's 1, 4, 5 and 9, F1, F2, F4,
// F6 and F8, Space and Escape.
const std::array<std::uint8_t, 11> CControlMultipleInputListener::DEFAULT_KEY_CODES = {
    97, 100, 119, 115, 32, 112, 113, 101, 117, 105, 27};

namespace
{

/// The mouse codes each raw mouse binds to its default action.
const std::uint8_t kMultipleInputMouseCodes[] = {MCC_LEFT_CLICK, MCC_RIGHT_CLICK, MCC_MIDDLE_CLICK, MCC_MOVE};

/// The position a mapping text gives device i, among count positions. A
/// character whose code is a position names it; so does a decimal digit,
/// which is how a configuration file writes it ("10" swaps two devices).
/// A missing character or one that names no position leaves the device on
/// its own manager.
std::int16_t MappedPosition(const std::string& text, std::uint32_t device, std::uint32_t count)
{
    if (device >= text.size())
        return std::int16_t(device);
    const unsigned char character = static_cast<unsigned char>(text[device]);
    if (character < count)
        return std::int16_t(character);
    if (character >= '0' && character <= '9' && std::uint32_t(character - '0') < count)
        return std::int16_t(character - '0');
    return std::int16_t(device);
}

/// Copies count entries of a mapping, keeping each device on its own
/// manager where an entry names no position.
template <std::size_t N>
void CopyMapping(std::array<std::int16_t, N>& target, const std::int16_t* source, std::uint32_t count)
{
    if (source == nullptr)
        return;
    for (std::uint32_t i = 0; i < count && i < N; ++i)
        target[i] = source[i] >= 0 && std::uint32_t(source[i]) < count ? source[i] : std::int16_t(i);
}

/// The index of handle among the first count handles, or -1.
template <std::size_t N>
int IndexOf(const std::array<std::uintptr_t, N>& handles, std::uint32_t count, std::uintptr_t handle)
{
    for (std::uint32_t i = 0; i < count && i < N; ++i)
        if (handles[i] == handle)
            return int(i);
    return -1;
}

}

CControlMultipleInputListener::CControlMultipleInputListener(Ogre::RenderWindow* renderWindow, Ogre::Camera* ogreCamera,
                                                             const std::string& overlayName)
    : CCustomControlGraphicListener(renderWindow, ogreCamera, overlayName, false, false),
      source(CreatePlatformRawInputSource()),
      miceCount(0),
      keyboardsCount(0),
      windowFocused(true)
{
    // Raw input replaces OIS: the camera listener's device set-up never runs.
    enabled = false;
    mouseManagerIds.fill(CControlManager::REFUSED);
    keyboardManagerIds.fill(CControlManager::REFUSED);
    mouseHandles.fill(0);
    keyboardHandles.fill(0);
    miceMapping.fill(0);
    keyboardMapping.fill(0);
}

CControlMultipleInputListener::~CControlMultipleInputListener() {}

void CControlMultipleInputListener::SetRawInputSource(std::unique_ptr<IRawInputSource> newSource)
{
    source = std::move(newSource);
}

bool CControlMultipleInputListener::InitializeInput(Core::IModule* owner)
{
    CControlGraphicListener::InitializeInput(owner);
    WatchWindowFocus();
    CControlManager& registry = CControlManager::GetSingleton();
    registry.SetOwnerModule(owner);
    if (source == nullptr || !source->Register())
        return false;

    // Remote-desktop devices mirror real ones; devices past the capacity
    // are left out.
    for (const SRawInputDevice& device : source->ListDevices())
    {
        if (device.name.find("RDP") != std::string::npos)
            continue;
        if (device.kind == RIDK_MOUSE && miceCount < MAX_MICE_COUNT)
        {
            mouseHandles[miceCount] = device.handle;
            mouseNames[miceCount] = device.name;
            ++miceCount;
        }
        else if (device.kind == RIDK_KEYBOARD && keyboardsCount < MAX_KEYBOARDS_COUNT)
        {
            keyboardHandles[keyboardsCount] = device.handle;
            keyboardNames[keyboardsCount] = device.name;
            ++keyboardsCount;
        }
    }
    for (std::uint32_t i = 0; i < miceCount; ++i)
        miceMapping[i] = MappedPosition(registry.GetMapping(0), i, miceCount);
    for (std::uint32_t i = 0; i < keyboardsCount; ++i)
        keyboardMapping[i] = MappedPosition(registry.GetMapping(1), i, keyboardsCount);

    for (std::uint32_t i = 0; i < miceCount; ++i)
    {
        mouseManagerIds[i] = RegisterDefaultManager<CMouseControlManager, CMouseBinding, CMouseActionListener>(
            "Mouse" + std::to_string(i), owner, kMultipleInputMouseCodes);
        if (mouseManagerIds[i] != CControlManager::REFUSED)
            mouseManagerId = mouseManagerIds[i];
    }
    for (std::uint32_t i = 0; i < keyboardsCount; ++i)
    {
        keyboardManagerIds[i] = RegisterDefaultManager<CKeyboardControlManager, CKeyBinding, CKeyActionListener>(
            "Keyboard" + std::to_string(i), owner, DEFAULT_KEY_CODES);
        if (keyboardManagerIds[i] != CControlManager::REFUSED)
            keyboardManagerId = keyboardManagerIds[i];
    }
    return true;
}

void CControlMultipleInputListener::PumpRawInput()
{
    if (source == nullptr)
        return;
    SRawInputRecord record;
    while (source->Read(record))
        HandleRawInput(record);
}

void CControlMultipleInputListener::HandleRawInput(const SRawInputRecord& record)
{
    if (!windowFocused)
        return;
    if (record.kind == RIDK_KEYBOARD)
    {
        const int keyboardIndex = IndexOf(keyboardHandles, keyboardsCount, record.device);
        if (keyboardIndex >= 0)
            DispatchKey(KeyboardManagerFor(keyboardIndex), std::uint8_t(record.virtualKey & 0xFF), CES_HELD, 0);
        return;
    }
    const int mouseIndex = IndexOf(mouseHandles, miceCount, record.device);
    if (mouseIndex < 0)
        return;
    const float x = float(record.relativeX);
    const float y = float(record.relativeY);
    if (record.relativeX != 0 || record.relativeY != 0)
    {
        CMouseControlStructure move;
        move.type = MCC_MOVE;
        move.x = x;
        move.y = y;
        DispatchMouse(MouseManagerFor(mouseIndex), MCC_MOVE, move, CES_HELD, 0);
    }
    if (record.buttonFlags & RMBF_LEFT_DOWN)
        PressRawButton(mouseIndex, MCC_LEFT_CLICK, MCC_LEFT_DOUBLE_CLICK, x, y);
    if (record.buttonFlags & RMBF_MIDDLE_DOWN)
        PressRawButton(mouseIndex, MCC_MIDDLE_CLICK, MCC_MIDDLE_DOUBLE_CLICK, x, y);
    if (record.buttonFlags & RMBF_RIGHT_DOWN)
        PressRawButton(mouseIndex, MCC_RIGHT_CLICK, MCC_RIGHT_DOUBLE_CLICK, x, y);
}

void CControlMultipleInputListener::PressRawButton(int mouseIndex, std::int32_t singleCode, std::int32_t doubleCode,
                                                   float x, float y)
{
    const std::uint32_t now = Now();
    const std::int32_t managerId = MouseManagerFor(mouseIndex);
    std::list<CMouseControlStructure>& history = clickHistories[mouseIndex];
    CMouseControlStructure click;
    click.type = singleCode;
    click.x = x;
    click.y = y;
    if (DispatchIfDoubleClick(mouseIndex, managerId, click, doubleCode, CES_HELD, 0, now))
        return;
    // A single click waits for the next press of this mouse (which may make
    // it a double click) or for the click window to pass.
    if (!history.empty())
    {
        CMouseControlStructure pending = history.front();
        DispatchMouse(managerId, singleCode, pending, CES_HELD, 0);
        history.pop_back();
    }
    lastClickTime = now;
    history.push_back(click);
}

bool CControlMultipleInputListener::ProcessUnbufferedMouseInput(const Ogre::FrameEvent&)
{
    const std::uint32_t now = Now();
    for (std::uint32_t i = 0; i < miceCount; ++i)
    {
        std::list<CMouseControlStructure>& history = clickHistories[i];
        if (history.empty() || now - lastClickTime <= std::uint32_t(clickWindow))
            continue;
        CMouseControlStructure pending = history.front();
        DispatchMouse(MouseManagerFor(int(i)), pending.type, pending, CES_HELD, 0);
        history.pop_back();
    }
    return true;
}

bool CControlMultipleInputListener::frameStarted(const Ogre::FrameEvent& event)
{
    if (mouseBuffered)
        return true;
    return ProcessUnbufferedMouseInput(event);
}

void CControlMultipleInputListener::WatchWindowFocus()
{
    // The camera listener's set-up, which listens to the window, does not
    // run for this disabled listener.
    if (window != nullptr)
        OgreBites::WindowEventUtilities::addWindowEventListener(window, this);
    windowFocused = QueryWindowFocus();
}

void CControlMultipleInputListener::windowFocusChange(Ogre::RenderWindow*)
{
    // Only this listener's own window is watched. The application hears of
    // the change through the main listener already, so it is not told twice.
    windowFocused = QueryWindowFocus();
}

bool CControlMultipleInputListener::QueryWindowFocus() const
{
    return window == nullptr || WindowHasKeyboardFocus(window);
}

std::string CControlMultipleInputListener::GetMouseName(int index) const
{
    return index >= 0 && std::uint32_t(index) < miceCount ? mouseNames[index] : std::string();
}

std::string CControlMultipleInputListener::GetKeyboardName(int index) const
{
    return index >= 0 && std::uint32_t(index) < keyboardsCount ? keyboardNames[index] : std::string();
}

void CControlMultipleInputListener::SetMiceMapping(const std::int16_t* mapping)
{
    CopyMapping(miceMapping, mapping, miceCount);
}

void CControlMultipleInputListener::SetKeyboardMapping(const std::int16_t* mapping)
{
    CopyMapping(keyboardMapping, mapping, keyboardsCount);
}

std::int32_t CControlMultipleInputListener::GetMouseManagerIdAt(int position) const
{
    return position >= 0 && std::uint32_t(position) < miceCount ? mouseManagerIds[position] : CControlManager::REFUSED;
}

std::int32_t CControlMultipleInputListener::GetKeyboardManagerIdAt(int position) const
{
    return position >= 0 && std::uint32_t(position) < keyboardsCount ? keyboardManagerIds[position]
                                                                      : CControlManager::REFUSED;
}

std::int32_t CControlMultipleInputListener::MouseManagerFor(int device) const
{
    return device >= 0 && device < MAX_MICE_COUNT ? GetMouseManagerIdAt(miceMapping[device]) : CControlManager::REFUSED;
}

std::int32_t CControlMultipleInputListener::KeyboardManagerFor(int device) const
{
    return device >= 0 && device < MAX_KEYBOARDS_COUNT ? GetKeyboardManagerIdAt(keyboardMapping[device])
                                                       : CControlManager::REFUSED;
}

}
