/*
 * Maps key and mouse codes to action numbers in two tables, and tells the engine's input interface
 * which codes to report. Load checks each line of the file's two sections and binds the results;
 * Save writes the tables back under the same section names. Bindings go through BindKey and
 * BindMouseButton, which try to add the code to one shared listener and then store the action. The
 * shared listeners have to exist by then, or the codes are stored without being registered.
 */
#include "game/base/input/KeyBindings.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ini/INIWriter.h"
#include "game/base/ini/ProjectFile.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyCodes.h"

#include <Core/CoreException.h>
#include <Core/INIReader.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Input.h>

#include <charconv>
#include <set>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace
{

const char* const kBindingsKeyboardSection = "keyboard";
const char* const kBindingsMouseSection = "mouse";
/// The key whose listener the game's keys share: the fixed keys' listener,
/// which the game manager binds to Escape before the bindings are loaded.
const int kSharedListenerKey = KeyCodes::Escape;
/// The mouse code whose listener the game's mouse codes share.
const int kSharedListenerMouseCode = 7;

/// The most lines of input.ini that are named one by one; past it one line
/// counts the rest, so a file of junk cannot flood the log.
const int kMostNamedLines = 10;

/// One Warning line of the bindings' file.
void WarnBindings(const std::string& text)
{
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - " + text + "\n", Core::LMT_WARNING);
}

std::string TrimBlanks(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// A line as the log shows it: control bytes as "?", at most 60 characters.
std::string ShownLine(const std::string& line)
{
    std::string shown;
    // The unsigned cast keeps bytes from 0x80 up out of the control range where char is signed, so
    // the bytes of UTF-8 letters are not replaced by "?".
    for (std::size_t i = 0; i < line.size() && i < 60; ++i)
        shown += static_cast<unsigned char>(line[i]) < 0x20 ? '?' : line[i];
    return line.size() > 60 ? shown + "..." : shown;
}

/// The whole text as a code below `codes`; -1 when it is none ("x", "1e3", "300").
int WholeCode(const std::string& text, int codes)
{
    int code = -1;
    const char* last = text.data() + text.size();
    // from_chars skips no leading blanks and stops at the first foreign character: "1e3" reads 1
    // and stops at "e", short of the end, so it is refused. An empty text or an overflow sets the
    // error code.
    const std::from_chars_result read = std::from_chars(text.data(), last, code);
    if (read.ec != std::errc() || read.ptr != last || code < 0 || code >= codes)
        return -1;
    return code;
}

/// A section of entries, keyed by the decimal code.
template <std::size_t N>
CINIWriter::Pairs BindingSectionOf(const std::array<int, N>& entries)
{
    CINIWriter::Pairs pairs;
    for (std::size_t code = 0; code < N; ++code)
        pairs[std::to_string(code)] = KeyActions::Name(entries[code]);
    return pairs;
}

/// The lowest code whose entry holds the action, or `none`.
template <std::size_t N>
int FirstBoundCodeOf(const std::array<int, N>& entries, int action, int none)
{
    // FirePrimary sits on mouse codes 1 and 3 by default, so a search for it gives 1.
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
    // Zero is the action WalkForward, so the tables need this fill before the first lookup.
    // Nothing is registered with the input interface yet.
    keys.fill(KeyActions::UNBOUND);
    mouseButtons.fill(KeyActions::UNBOUND);
}

CKeyBindings::~CKeyBindings() = default;

bool CKeyBindings::Load(const std::string& fileName)
{
    struct STable
    {
        const char* section;
        int codes;
        bool (CKeyBindings::*bind)(int, int);
        void (CKeyBindings::*defaults)();
    };
    // One row per section lets both run through the same loop; the member pointers choose the
    // table to fill and its defaults.
    const STable tables[] = {
        {kBindingsKeyboardSection, KEY_CODES, &CKeyBindings::BindKey, &CKeyBindings::SetDefaultKeys},
        {kBindingsMouseSection, MOUSE_CODES, &CKeyBindings::BindMouseButton, &CKeyBindings::SetDefaultMouseButtons}};
    Core::CINIReader reader;
    reader.fileName = ProjectFilePath(fileName);
    // Counts the faulty lines of both sections together: with 13 of them, ten are named and the
    // closing line reports 3 more.
    int faults = 0;
    auto fault = [&faults](const std::string& text) {
        if (++faults <= kMostNamedLines)
            WarnBindings(text);
    };
    for (const STable& table : tables)
    {
        // Through the reader, which opens the file without blocking: a FIFO
        // in its place would otherwise hold the game's thread.
        std::vector<std::string> lines;
        const int parsed = reader.ParseIniSectionLines(table.section, lines);
        if (parsed == Core::CINIReader::PARSE_FILE_NOT_FOUND)
        {
            // Without bindings no key reaches the game, Escape included.
            WarnBindings(fileName + " is not read (" + reader.lastError + "): the default key bindings are used");
            SetDefaults();
            return true;
        }
        // True for the first row only, which works because the loop takes the rows by reference.
        // The reader's warnings are therefore logged after the first section's parse alone.
        if (&table == tables)
            for (const std::string& warning : reader.warnings)
                WarnBindings(warning);
        // The section's bindings, all read before any is made: a section
        // that binds no code (the file cut, emptied or overwritten) gives
        // way to the defaults whole.
        std::vector<std::pair<int, int>> read;
        std::set<int> bound;
        for (const std::string& line : lines)
        {
            const std::string where = fileName + " [" + table.section + "] \"" + ShownLine(line) + "\"";
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos)
            {
                fault(where + ": not \"code = action\"; the line is skipped");
                continue;
            }
            const std::string codeText = TrimBlanks(line.substr(0, equals));
            const std::string name = TrimBlanks(line.substr(equals + 1));
            const int code = WholeCode(codeText, table.codes);
            if (code < 0)
            {
                fault(where + ": \"" + ShownLine(codeText) + "\" is no code from 0 to " + std::to_string(table.codes - 1) +
                      "; the line is skipped");
                continue;
            }
            // A name that matches no action does not drop the line: the code is read as UNBOUND,
            // and the pair still counts as a binding when the section is checked for being empty.
            const int action = GetActionByName(name);
            // "Unknown" is how the file writes a code without an action.
            if (action == KeyActions::UNBOUND && name != KeyActions::Name(KeyActions::UNBOUND))
                fault(where + ": \"" + ShownLine(name) + "\" names no action; code " + std::to_string(code) +
                      " is left without one");
            // Both lines stay in the list and are bound in file order: after "5 = Heal" and "5 =
            // Drink", entry 5 first gets 7 and then 8.
            if (!bound.insert(code).second)
                fault(where + ": code " + std::to_string(code) + " is bound again; this later line is used");
            read.emplace_back(code, action);
        }
        if (read.empty())
        {
            const std::string why = parsed == Core::CINIReader::PARSE_SECTION_NOT_FOUND
                                        ? reader.lastError
                                        : "no line of it gives a code from 0 to " + std::to_string(table.codes - 1);
            WarnBindings(fileName + " [" + table.section + "] binds no code (" + why +
                         "): its default bindings are used");
            (this->*table.defaults)();
            continue;
        }
        // Codes that the section does not mention keep the entry they had before, as nothing is
        // reset on this path.
        for (const std::pair<int, int>& binding : read)
            (this->*table.bind)(binding.first, binding.second);
    }
    if (faults > kMostNamedLines)
        WarnBindings(fileName + ": " + std::to_string(faults - kMostNamedLines) +
                     " more faulty lines are not named one by one");
    return true;
}

// Writes every code, those without an action as "Unknown", so that loading the file sets each
// entry again. A REGISTERED entry comes back as UNBOUND, but its code is still registered, because
// BindKey and BindMouseButton register whatever the action is.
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
    SetDefaultKeys();
    SetDefaultMouseButtons();
}

void CKeyBindings::SetDefaultKeys()
{
    // Adds every key to the shared listener, including those without a default action. This has to
    // come before the defaults, since it overwrites all entries.
    for (int key = 0; key < KEY_CODES; ++key)
        BindKey(key, KeyActions::REGISTERED);
    int count = 0;
    const KeyActions::SDefault* defaults = KeyActions::DefaultKeys(count);
    for (int i = 0; i < count; ++i)
        BindKey(defaults[i].code, defaults[i].action);
}

void CKeyBindings::SetDefaultMouseButtons()
{
    // Unlike the keys, no entry is reset first: a mouse code outside the default list keeps the
    // action it had.
    int count = 0;
    const KeyActions::SDefault* defaults = KeyActions::DefaultMouseButtons(count);
    for (int i = 0; i < count; ++i)
        BindMouseButton(defaults[i].code, defaults[i].action);
}

bool CKeyBindings::BindKey(int key, int action)
{
    if (key < 0 || key >= KEY_CODES)
        return false;
    // The result is ignored, so the action is stored even without an input interface. The same key
    // can be added repeatedly: SetDefaultKeys passes E three times, for REGISTERED, Drink and
    // PickupItem.
    RegisterKey(key, true);
    keys[static_cast<std::size_t>(key)] = action;
    return true;
}

bool CKeyBindings::UnbindKey(int key)
{
    if (key < 0 || key >= KEY_CODES)
        return false;
    // The entry is cleared whether or not the listener can be reached, so lookups give no action
    // for the key from here on.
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

int CKeyBindings::GetActionForKey(int key) const
{
    return key < 0 || key >= KEY_CODES ? KeyActions::UNBOUND : keys[static_cast<std::size_t>(key)];
}

int CKeyBindings::GetActionForMouseButton(int code) const
{
    return code < 0 || code >= MOUSE_CODES ? KeyActions::UNBOUND : mouseButtons[static_cast<std::size_t>(code)];
}

// Escape is the answer both for an action bound to it and for one with no key; GetActionForKey on
// the result tells the two apart.
int CKeyBindings::GetKeyForAction(int action) const { return FirstBoundCodeOf(keys, action, KeyCodes::Escape); }

// An action without a mouse code gives 0, a code that no default binding uses.
int CKeyBindings::GetMouseButtonForAction(int action) const { return FirstBoundCodeOf(mouseButtons, action, 0); }

std::string CKeyBindings::GetActionName(int action) { return KeyActions::Name(action); }

int CKeyBindings::GetActionByName(const std::string& name) { return KeyActions::ByName(name); }

bool CKeyBindings::RegisterKey(int key, bool add)
{
    TorvaneApi::IInputInterface* input = EngineApis().GetInput();
    if (input == nullptr)
        return false;
    // Held until the function returns, so the manager lookup and the listener call both happen
    // under it.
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
        // The text names key 1 literally and has to change along with kSharedListenerKey.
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
        // A Core exception ends as a warning and a false result, so one refused key does not stop
        // the caller from binding the rest.
        WarnUnregistered("key " + std::to_string(key) + ": " + error.GetDescription());
        return false;
    }
}

// Works as RegisterKey does, with the mouse manager and its own shared listener, but it only adds
// codes and has no removing form.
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
    // One flag covers keys and mouse codes, so only the first failure is logged. Setting the
    // default keys without a listener would otherwise write a line for every code.
    if (warned)
        return;
    warned = true;
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - a key binding cannot reach the input interface (" + what +
                       "); bindings are kept but their events do not reach the game\n",
                   Core::LMT_WARNING);
}

}
