#ifndef TESTS_GAME_SCREENGUIFAKES_H
#define TESTS_GAME_SCREENGUIFAKES_H

// A GUI for the game's screens that records what they do: windows by name
// (made on first mention by the test), their visibility, modality, enabled
// state, position and text, the root sheet, the cursor and the redraws, in
// one call log. A name the test did not make is missing, as the real GUI
// answers: code 7 from WindowGet.

#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RecordingWindowFakes.h"
#include "tests/support/StubGUIInterface.h"

#include "game/flow/GameManager.h"
#include "game/flow/states/GameStates.h"

#include "tests/support/LogicFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <Core/SerializableEvent.h>

#include <Core/CoreException.h>
#include <TorvaneApi/GUIResources.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ScreenFakes
{

/// A font whose text is 10 pixels per character.
class CFakeFont : public TorvaneApi::IGUIFont
{
public:
    void DrawText(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CRectangle&, float,
                  float) override {}
    void DrawText(const std::string&, const TorvaneMath::CVector3&, const TorvaneMath::CRectangle&,
                  const TorvaneApi::CColourValue&, float, float) override {}
    void DrawText(const std::string&, const TorvaneMath::CRectangle&, float, float, float) override {}
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, TorvaneApi::GUI_TEXT_FORMATTING,
                          float, float) override { return 0; }
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, TorvaneApi::GUI_TEXT_FORMATTING,
                          const TorvaneApi::CColourValue&, float, float) override { return 0; }
    void DrawText(const std::string&, const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&, float,
                  float) override {}
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&,
                          TorvaneApi::GUI_TEXT_FORMATTING, float, float) override { return 0; }
    unsigned int DrawText(const std::string&, const TorvaneMath::CRectangle&, float, const TorvaneMath::CRectangle&,
                          TorvaneApi::GUI_TEXT_FORMATTING, const TorvaneApi::CColourValue&, float, float) override
    {
        return 0;
    }
    void SetNativeResolution(int16_t, int16_t) override {}
    void NotifyScreenResolution(int16_t, int16_t) override {}
    float GetLineSpacing(float) override { return 12.0f; }
    float GetFontHeight(float) override { return 12.0f; }
    float GetBaseline(float) override { return 10.0f; }
    float GetTextExtent(const std::string& text, float scale) override { return 10.0f * text.size() * scale; }
    unsigned int GetCharAtPixel(const std::string&, unsigned int, float, float) override { return 0; }
    unsigned int GetCharAtPixel(const std::string&, float, float) override { return 0; }
    unsigned int GetFormatedLineCount(const std::string&, const TorvaneMath::CRectangle&,
                                      TorvaneApi::GUI_TEXT_FORMATTING, float) override { return 0; }
    float GetFormatedTextExtent(const std::string&, const TorvaneMath::CRectangle&, TorvaneApi::GUI_TEXT_FORMATTING,
                                float) override { return 0.0f; }
    void SetDefaultResourceGroup(const std::string&) override {}
    std::string GetDefaultResourceGroup() override { return std::string(); }
};

/// A window recording its state; calls go to the GUI's log as "<op> <name>".
template <class Window>
class TScreenWindow : public GameFakes::TSwitchedWindow<Window>
{
public:
    TScreenWindow(std::string theName, std::vector<std::string>& theCalls) : name(std::move(theName)), calls(theCalls)
    {
        this->visible = false;
    }

    void Show() override
    {
        this->visible = true;
        calls.push_back("Show " + name);
    }
    void Hide() override
    {
        this->visible = false;
        calls.push_back("Hide " + name);
    }
    void SetModalState(bool value) override
    {
        modal = value;
        calls.push_back(std::string(value ? "Modal " : "Modeless ") + name);
    }
    bool GetModalState() override { return modal; }
    void SetPosition(float newX, float newY) override
    {
        x = newX;
        y = newY;
    }
    void SetXPosition(float newX) override { x = newX; }
    void SetYPosition(float newY) override { y = newY; }
    void SetSize(float newWidth, float newHeight) override
    {
        this->width = newWidth;
        this->height = newHeight;
    }
    float GetXPosition() override { return x; }
    float GetYPosition() override { return y; }
    float GetWidth() override { return this->width; }
    float GetHeight() override { return this->height; }
    float GetAlpha() override { return this->alpha; }
    TorvaneApi::IGUIFont* GetFont(bool) override { return &font; }
    void AddChildWindow(TorvaneApi::IGUIWindow* window) override
    {
        this->children.push_back(window);
        calls.push_back("Adopt " + name);
    }

    std::string name;
    std::vector<std::string>& calls;
    bool modal = false;
    float x = 0.0f;
    float y = 0.0f;
    CFakeFont font;
};

using CScreenWindow = TScreenWindow<TorvaneApi::IGUIWindow>;

/// A list box that records like the other windows.
using CScreenListbox = GameFakes::TFakeListbox<TScreenWindow<TorvaneApi::IGUIListbox>>;

/// The GUI of the screens: named windows, root sheet, cursor and redraws, logged.
class CScreenGUI : public CStubGUIInterface
{
public:
    /// Makes the windows of those names (the list box "ProfileList" as one).
    void Add(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            if (std::string(name) == "ProfileList")
                windows[name] = std::make_unique<CScreenListbox>(name, calls);
            else
                windows[name] = std::make_unique<CScreenWindow>(name, calls);
        }
    }
    /// The window of that name (made by Add).
    CScreenWindow& Window(const std::string& name) { return *dynamic_cast<CScreenWindow*>(windows.at(name).get()); }
    /// The list box "ProfileList".
    CScreenListbox& List() { return *dynamic_cast<CScreenListbox*>(windows.at("ProfileList").get()); }

    void EnterContext() override { ++depth; }
    void LeaveContext() override { --depth; }
    TorvaneApi::IGUIWindow* WindowGet(const std::string& name) override
    {
        outsideContext = outsideContext || depth == 0;
        const auto found = windows.find(name);
        if (found == windows.end())
            throw Core::CCoreException(Core::E_INVALID_OPERATION, "no window " + name, "WindowGet", "fake", 0);
        return found->second.get();
    }
    bool IsWindowPresent(const std::string& name) override { return windows.count(name) != 0; }
    void SignalRedraw() override { calls.push_back("Redraw"); }
    void SetRootSheet(TorvaneApi::IGUIWindow* sheet) override
    {
        root = sheet;
        calls.push_back("Root " + (sheet != nullptr ? NameOf(sheet) : std::string("none")));
    }
    TorvaneApi::IGUIWindow* GetRootSheet() override { return root; }
    void MouseCursorShow() override
    {
        cursor = true;
        calls.push_back("Cursor shown");
    }
    void MouseCursorHide() override
    {
        cursor = false;
        calls.push_back("Cursor hidden");
    }
    bool MouseCursorIsVisible() override { return cursor; }
    bool InjectMousePosition(float atX, float atY) override
    {
        mouse.emplace_back(atX, atY);
        return true;
    }
    float GetRenderAreaWidth() override { return 1281.0f; }
    float GetRenderAreaHeight() override { return 1023.0f; }

    /// The name a window was made with.
    std::string NameOf(TorvaneApi::IGUIWindow* window) const
    {
        for (const auto& one : windows)
            if (one.second.get() == window)
                return one.first;
        return "?";
    }

    std::map<std::string, std::unique_ptr<TorvaneApi::IGUIWindow>> windows;
    std::vector<std::string> calls;
    TorvaneApi::IGUIWindow* root = nullptr;
    bool cursor = false;
    std::vector<std::pair<float, float>> mouse;   ///< where the cursor was put, in order
    int depth = 0;
    bool outsideContext = false;
};

/// A notifiable that also notes the start code each scene request found stored.
class CStartCodeNotifiable : public LogicFakes::RecordingNotifiable
{
public:
    int PostEvent(Core::IEvent* event) override
    {
        if (dynamic_cast<Core::CSerializableEvent*>(event) != nullptr)
            codes.push_back(Ashgrave::GetRPGGameManager().GetSceneStartMode());
        return RecordingNotifiable::PostEvent(event);
    }
    std::vector<int> codes;
};

/// The game singleton with the screens' GUI, a recording notifiable, the
/// flow states built and the project in a folder of its own ("<folder>/Game/Bin").
class CScreenTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        Ashgrave::SModuleInterfaces found;
        found.gui = &gui;
        manager.SetInterfaces(found);
        manager.SetNotifiable(&notifiable);
        manager.SetProjectDirectory(folder + "/Game/Bin");
        manager.SetGameLog(&gameLog);
        ResetProfiles();
        manager.GetGameStates().InitilizeStates(nullptr);
    }

    void TearDown() override
    {
        ResetProfiles();
        GameShellFakes::ResetGameManager();
        manager.SetPendingAction(0);
        manager.SetProjectDirectory(std::string());
        TempFolderTest::TearDown();
    }

    /// Only the default profile is left, and current.
    void ResetProfiles()
    {
        Ashgrave::CProfilesManager& profiles = manager.GetProfiles();
        while (!profiles.GetProfiles().empty())
            profiles.DeleteProfile(profiles.GetProfiles().front().name);
        profiles.AddDefaultProfile();
    }

    /// The path of each scene load the game asked for, in order.
    std::vector<std::string> RequestedScenes() const
    {
        std::vector<std::string> scenes;
        for (Core::IEvent* event : notifiable.posted)
            if (auto* request = dynamic_cast<Core::CSerializableEvent*>(event))
                scenes.push_back(*static_cast<const std::string*>(request->GetArchive()));
        return scenes;
    }

    /// The name of the current flow state.
    std::string Current() const { return GameShellFakes::CurrentStateName(); }

    /// The calls logged since the last look, and forgets them.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> taken;
        taken.swap(gui.calls);
        return taken;
    }

    Ashgrave::CRPGGameManager& manager = Ashgrave::GetRPGGameManager();
    CScreenGUI gui;
    CStartCodeNotifiable notifiable;
    TestSupport::CMemoryLog gameLog;
};

}

#endif
