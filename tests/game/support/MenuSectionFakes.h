/*
 * Gives menu code a GUI it can build and change without drawing anything, and keeps the results
 * for tests. CMenuGUI creates windows from layout files or on request, owns them by name, and
 * finds them again for both game code and tests. Each window stores its state in a CWindowRecord
 * and reports many of its operations to the GUI's journal, which also takes subscriptions,
 * additions and removals, so order across windows can be checked. Windows refer back to the GUI,
 * so some template members are defined after both classes are complete.
 */
#ifndef TESTS_GAME_MENUSECTIONFAKES_H
#define TESTS_GAME_MENUSECTIONFAKES_H

// A GUI for the menu builder's sections and the in-game screen's builder:
// windows that keep what was done to them (place, size, size limits, look,
// properties, visibility, font, texts, ID, parent, progress) and a GUI that
// makes them from the sample's layout files, refuses unknown names and the
// wrong kind of window for a subscription as the real one does, answers
// null for the names a test marks absent, removes windows, and records subscriptions, the
// cursor and redraws.

#include "tests/game/support/GameGuiFakes.h"
#include "tests/support/StubGUIInterface.h"
#include "tests/support/gui/StubGUIWindow.h"

#include <Core/ApiError.h>
#include <TorvaneApi/GUIButtons.h>
#include <TorvaneApi/GUIFrameWindow.h>
#include <TorvaneApi/GUIListboxes.h>
#include <TorvaneMath/Rectangle.h>

#include <tinyxml.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace MenuFakes
{

// Needed early because the window template keeps a reference to the GUI, while the GUI in turn
// creates the windows.
class CMenuGUI;

/// What a fake window keeps.
struct CWindowRecord
{
    std::string name;
    std::string type;
    // In pixels; x and y are measured from the parent's corner.
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    unsigned int id = 0;
    bool visible = true;
    bool disabled = false;
    bool modal = false;
    std::string look;
    std::string font;
    std::string text;
    std::string tooltip;
    float alpha = 1.0f;
    bool alwaysOnTop = false;
    float minWidth = -1.0f, minHeight = -1.0f;   ///< -1: never set
    float maxWidth = -1.0f, maxHeight = -1.0f;   ///< -1: never set
    float progress = -1.0f;                      ///< a progress bar's; -1: never set
    // Holds the alignment's enum value as a number; -1 until one is set.
    int horizontal = -1;
    int vertical = -1;
    // Filled by SetPropertyValue, except for "Size", which goes to width and height instead.
    std::map<std::string, std::string> properties;
    std::map<std::string, std::string> userStrings;
    // Borrowed; null for a window that has no parent, such as a layout's root.
    TorvaneApi::IGUIWindow* parent = nullptr;
};

/// The window operations the sections use, kept in a record; the GUI's
/// journal gets one line per call ("name op").
template <class Base>
class TMenuWindow : public Base
{
public:
    TMenuWindow(CMenuGUI& theGui, std::string name, std::string type) : gui(theGui)
    {
        record.name = std::move(name);
        record.type = std::move(type);
    }

    TorvaneApi::IGUIInterface* GetGUIInterface() override;
    TorvaneApi::IGUIWindow* GetParent() override { return record.parent; }
    std::string GetType() override { return record.type; }
    unsigned int GetID() override { return record.id; }
    std::string GetText() override { return record.text; }
    bool IsVisible() override { return record.visible; }
    // Answers for this window alone: a disabled parent does not make its children report disabled.
    bool IsDisabled(bool) override { return record.disabled; }
    // Operations that call Note leave a journal line as well as a new state. Those that do not,
    // such as SetID or SetSize, can be checked through the record only.
    void SetText(const std::string& value) override { Note("SetText"); record.text = value; }
    void Show() override { Note("Show"); record.visible = true; }
    void Hide() override { Note("Hide"); record.visible = false; }
    void Enable() override { record.disabled = false; }
    // Leaves no journal line, unlike Disable, so a test that looks for "name Disable" does not see
    // SetEnabled(false).
    void SetEnabled(bool enabled) override { record.disabled = !enabled; }
    void Activate() override { Note("Activate"); }
    void MoveToFront() override { Note("MoveToFront"); }
    void SetModalState(bool modal) override { record.modal = modal; }
    bool GetModalState() override { return record.modal; }
    TorvaneApi::IGUIFont* GetFont(bool) override;
    void Disable() override { Note("Disable"); record.disabled = true; }
    void SetID(unsigned int id) override { record.id = id; }
    void SetFont(const std::string& font) override { Note("SetFont"); record.font = font; }
    void AddChildWindow(TorvaneApi::IGUIWindow* child) override;
    void SetLookAndFeel(const std::string& look) override { Note("SetLookAndFeel"); record.look = look; }
    // Journaled, while SetXPosition and SetYPosition change the same fields silently.
    void SetPosition(float x, float y) override { Note("SetPosition"); record.x = x, record.y = y; }
    void SetXPosition(float x) override { record.x = x; }
    void SetYPosition(float y) override { record.y = y; }
    void SetSize(float w, float h) override { record.width = w, record.height = h; }
    void SetWidth(float w) override { record.width = w; }
    void SetHeight(float h) override { record.height = h; }
    float GetWidth() override { return record.width; }
    float GetHeight() override { return record.height; }
    // The record already counts in pixels, so the pixel size and the plain size are the same
    // number.
    float GetPixelSizeX() override { return record.width; }
    float GetPixelSizeY() override { return record.height; }
    /// The record's place below the parent's, as the GUI lays windows out.
    TorvaneMath::CRectangle GetUnclippedInnerRect() override
    {
        float left = record.x, top = record.y;
        if (record.parent != nullptr)
        {
            // Climbs through the parents until one has none, adding up their corners. A 30 by 40
            // window at (10, 20) in a parent at (100, 50) gives left 110, top 70, right 140,
            // bottom 110. Sizes of parents do not clip the result.
            const TorvaneMath::CRectangle parent = record.parent->GetUnclippedInnerRect();
            left += parent.left;
            top += parent.top;
        }
        return TorvaneMath::CRectangle(left, top, left + record.width, top + record.height);
    }
    float GetXPosition() override { return record.x; }
    float GetYPosition() override { return record.y; }
    void SetAlpha(float value) override { record.alpha = value; }
    float GetAlpha() override { return record.alpha; }
    void SetAlwaysOnTop(bool value) override { record.alwaysOnTop = value; }
    void SetUserString(const std::string& name, const std::string& value) override
    {
        record.userStrings[name] = value;
    }
    void SetMinSize(float w, float h) override { record.minWidth = w, record.minHeight = h; }
    void SetMaxSize(float w, float h) override { record.maxWidth = w, record.maxHeight = h; }
    void SetInheritsAlpha(bool) override {}
    void SetTooltipText(const std::string& value) override { record.tooltip = value; }
    void SetHorizontalAlignement(TorvaneApi::HORIZONTAL_ALLIGNEMENT value) override { record.horizontal = value; }
    void SetVerticalAlignement(TorvaneApi::VERTICAL_ALLIGNEMENT value) override { record.vertical = value; }
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* = nullptr) override
    {
        if (name == "Size")
        {
            // The GUI's own size text, as SetSize keeps it: pixels only.
            record.width = SizeOffset(value, 0), record.height = SizeOffset(value, 1);
            // Returns before the journal and the property map, so a size set as text leaves the
            // same trace as SetSize: just the two fields.
            return;
        }
        // The journal names the property but not its value; the value is in record.properties,
        // where a later one replaces it.
        Note("SetPropertyValue " + name);
        record.properties[name] = value;
    }
    using Base::GetPropertyValue;
    /// The GUI's own size text ("{{0,W},{0,H}}") of the record; any other property as the base reads it.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override
    {
        // std::to_string writes six decimals, so 120 by 24 reads "{{0,120.000000},{0,24.000000}}".
        // SizeOffset can read that text back, so a size can be copied from one window to another.
        if (name == "Size")
            return "{{0," + std::to_string(record.width) + "},{0," + std::to_string(record.height) + "}}";
        // Values kept in record.properties are not consulted here; a test reads those from the
        // record.
        return Base::GetPropertyValue(name, collection);
    }
    /// The offset of dimension `which` (0 width, 1 height) of a size text "{{S,W},{S,H}}".
    static float SizeOffset(const std::string& value, int which)
    {
        size_t at = 0;
        // Steps past one comma for the width and three for the height. In "{{0,120},{0,24}}" the
        // first comma leads to 120, the second parts the two dimensions and the third leads to 24.
        // The text must have all three commas, and the scale in front of each offset is ignored.
        for (int comma = 0; comma <= which * 2; ++comma)
            at = value.find(',', at) + 1;
        // std::stof stops at the closing brace, so the rest of the text need not be cut off. It
        // throws when no number stands at that place.
        return std::stof(value.substr(at));
    }

    CWindowRecord record;
    TorvaneApi::IGUIFont* drawFont = nullptr; ///< what GetFont hands out; else the GUI's font

protected:
    void Note(const std::string& operation);

    // The GUI owns its windows, so the reference holds for as long as the window does.
    CMenuGUI& gui;
};

using CMenuWindow = TMenuWindow<CStubGUIWindow<TorvaneApi::IGUIWindow>>;

/// A frame window's title bar, 20 pixels high at first.
class CMenuTitlebar : public TMenuWindow<CStubGUIWindow<TorvaneApi::IGUITitlebar>>
{
public:
    // Belongs to its frame and is not entered in the GUI's window map, so WindowGet and Record do
    // not find it by name. Tests reach it through GetTitlebar or the frame's titlebar member.
    CMenuTitlebar(CMenuGUI& theGui, const std::string& name) : TMenuWindow(theGui, name, "TaharezLook/Titlebar")
    {
        record.width = 100.0f;
        record.height = 20.0f;
    }
    bool IsDraggingEnabled() override { return true; }
    void SetDraggingEnabled(bool) override {}
};

/// A frame window with its title bar.
class CMenuFrame : public TMenuWindow<CStubGUIWindow<TorvaneApi::IGUIFrameWindow>>
{
public:
    CMenuFrame(CMenuGUI& theGui, const std::string& name, const std::string& type)
        : TMenuWindow(theGui, name, type), titlebar(theGui, name + "__auto_titlebar__")
    {
    }
    // The frame's switches give fixed answers and their setters do nothing: after
    // SetTitleBarEnabled(false), IsTitleBarEnabled still says true.
    bool IsSizingEnabled() override { return false; }
    bool IsFrameEnabled() override { return true; }
    bool IsTitleBarEnabled() override { return true; }
    bool IsCloseButtonEnabled() override { return true; }
    bool IsRollupEnabled() override { return true; }
    bool IsRolledup() override { return false; }
    float GetSizingBorderThickness() override { return 0.0f; }
    void SetSizingEnabled(bool) override {}
    void SetFrameEnabled(bool) override {}
    void SetTitleBarEnabled(bool) override {}
    void SetCloseButtonEnabled(bool) override {}
    void SetRollupEnabled(bool) override {}
    void ToggleRollup() override {}
    void SetSizingBorderThickness(float) override {}
    void OffsetPixelPosition(float, float) override {}
    bool IsDragMovingEnabled() override { return true; }
    void SetDragMovingEnabled(bool) override {}
    TorvaneApi::IGUIImage* GetNSSizingCursorImage() override { return nullptr; }
    TorvaneApi::IGUIImage* GetEWSizingCursorImage() override { return nullptr; }
    TorvaneApi::IGUIImage* GetNWSESizingCursorImage() override { return nullptr; }
    TorvaneApi::IGUIImage* GetNESWSizingCursorImage() override { return nullptr; }
    void SetNSSizingCursorImage(const std::string&, const std::string&) override {}
    void SetNSSizingCursorImage(TorvaneApi::IGUIImage*) override {}
    void SetEWSizingCursorImage(const std::string&, const std::string&) override {}
    void SetEWSizingCursorImage(TorvaneApi::IGUIImage*) override {}
    void SetNWSESizingCursorImage(const std::string&, const std::string&) override {}
    void SetNWSESizingCursorImage(TorvaneApi::IGUIImage*) override {}
    void SetNESWSizingCursorImage(const std::string&, const std::string&) override {}
    void SetNESWSizingCursorImage(TorvaneApi::IGUIImage*) override {}
    // Points into the frame, so it ends when the frame is removed.
    TorvaneApi::IGUITitlebar* GetTitlebar() override { return &titlebar; }
    /// TaharezLook's frame window look brings a size relative to the parent,
    /// which reads 0 x 0 in pixels: a caller that wants the layout's size keeps it.
    void SetLookAndFeel(const std::string& look) override
    {
        Note("SetLookAndFeel");
        record.look = look;
        // The order of calls counts: SetSize followed by SetLookAndFeel leaves 0 by 0, while
        // SetLookAndFeel followed by SetSize keeps the size.
        record.width = record.height = 0.0f;
    }

    CMenuTitlebar titlebar;
};

/// A check box.
class CMenuCheckbox : public TMenuWindow<CStubGUIWindow<TorvaneApi::IGUICheckbox>>
{
public:
    using TMenuWindow::TMenuWindow;
    bool IsPushed() override { return false; }
    // Changes the state and writes the journal line, but raises no event; a test that needs the
    // handler to run has to call it itself.
    void SetSelected(bool value) override { Note("SetSelected"); selected = value; }
    int GetSelected() override { return selected ? 1 : 0; }

    bool selected = false;
};

/// A list box.
class CMenuListbox : public TMenuWindow<GameFakes::CFakeListbox>
{
public:
    using TMenuWindow::TMenuWindow;
    void SetMultiselectEnabled(bool value) override { multiselect = value; }

    // Starts true, so false shows that the code under test turned multiple selection off.
    bool multiselect = true;
};

/// A progress bar.
class CMenuProgressBar : public TMenuWindow<CStubGUIWindow<TorvaneApi::IGUIProgressBar>>
{
public:
    using TMenuWindow::TMenuWindow;
    float GetProgress() override { return record.progress; }
    float GetStep() override { return 0.0f; }
    void SetProgress(float value) override { Note("SetProgress"); record.progress = value; }
    void SetStepSize(float) override {}
    void Step() override {}
    // Adds without limits and without a journal line: 0.5 adjusted by 0.75 reads 1.25.
    void AdjustProgress(float delta) override { record.progress += delta; }
};

/// A subscription: the window's name and the kind of event.
using CSubscription = std::pair<std::string, std::string>;

/// The GUI of the fake windows.
class CMenuGUI : public CStubGUIInterface
{
public:
    /// A window of the kind its type names.
    TorvaneApi::IGUIWindow* Make(const std::string& type, const std::string& name)
    {
        std::unique_ptr<TorvaneApi::IGUIWindow> window;
        // Goes by a part of the type's name, so "TaharezLook/FrameWindow" becomes a frame whatever
        // look stands in front. Types that match none of the four, buttons and sliders among them,
        // become plain windows. A new window class needs a branch here and one in Record.
        if (type.find("FrameWindow") != std::string::npos)
            window = std::make_unique<CMenuFrame>(*this, name, type);
        else if (type.find("Checkbox") != std::string::npos)
            window = std::make_unique<CMenuCheckbox>(*this, name, type);
        else if (type.find("Listbox") != std::string::npos)
            window = std::make_unique<CMenuListbox>(*this, name, type);
        else if (type.find("ProgressBar") != std::string::npos)
            window = std::make_unique<CMenuProgressBar>(*this, name, type);
        else
            window = std::make_unique<CMenuWindow>(*this, name, type);
        // Taken before the move, which leaves `window` empty.
        TorvaneApi::IGUIWindow* made = window.get();
        // A window already held under this name is destroyed here. WindowAdd refuses such a name
        // beforehand, and LoadWindow notes it in `duplicates`.
        windows[name] = std::move(window);
        return made;
    }

    /// Makes the windows of every layout file in `folder`.
    void LoadLayouts(const std::filesystem::path& folder)
    {
        // Reads the folder itself, not its subfolders, and in no fixed order. When two files share
        // a window name, which of them ends up in the map depends on that order.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
        {
            if (entry.path().extension() != ".layout")
                continue;
            TiXmlDocument document(entry.path().string());
            if (!document.LoadFile())
            {
                // A file that does not parse is noted and passed over, so the others still load
                // and a test can check that the list is empty.
                layoutErrors.push_back(entry.path().filename().string());
                continue;
            }
            // Takes every top-level window of the file, while LoadLayoutFile takes the first one
            // alone.
            for (TiXmlElement* window = document.RootElement()->FirstChildElement("Window"); window != nullptr;
                 window = window->NextSiblingElement("Window"))
                LoadWindow(*window, nullptr, entry.path().filename().string());
        }
    }

    /// Makes the windows of one layout file and hands out its root; null,
    /// and nothing made, when the file does not parse or a name is taken.
    TorvaneApi::IGUIWindow* LoadLayoutFile(const std::filesystem::path& path)
    {
        TiXmlDocument document(path.string());
        if (!document.LoadFile() || document.RootElement() == nullptr)
            return nullptr;
        TiXmlElement* root = document.RootElement()->FirstChildElement("Window");
        // The whole tree is checked before any window is made, so a clash deep inside the file
        // does not leave half a layout behind. The check is against windows that exist already,
        // not between the file's own windows.
        if (root == nullptr || HasTakenName(*root))
            return nullptr;
        LoadWindow(*root, nullptr, path.filename().string());
        // A root without a name attribute is stored, and found again, under the empty name.
        return windows.at(root->Attribute("name") ? root->Attribute("name") : "").get();
    }

    /// The record of the window of that name (it must exist).
    CWindowRecord& Record(const std::string& name);

    TorvaneApi::IGUIWindow* WindowGet(const std::string& name) override
    {
        // Tested first, so a test can make an existing window answer null. IsWindowPresent does
        // not look at this set and still says true for it.
        if (absent.count(name) != 0)
            return nullptr;
        const auto found = windows.find(name);
        // An unknown name throws instead of answering null, so a misspelled name in the code under
        // test shows at once.
        if (found == windows.end())
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "Window not found", "WindowGet", "fake", __LINE__);
        return found->second.get();
    }
    bool IsWindowPresent(const std::string& name) override { return windows.count(name) != 0; }
    TorvaneApi::IGUIWindow* WindowAdd(const std::string& type, const std::string& asked, const std::string&) override
    {
        // An empty name asks the GUI to name the window itself.
        const std::string name = asked.empty() ? "__Auto" + std::to_string(++autoNamed) : asked;
        // Self-made names run "__Auto1", "__Auto2" and so on, and pass the same check as names
        // asked for.
        if (windows.count(name) != 0)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "Window exists", "WindowAdd", "fake", __LINE__);
        journal.push_back(name + " WindowAdd");
        return Make(type, name);
    }
    void WindowRemove(TorvaneApi::IGUIWindow* window) override
    {
        // The name has to be found first, as erasing destroys the window and its pointer is dead
        // afterwards. The window's subscriptions and its layoutOf entry stay, so a test can still
        // read them.
        const std::string name = NameOf(window);
        journal.push_back(name + " WindowRemove");
        windows.erase(name);
    }
    float GetRenderAreaWidth() override { return renderWidth; }
    float GetRenderAreaHeight() override { return renderHeight; }
    void SubscribeWindowToPushButtonEvent(TorvaneApi::IGUIWindow* window, Core::IEventable* theReceiver) override
    {
        Subscribe(window, theReceiver, "click", "/Button");
    }
    void SubscribeWindowToCheckStateChangeCheckBoxEvent(TorvaneApi::IGUIWindow* window,
                                                        Core::IEventable* theReceiver) override
    {
        Subscribe(window, theReceiver, "check", "/Checkbox");
    }
    void SubscribeWindowToSelectionChangedListBoxEvent(TorvaneApi::IGUIWindow* window,
                                                       Core::IEventable* theReceiver) override
    {
        Subscribe(window, theReceiver, "select", "/Listbox");
    }
    void SubscribeWindowToValueChangedSliderEvent(TorvaneApi::IGUIWindow* window, Core::IEventable* theReceiver) override
    {
        // Make has no slider class; the check goes by the type's text, so a plain window of type
        // "TaharezLook/Slider" is accepted.
        Subscribe(window, theReceiver, "slide", "/Slider");
    }
    void SubscribeWindowToCloseClickedFrameWindowEvent(TorvaneApi::IGUIWindow* window,
                                                       Core::IEventable* theReceiver) override
    {
        Subscribe(window, theReceiver, "close", "/FrameWindow");
    }
    void MouseCursorSetPosition(const TorvaneMath::CVector2& position) override { cursor = position; }
    void SignalRedraw() override { ++redraws; }

    /// The kinds subscribed for the window of that name.
    std::vector<std::string> KindsOf(const std::string& name) const
    {
        // Kinds come in the order they were subscribed, and a kind subscribed twice appears twice,
        // which lets a test catch double subscriptions.
        std::vector<std::string> kinds;
        for (const CSubscription& subscription : subscriptions)
            if (subscription.first == name)
                kinds.push_back(subscription.second);
        return kinds;
    }
    /// The place of the first journal line, or -1.
    int JournalIndex(const std::string& line) const
    {
        // Compares the full line, such as "Title SetText". Two results show which operation came
        // first, once both are known not to be -1; repeats after the first match are not seen.
        for (size_t index = 0; index < journal.size(); ++index)
            if (journal[index] == line)
                return static_cast<int>(index);
        return -1;
    }

    // Owns the windows. Pointers handed out last until the window is removed or another is made
    // under its name.
    std::map<std::string, std::unique_ptr<TorvaneApi::IGUIWindow>> windows;
    std::map<std::string, std::string> layoutOf;   ///< window name -> layout file
    std::vector<std::string> duplicates;           ///< names two layout windows share
    std::vector<std::string> layoutErrors;         ///< layout files that did not parse
    std::vector<CSubscription> subscriptions;
    // One line per noted operation over all windows, in the order they happened; it is not emptied
    // here, so a test that wants one step alone clears it first.
    std::vector<std::string> journal;
    int autoNamed = 0;                             ///< windows the GUI named itself
    std::set<std::string> absent;                  ///< names WindowGet answers with null
    // Borrowed, and overwritten by each subscription; earlier receivers are not kept.
    Core::IEventable* receiver = nullptr;          ///< the last subscription's receiver
    // Starts outside the screen, so a test can tell a cursor moved to (0, 0) from one not moved.
    TorvaneMath::CVector2 cursor{-1.0f, -1.0f};
    int redraws = 0;
    TorvaneApi::IGUIFont* font = nullptr;          ///< every window's font; null: none
    float renderWidth = 0.0f;                      ///< the render area's size
    float renderHeight = 0.0f;

private:
    void Subscribe(TorvaneApi::IGUIWindow* window, Core::IEventable* theReceiver, const std::string& kind,
                   const std::string& typeEnd)
    {
        const std::string type = window->GetType();
        // The length is compared first because the subtraction is unsigned and would wrap for a
        // type shorter than the ending. The slash belongs to the ending: "TaharezLook/Button"
        // passes for "/Button", "TaharezLook/RadioButton" does not.
        if (type.size() < typeEnd.size() || type.compare(type.size() - typeEnd.size(), typeEnd.size(), typeEnd) != 0)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "Invalid control type trying to subscribe to GUI event",
                                "Subscribe", "fake", __LINE__);
        // Reached only after the type check, so a refused subscription leaves no receiver, entry
        // or journal line.
        receiver = theReceiver;
        const std::string name = NameOf(window);
        subscriptions.emplace_back(name, kind);
        journal.push_back(name + " subscribe " + kind);
    }

    std::string NameOf(TorvaneApi::IGUIWindow* window) const
    {
        // Searches by address, as the window interface is not asked for its name. A window the map
        // does not hold, such as a frame's title bar, gives an empty string.
        for (const auto& entry : windows)
            if (entry.second.get() == window)
                return entry.first;
        return std::string();
    }

    static float Offset(const std::string& value, int which)
    {
        // "{{0,A},{0,B}}": the offsets A and B of the two dimensions.
        size_t at = 0;
        // Walks the commas as SizeOffset does: in "{{0,15},{0,40}}" the first leads to 15 and the
        // third to 40. Positions and sizes in the layout files share this form.
        for (int comma = 0; comma <= which * 2; ++comma)
            at = value.find(',', at) + 1;
        return std::stof(value.substr(at));
    }

    // Looks at the element and everything below it, and stops at the first name already held.
    bool HasTakenName(TiXmlElement& element) const
    {
        if (windows.count(element.Attribute("name") ? element.Attribute("name") : "") != 0)
            return true;
        for (TiXmlElement* child = element.FirstChildElement("Window"); child != nullptr;
             child = child->NextSiblingElement("Window"))
            if (HasTakenName(*child))
                return true;
        return false;
    }

    // Makes the window, fills its record from the file and then goes on to its children, so a
    // parent exists before any child points at it. The record is written directly, and loading
    // therefore adds nothing to the journal.
    void LoadWindow(TiXmlElement& element, TorvaneApi::IGUIWindow* parent, const std::string& file)
    {
        const std::string name = element.Attribute("name") ? element.Attribute("name") : "";
        // Has to come before Make, which puts the new window in the old one's place and so hides
        // the clash.
        if (windows.count(name) != 0)
            duplicates.push_back(name);
        TorvaneApi::IGUIWindow* window = Make(element.Attribute("type") ? element.Attribute("type") : "", name);
        layoutOf[name] = file;
        // Stays valid while more windows are added, since the map holds pointers and the windows
        // themselves do not move.
        CWindowRecord& record = Record(name);
        record.parent = parent;
        for (TiXmlElement* property = element.FirstChildElement("Property"); property != nullptr;
             property = property->NextSiblingElement("Property"))
        {
            const std::string key = property->Attribute("name") ? property->Attribute("name") : "";
            const std::string value = property->Attribute("value") ? property->Attribute("value") : "";
            // Properties other than these five are passed over and do not reach record.properties.
            // For "Visible" just the exact text "False" hides the window, and an "ID" that is not
            // a number makes std::stoul throw.
            if (key == "Position")
                record.x = Offset(value, 0), record.y = Offset(value, 1);
            else if (key == "Size")
                record.width = Offset(value, 0), record.height = Offset(value, 1);
            else if (key == "ID")
                record.id = static_cast<unsigned int>(std::stoul(value));
            else if (key == "Visible")
                record.visible = value != "False";
            else if (key == "Text")
                record.text = value;
        }
        for (TiXmlElement* child = element.FirstChildElement("Window"); child != nullptr;
             child = child->NextSiblingElement("Window"))
            LoadWindow(*child, window, file);
    }
};

// Defined here because it converts the GUI to its interface, which needs the complete class.
template <class Base>
TorvaneApi::IGUIInterface* TMenuWindow<Base>::GetGUIInterface()
{
    return &gui;
}

template <class Base>
TorvaneApi::IGUIFont* TMenuWindow<Base>::GetFont(bool)
{
    // A window's own font first, then the one every window of the GUI shares.
    return drawFont != nullptr ? drawFont : gui.font;
}

// Joins name and operation with a space, so Hide on a window named "Map" adds "Map Hide".
// JournalIndex expects lines in exactly this form.
template <class Base>
void TMenuWindow<Base>::Note(const std::string& operation)
{
    gui.journal.push_back(record.name + " " + operation);
}

template <class Base>
void TMenuWindow<Base>::AddChildWindow(TorvaneApi::IGUIWindow* child)
{
    // The child comes as a plain interface without access to its record, so its name is looked up
    // by address and the record fetched through that. A child the GUI does not hold changes
    // nothing. Parents keep no list of children, so moving a child needs no step at its old
    // parent.
    for (auto& entry : gui.windows)
        if (entry.second.get() == child)
            gui.Record(entry.first).parent = this;
}

inline CWindowRecord& CMenuGUI::Record(const std::string& name)
{
    // at throws std::out_of_range for an unknown name. Names in `absent` are still found here,
    // unlike through WindowGet.
    TorvaneApi::IGUIWindow* window = windows.at(name).get();
    // Each window class comes from its own instance of the template, and these share no base that
    // carries the record, so the kinds are tried one by one.
    if (auto* frame = dynamic_cast<CMenuFrame*>(window))
        return frame->record;
    if (auto* box = dynamic_cast<CMenuCheckbox*>(window))
        return box->record;
    if (auto* list = dynamic_cast<CMenuListbox*>(window))
        return list->record;
    if (auto* bar = dynamic_cast<CMenuProgressBar*>(window))
        return bar->record;
    // The reference cast throws std::bad_cast for a class not handled above, where a pointer cast
    // would give null.
    return dynamic_cast<CMenuWindow&>(*window).record;
}

}

#endif
