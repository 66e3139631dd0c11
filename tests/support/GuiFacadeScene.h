#ifndef TESTS_SUPPORT_GUIFACADESCENE_H
#define TESTS_SUPPORT_GUIFACADESCENE_H

// The GUI API object over CEGUI on a small GL window: the sample project's
// graphics set-up (its GUI.zip brings the TaharezLook scheme, cursor and the
// DejaVu fonts), a GUI manager started with the sample's configured names,
// and the facade over it. Everything runs on the test's own thread, which
// owns the GL context. The tests' own GUI files (layouts, image sets) lie in
// tests/gui/data, reachable through the Ogre group "Custom".
//
//   class WindowsTest : public TestSupport::CGuiFacadeTest {};
//   TEST_F(WindowsTest, ...) { TorvaneApi::IGUIWindow* w = facade->WindowAdd("DefaultWindow", "Root", ""); ... }

#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include <Core/CoreProperty.h>
#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>
#include <string>
#include <typeinfo>

namespace TestSupport
{

class CGuiFacadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        inBin = std::make_unique<CWorkingFolder>(SampleFolder() + "/Bin");
        application = std::make_unique<Prismane::CGraphicApplicationManager>();
        application->SetLog(&log);
        application->SetResolution("320 x 240");
        application->SetDriver("OpenGL Rendering Subsystem");
        ASSERT_TRUE(application->Setup()) << log.Text();
        AddCustomGroup();
        gui = std::make_unique<Prismane::CGUIManager>(true, application.get(), "", "TaharezLook.scheme",
                                                      "DejaVuSans-12.font", "DejaVuSans-12", "MouseArrow",
                                                      "TaharezLook", "TaharezLook.looknfeel");
        gui->Initialize();
        gui->LoadScheme("");
        gui->SetDefaultMouseCursor("", "");
        gui->CreateAndSetDefaultFont("", "");
        facade = std::make_unique<TorvaneApi::CGUIAPIInterface>(gui.get(), application->GetRenderCriticalSection());
    }

    void TearDown() override
    {
        facade.reset();
        gui.reset();
        application.reset();
        inBin.reset();
    }

    /// CEGUI's system.
    CEGUI::System& System() const { return *gui->GetSystem(); }
    /// CEGUI's default GUI context (root window, cursor, input).
    CEGUI::GUIContext& Context() const { return gui->GetSystem()->getDefaultGUIContext(); }
    /// CEGUI's window manager.
    static CEGUI::WindowManager& Windows() { return CEGUI::WindowManager::getSingleton(); }
    /// Renders one frame of the application (Ogre draws the scene, CEGUI the GUI).
    void RenderFrame() { application->GetRoot()->renderOneFrame(0.016f); }

    /// CEGUI's errors and warnings in the engine's log so far, but for its
    /// note on the process locale, which it repeats on every parse whatever
    /// the files hold (the engine parses its numbers in the C locale itself).
    std::vector<std::string> CeguiTroubles() const
    {
        std::vector<std::string> troubles;
        for (const CMemoryLog::Line& line : log.Lines())
            if (line.first.rfind("CEGUI: ", 0) == 0 &&
                (line.second == Core::LMT_ERROR || line.second == Core::LMT_WARNING) &&
                line.first.find("The C locale for LC_NUMERIC") == std::string::npos)
                troubles.push_back(line.first);
        return troubles;
    }

    /// One frame as the application's tick renders it (CEGUI draws while the
    /// frame's rendering is queued), read from the back buffer before the swap.
    Ogre::Image DrawnFrame()
    {
        Ogre::Root& root = *application->GetRoot();
        Ogre::RenderWindow* window = application->GetWindow();
        Ogre::Image image(Ogre::PF_BYTE_RGBA, window->getWidth(), window->getHeight());
        Ogre::FrameEvent event;
        event.timeSinceLastFrame = 0.016f;
        root._fireFrameStarted(event);
        root.getRenderSystem()->_updateAllRenderTargets(false);
        root._fireFrameRenderingQueued(event);
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), image.getPixelBox(),
                                     Ogre::RenderTarget::FB_BACK);
        root.getRenderSystem()->_swapAllRenderTargetBuffers();
        root._fireFrameEnded(event);
        return image;
    }

    /// The pixels of the rectangle [x0, x1) x [y0, y1) that differ between two frames.
    static int Changed(const Ogre::Image& a, const Ogre::Image& b, unsigned x0, unsigned y0, unsigned x1, unsigned y1)
    {
        int changed = 0;
        for (unsigned y = y0; y < y1; ++y)
            for (unsigned x = x0; x < x1; ++x)
            {
                const Ogre::ColourValue p = a.getColourAt(x, y, 0), q = b.getColourAt(x, y, 0);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f ? 1 : 0;
            }
        return changed;
    }

    CMemoryLog log;
    std::unique_ptr<CWorkingFolder> inBin;
    std::unique_ptr<Prismane::CGraphicApplicationManager> application;
    std::unique_ptr<Prismane::CGUIManager> gui;
    std::unique_ptr<TorvaneApi::CGUIAPIInterface> facade;

private:
    /// The Ogre group "Custom" over tests/gui/data, as projects give it for their own GUI files.
    static void AddCustomGroup()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (!groups.resourceGroupExists("Custom"))
            groups.createResourceGroup("Custom");
        const std::string data = SourceRoot() + "/tests/gui/data";
        if (!groups.resourceLocationExists(data, "Custom"))
            groups.addResourceLocation(data, "FileSystem", "Custom");
        groups.initialiseResourceGroup("Custom");
    }
};

/// The facade scene with a root sheet "Sheet", and what the widget tests
/// share: new windows on the sheet, wrappers of windows CEGUI made, the
/// CEGUI window of a wrapper.
class CGuiSheetTest : public CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        facade->SetRootSheet(sheet);
    }

    /// A new window of `type` on the sheet, seen through interface I.
    template <class I>
    I* Add(const std::string& type, const std::string& name)
    {
        TorvaneApi::IGUIWindow* window = facade->WindowAdd(type, name, "");
        sheet->AddChildWindow(window);
        auto* wrapper = dynamic_cast<I*>(window);
        EXPECT_NE(wrapper, nullptr) << type;
        return wrapper;
    }

    /// The factory's wrapper of a window CEGUI made, seen through interface I.
    template <class I = TorvaneApi::IGUIWindow>
    I* Wrapped(CEGUI::Window* window) const
    {
        return dynamic_cast<I*>(TorvaneApi::FindWindowWrapper(window, facade.get()));
    }

    /// The CEGUI window a wrapper wraps.
    static CEGUI::Window& Cegui(TorvaneApi::IGUIWindow* wrapper) { return *TorvaneApi::CeguiWindowOf(wrapper); }

    /// Clones `original` (its "Component" made "True" first) as "<name>Copy"
    /// and checks what every copy is: found by that name, a window of its own
    /// of the same class and type, with the same rows, "Component" back to
    /// "False" while the original's stays. Null (and a failure) when no copy came.
    TorvaneApi::IGUIWindow* CheckedClone(TorvaneApi::IGUIWindow* original)
    {
        original->SetPropertyValue("Component", "True", nullptr);
        const std::string name = original->GetName() + "Copy";
        auto* copy = dynamic_cast<TorvaneApi::IGUIWindow*>(original->Clone(name, nullptr));
        EXPECT_NE(copy, nullptr);
        if (copy == nullptr)
            return nullptr;
        EXPECT_EQ(facade->WindowGet(name), copy);
        EXPECT_EQ(typeid(*copy), typeid(*original));
        EXPECT_EQ(copy->GetType(), original->GetType());
        EXPECT_NE(&Cegui(copy), &Cegui(original));
        const int rows = original->GetNumProperties();
        EXPECT_EQ(copy->GetNumProperties(), rows);
        for (int index = 0; index < rows && index < copy->GetNumProperties(); ++index)
            EXPECT_EQ(copy->GetProperty(index)->GetName(), original->GetProperty(index)->GetName());
        EXPECT_EQ(copy->GetPropertyValue(rows - 1, nullptr), "False");
        EXPECT_EQ(original->GetPropertyValue(rows - 1, nullptr), "True");
        return copy;
    }

    /// A row a class adds before "Component": linked, writable, without description.
    struct COwnRow
    {
        const char* name;
        Core::COREPROPERTY_TYPE type;
        std::vector<std::string> options;
    };

    /// Checks a window's table: the common rows from "Name" to
    /// "Mouse_pass_trough", then `own` in order, then "Component" last.
    static void ExpectOwnRows(TorvaneApi::IGUIWindow* window, const std::vector<COwnRow>& own)
    {
        const int rows = 24 + static_cast<int>(own.size());
        ASSERT_EQ(window->GetNumProperties(), rows);
        EXPECT_EQ(window->GetProperty(0)->GetName(), "Name");
        EXPECT_EQ(window->GetProperty(22)->GetName(), "Mouse_pass_trough");
        for (size_t i = 0; i < own.size(); ++i)
        {
            SCOPED_TRACE(own[i].name);
            const Core::CCoreProperty* row = window->GetProperty(23 + static_cast<int>(i));
            ASSERT_EQ(row, window->GetProperty(own[i].name));
            EXPECT_EQ(row->GetName(), own[i].name);
            EXPECT_EQ(row->GetType(), own[i].type);
            EXPECT_TRUE(row->GetLinked());
            EXPECT_FALSE(row->GetReadonly());
            EXPECT_EQ(row->GetDescription(), "");
            std::vector<std::string> options;
            for (short o = 0; o < row->GetOptionsSize(); ++o)
                options.push_back(row->GetOption(o));
            EXPECT_EQ(options, own[i].options);
        }
        EXPECT_EQ(window->GetProperty(rows - 1)->GetName(), "Component");
    }

    TorvaneApi::IGUIWindow* sheet = nullptr;
};

}

#endif
