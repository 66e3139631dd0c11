/*
 * Maps key and mouse codes to actions in two arrays and tells the engine's input listeners which
 * codes to report. Load and SetDefaults both go through BindKey and BindMouseButton, which check
 * the range, register the code and store the action; Save writes the arrays back under the same
 * section names. Registration can fail without losing a binding, and the first such failure is
 * logged.
 */
#include "game/input/KeyBindings.h"

#include "game/EngineApis.h"
#include "game/GameLog.h"
#include "game/ini/INIWriter.h"
#include "game/ini/ProjectFile.h"
#include "game/input/KeyActions.h"

#include <Core/CoreException.h>
#include <Core/INIReader.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>

namespace Ashgrave
{

namespace
{

const char* const kBindingsKeyboardSection = "keyboard";
const char* const kBindingsMouseSection = "mouse";
/// The key whose listener the game's keys share: the fixed keys' listener,
/// which the game manager binds to Escape before the bindings are loaded.
const int kSharedListenerKey = 1;
/// The mouse code whose listener the game's mouse codes share.
const int kSharedListenerMouseCode = 7;

/// The pairs of one section of the file; none when it or the file is missing.
Core::CIniPairs ReadBindingSection(const std::string& path, const std::string& section)
{
    Core::CINIReader reader;
    reader.fileName = path;
    reader.chapter = section;
    reader._ParseIniFile();
    return reader.iniPairs;
}

/// A section of entries, keyed by the decimal code.
template <std::size_t N>
CINIWriter::Pairs BindingSectionOf(const std::array<int, N>& entries)
{
    // Each code gets a line, bound or not, so loading a saved file sets each entry again.
    CINIWriter::Pairs pairs;
    for (std::size_t code = 0; code < N; ++code)
        pairs[std::to_string(code)] = KeyActions::Name(entries[code]);
    return pairs;
}

/// The lowest code whose entry holds the action, or `none`.
template <std::size_t N>
int FirstBoundCodeOf(const std::array<int, N>& entries, int action, int none)
{
    // An action on codes 17 and 200 gives 17.
    for (std::size_t code = 0; code < N; ++code)
    {
        if (entries[code] == action)
            return static_cast<int>(code);
    }
    return none;
}

}

CKeyBindings::CKeyBindings()
{
    keys.fill(KeyActions::UNBOUND);
    mouseButtons.fill(KeyActions::UNBOUND);
}

CKeyBindings::~CKeyBindings() = default;

// Changes only the codes the file names: the others keep their present action, and a missing file
// changes nothing. Codes out of range are dropped by the bind calls, and the result is true in
// each of these cases.
bool CKeyBindings::Load(const std::string& fileName)
{
    const std::string path = ProjectFilePath(fileName);
    for (const Core::CIniPairs::value_type& pair : ReadBindingSection(path, kBindingsKeyboardSection))
        BindKey(Core::PropertyText::ToInteger<int>(pair.first), GetActionByName(pair.second));
    for (const Core::CIniPairs::value_type& pair : ReadBindingSection(path, kBindingsMouseSection))
        BindMouseButton(Core::PropertyText::ToInteger<int>(pair.first), GetActionByName(pair.second));
    return true;
}

bool CKeyBindings::Save(const std::string& fileName) const
{
    CINIWriter writer;
    writer.Open(ProjectFilePath(fileName));
    writer.WriteSection(kBindingsKeyboardSection, BindingSectionOf(keys));
    writer.WriteSection(kBindingsMouseSection, BindingSectionOf(mouseButtons));
    return writer.Save() == CINIWriter::RESULT_OK;
}

void CKeyBindings::SetDefaults()
{
    // This pass has to come first: it registers each key and marks it REGISTERED, and the default
    // actions then overwrite some entries. In the other order it would wipe the defaults.
    for (int key = 0; key < KEY_CODES; ++key)
        BindKey(key, KeyActions::REGISTERED);
    int count = 0;
    const KeyActions::SDefault* defaults = KeyActions::DefaultKeys(count);
    for (int i = 0; i < count; ++i)
        BindKey(defaults[i].code, defaults[i].action);
    // Mouse codes get no such first pass, so a code outside the default list keeps its action.
    defaults = KeyActions::DefaultMouseButtons(count);
    for (int i = 0; i < count; ++i)
        BindMouseButton(defaults[i].code, defaults[i].action);
}

// The result tells only whether the code is in range. RegisterKey's own result is ignored, so the
// action is stored even while the input interface is not available.
bool CKeyBindings::BindKey(int key, int action)
{
    if (key < 0 || key >= KEY_CODES)
        return false;
    RegisterKey(key, true);
    keys[static_cast<std::size_t>(key)] = action;
    return true;
}

bool CKeyBindings::UnbindKey(int key)
{
    if (key < 0 || key >= KEY_CODES)
        return false;
    keys[static_cast<std::size_t>(key)] = KeyActions::UNBOUND;
    RegisterKey(key, false);
    return true;
}

bool CKeyBindings::BindMouseButton(int code, int action)
{
    if (code < 0 || code >= MOUSE_CODES)
        return false;
    RegisterMouseButton(code);
    mouseButtons[static_cast<std::size_t>(code)] = action;
    return true;
}

// A code out of range reads as UNBOUND, so callers can pass codes unchecked.
int CKeyBindings::GetActionForKey(int key) const
{
    return key < 0 || key >= KEY_CODES ? KeyActions::UNBOUND : keys[static_cast<std::size_t>(key)];
}

int CKeyBindings::GetActionForMouseButton(int code) const
{
    return code < 0 || code >= MOUSE_CODES ? KeyActions::UNBOUND : mouseButtons[static_cast<std::size_t>(code)];
}

// Gives 1 when no key holds the action, so that result alone does not prove a binding;
// GetActionForKey(1) tells the two apart.
int CKeyBindings::GetKeyForAction(int action) const { return FirstBoundCodeOf(keys, action, 1); }

int CKeyBindings::GetMouseButtonForAction(int action) const { return FirstBoundCodeOf(mouseButtons, action, 0); }

std::string CKeyBindings::GetActionName(int action) { return KeyActions::Name(action); }

int CKeyBindings::GetActionByName(const std::string& name) { return KeyActions::ByName(name); }

// The code is added to or removed from the shared listener, not given one of its own. A missing
// input interface returns false without a warning, while later failures are reported. Engine
// exceptions end here, so one refused key does not stop a loop over many.
bool CKeyBindings::RegisterKey(int key, bool add)
{
    TorvaneApi::IInputInterface* input = EngineApis().GetInput();
    if (input == nullptr)
        return false;
    TorvaneApi::CHeldContext<TorvaneApi::IInputInterface> held(input);
    try
    {
        TorvaneApi::IKeyboardControlManager* manager = input->KeyboardControlManagerGet("Keyboard");
        if (manager == nullptr)
        {
            WarnUnregistered("there is no keyboard control manager \"Keyboard\"");
            return false;
        }
        // Code 7 while key 1 has no binding yet: the game manager binds it first.
        TorvaneApi::IKeyActionListener* listener = manager->KeyActionListenerGet(kSharedListenerKey);
        if (listener == nullptr)
        {
            WarnUnregistered("key 1 has no action listener");
            return false;
        }
        if (add)
            listener->KeyBindingAdd(key);
        else
            listener->KeyBindingRemove(key);
        return true;
    }
    catch (const Core::CCoreException& error)
    {
        WarnUnregistered("key " + std::to_string(key) + ": " + error.GetDescription());
        return false;
    }
}

// Works like RegisterKey but can only add; there is no call here that takes a mouse code off the
// listener.
bool CKeyBindings::RegisterMouseButton(int code)
{
    TorvaneApi::IInputInterface* input = EngineApis().GetInput();
    if (input == nullptr)
        return false;
    TorvaneApi::CHeldContext<TorvaneApi::IInputInterface> held(input);
    try
    {
        TorvaneApi::IMouseControlManager* manager = input->MouseControlManagerGet("Mouse");
        if (manager == nullptr)
        {
            WarnUnregistered("there is no mouse control manager \"Mouse\"");
            return false;
        }
        TorvaneApi::IMouseActionListener* listener = manager->MouseActionListenerGet(kSharedListenerMouseCode);
        if (listener == nullptr)
        {
            WarnUnregistered("mouse code 7 has no action listener");
            return false;
        }
        listener->MouseBindingAdd(code);
        return true;
    }
    catch (const Core::CCoreException& error)
    {
        WarnUnregistered("mouse code " + std::to_string(code) + ": " + error.GetDescription());
        return false;
    }
}

void CKeyBindings::WarnUnregistered(const std::string& what)
{
    // One cause can fail for each key in turn, as when SetDefaults runs without a keyboard
    // manager; the flag keeps that to a single line per object.
    if (warned)
        return;
    warned = true;
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - a key binding cannot reach the input interface (" + what +
                       "); bindings are kept but their events do not reach the game\n",
                   Core::LMT_WARNING);
}

}
