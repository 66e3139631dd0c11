// Who a window belongs to: the owner current on the thread that made it,
// the one of its topmost window for a window under another; and the removal
// of an owner's windows, which takes whole trees, leaves the other owner's,
// and detaches what held the removed ones (the sheet collection, the root
// sheet, the names, the wrappers).

#include "tests/support/GuiFacadeScene.h"
#include "tests/support/ThrownException.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUIOwners.h>
#include <TorvaneApi/GUIWindow.h>

#include <string>
#include <thread>

namespace
{

using TorvaneApi::CGUIOwnerScope;
using TorvaneApi::GUI_OWNER_PROJECT;
using TorvaneApi::GUI_OWNER_SCENE;
using TorvaneApi::IGUIWindow;

class WindowOwnersTest : public TestSupport::CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        CEGUI::WindowManager::setDefaultResourceGroup("Custom");
    }

    void TearDown() override
    {
        CEGUI::WindowManager::setDefaultResourceGroup("");
        CGuiFacadeTest::TearDown();
    }

    /// A window of `type` named `name`, under `parent` when given.
    IGUIWindow* Add(const char* type, const char* name, IGUIWindow* parent = nullptr)
    {
        IGUIWindow* window = facade->WindowAdd(type, name, "");
        if (parent != nullptr)
            parent->AddChildWindow(window);
        return window;
    }

    /// Whose the window is, by the owner's name.
    std::string Owner(IGUIWindow* window) const
    {
        return facade->GetWindowOwner(window) == GUI_OWNER_SCENE ? "scene" : "project";
    }
};

TEST_F(WindowOwnersTest, AWindowIsItsThreadsCurrentOwnersAndAChildIsItsSheetsOwners)
{
    EXPECT_EQ(facade->GetCurrentOwner(), GUI_OWNER_PROJECT) << "a thread starts with the project";
    IGUIWindow* menu = Add("DefaultWindow", "Menu");
    IGUIWindow* hud = nullptr;
    IGUIWindow* loose = nullptr;
    IGUIWindow* inMenu = nullptr;
    IGUIWindow* panel = nullptr;
    TorvaneApi::GUI_OWNER elsewhere = GUI_OWNER_SCENE;
    {
        CGUIOwnerScope scene(facade.get(), GUI_OWNER_SCENE);
        hud = Add("DefaultWindow", "Hud");
        loose = Add("TaharezLook/Button", "Loose");
        inMenu = Add("TaharezLook/Button", "InMenu", menu);
        panel = facade->LoadWindowLayout("WindowsPanel.layout", false);
        {
            CGUIOwnerScope project(facade.get(), GUI_OWNER_PROJECT);
            Add("TaharezLook/Button", "InHud", hud);
        }
        EXPECT_EQ(facade->GetCurrentOwner(), GUI_OWNER_SCENE) << "an inner scope put back the outer one's owner";
        std::thread([&] { elsewhere = facade->GetCurrentOwner(); }).join();
    }
    EXPECT_EQ(facade->GetCurrentOwner(), GUI_OWNER_PROJECT);
    EXPECT_EQ(elsewhere, GUI_OWNER_PROJECT) << "another thread took this thread's owner";

    const struct
    {
        IGUIWindow* window;
        const char* owner;
    } cases[] = {
        {menu, "project"},
        {inMenu, "project"},   // made for the scene, under the project's sheet
        {hud, "scene"},
        {facade->WindowGet("InHud"), "scene"},   // made for the project, under the scene's sheet
        {loose, "scene"},
        {panel, "scene"},
        {facade->WindowGet("Ok"), "scene"},   // a layout's window, under its root
    };
    for (const auto& each : cases)
        EXPECT_EQ(Owner(each.window), each.owner) << each.window->GetName();

    // A child taken out of its sheet is its own top again: its owner is its own.
    menu->RemoveChildWindow(inMenu);
    EXPECT_EQ(Owner(inMenu), "scene");

    EXPECT_EQ(TestSupport::Thrown([&] { facade->GetWindowOwner(nullptr); }).GetErrorCode(), Core::E_INVALID_POINTER);
    facade->WindowRemove(loose);
    EXPECT_EQ(TestSupport::Thrown([&] { facade->GetWindowOwner(loose); }).GetErrorCode(),
              Core::E_INVALID_OPERATION);
}

TEST_F(WindowOwnersTest, RemovingTheScenesWindowsTakesTheirTreesLeavesTheProjectsAndDetachesWhatHeldThem)
{
    IGUIWindow* menu = Add("DefaultWindow", "Menu");
    IGUIWindow* hud = nullptr;
    IGUIWindow* spin = nullptr;
    {
        CGUIOwnerScope scene(facade.get(), GUI_OWNER_SCENE);
        hud = Add("DefaultWindow", "Hud");
        spin = Add("TaharezLook/Button", "Spin", hud);
        Add("TaharezLook/Button", "Loose");
        Add("TaharezLook/Button", "InMenu", menu);
        facade->LoadWindowLayout("WindowsPanel.layout", false);
    }
    facade->SetRootSheet(hud);
    ASSERT_EQ(facade->GetSheets()->GetInstance("Hud"), hud);

    gui->RemoveWindowsOf(GUI_OWNER_SCENE);

    for (const char* gone : {"Hud", "Spin", "Loose", "Panel", "Ok"})
        EXPECT_FALSE(facade->IsWindowPresent(gone)) << gone;
    for (const char* kept : {"Menu", "InMenu"})
        EXPECT_TRUE(facade->IsWindowPresent(kept)) << kept;
    EXPECT_EQ(facade->GetSheets()->GetInstance("Hud"), nullptr);
    EXPECT_EQ(facade->GetSheets()->GetInstance("Menu"), menu);
    EXPECT_EQ(facade->GetRootSheet(), nullptr);
    // Holders of a removed window's wrapper find it refusing, not freed.
    EXPECT_EQ(TestSupport::Thrown([&] { spin->GetText(); }).GetErrorCode(), Core::E_INVALID_OPERATION);
    // The names are free for the scene that comes next, and nothing else goes.
    IGUIWindow* again = nullptr;
    {
        CGUIOwnerScope scene(facade.get(), GUI_OWNER_SCENE);
        again = Add("DefaultWindow", "Hud");
        Add("TaharezLook/Button", "Spin", again);
    }
    EXPECT_EQ(facade->GetSheets()->GetInstance("Hud"), again);
    gui->RemoveWindowsOf(GUI_OWNER_PROJECT);
    EXPECT_FALSE(facade->IsWindowPresent("Menu"));
    EXPECT_TRUE(facade->IsWindowPresent("Spin"));
    EXPECT_TRUE(CeguiTroubles().empty());
}

}
