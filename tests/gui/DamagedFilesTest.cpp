// Ending the GUI with windows CEGUI cannot take down as they are: a window
// that names a look that never loaded, a window without the parts its look
// made. CEGUI throws while its own teardown destroys such a window, out of
// a destructor, and the game ended in std::terminate; each now goes without
// its look, with a line, and the GUI ends cleanly.

#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/ProjectFolderScope.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XDisplay.h"

#include "graphics/application/CheckedFileSystemArchive.h"
#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/gui/GUIManager.h"
#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/widgets/GUIWindowFactory.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/GUIResources.h>

#include <CEGUI/CEGUI.h>
#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TestSupport::CMemoryLog;
namespace fs = std::filesystem;

const char* const kGroup = "Damaged";
const char* const kLoadScheme = "TorvaneApi::CGUIAPIInterface::LoadScheme";

/// What the error lines written by `body` are, each without its line break.
std::vector<std::string> ErrorsOf(CMemoryLog& log, const std::function<void()>& body)
{
    const std::size_t before = log.Lines().size();
    body();
    std::vector<std::string> errors;
    const std::vector<CMemoryLog::Line> lines = log.Lines();
    for (std::size_t i = before; i < lines.size(); ++i)
        if (lines[i].second == Core::LMT_ERROR && lines[i].first.rfind("Graphics - ", 0) == 0)
            errors.push_back(lines[i].first.substr(0, lines[i].first.size() - 1));
    return errors;
}

class DamagedFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        inBin = std::make_unique<TestSupport::CWorkingFolder>(TestSupport::SampleFolder() + "/Bin");
        application = std::make_unique<Prismane::CGraphicApplicationManager>();
        application->SetLog(&log);
        application->SetResolution("320 x 240");
        application->SetDriver("OpenGL Rendering Subsystem");
        ASSERT_TRUE(application->Setup()) << log.Text();
        ASSERT_FALSE(scratch.path.empty());
        project = scratch.path + "/Project";
        folder = project + "/Media/Damaged";
        outside = scratch.path + "/Outside";
        fs::create_directories(folder);
        fs::create_directories(outside);
        // The sample's own folders lie outside this project: the rule holds
        // only for the damaged folder's files.
        projectScope = std::make_unique<TestSupport::CProjectFolderScope>(project);
    }

    void TearDown() override
    {
        facade.reset();
        gui.reset();
        application.reset();
        projectScope.reset();
        inBin.reset();
    }

    /// Starts the GUI as the engine does, with a root sheet.
    void StartGui()
    {
        gui = std::make_unique<Prismane::CGUIManager>(true, application.get(), "", "TaharezLook.scheme",
                                                      "DejaVuSans-12.font", "DejaVuSans-12", "MouseArrow",
                                                      "TaharezLook", "TaharezLook.looknfeel");
        gui->Initialize();
        gui->LoadScheme("");
        gui->SetDefaultMouseCursor("", "");
        gui->CreateAndSetDefaultFont("", "");
        facade = std::make_unique<TorvaneApi::CGUIAPIInterface>(gui.get(), application->GetRenderCriticalSection());
        sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        facade->SetRootSheet(sheet);
    }

    /// Ends the GUI; the error lines the end wrote.
    std::vector<std::string> EndGui()
    {
        return ErrorsOf(log, [this] {
            facade.reset();
            gui.reset();
        });
    }

    /// The group "Damaged" over the folder, made anew: Ogre lists a folder's
    /// files when it joins a group.
    void IndexFolder()
    {
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        if (groups.resourceGroupExists(kGroup))
            groups.destroyResourceGroup(kGroup);
        groups.createResourceGroup(kGroup);
        groups.addResourceLocation(folder, Prismane::CCheckedFileSystemArchiveFactory::LocationType("FileSystem"),
                                   kGroup);
        groups.initialiseResourceGroup(kGroup);
    }

    /// Empties the folder.
    void ClearFolder()
    {
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    }

    void Write(const std::string& name, const std::string& text) const { TestSupport::WriteFile(folder + "/" + name, text); }

    /// `name` in the folder made a link to a file of that name outside the project.
    void LinkOut(const std::string& name) const
    {
        TestSupport::WriteFile(outside + "/" + name, TestSupport::ReadFile(folder + "/" + name));
        fs::remove(folder + "/" + name);
        fs::create_symlink(outside + "/" + name, folder + "/" + name);
    }

    /// The failure `body` throws (and fails the test when it throws none).
    static Core::CCoreException FailureOf(const std::function<void()>& body)
    {
        try
        {
            body();
        }
        catch (const Core::CCoreException& failure)
        {
            return failure;
        }
        ADD_FAILURE() << "no failure";
        return Core::CCoreException(0, "", "", "", 0);
    }

    /// Renders one frame of the application (CEGUI draws the GUI).
    void RenderFrame() { application->GetRoot()->renderOneFrame(0.016f); }

    CMemoryLog log;
    TestSupport::CScratchFolder scratch;
    std::string project, folder, outside;
    std::unique_ptr<TestSupport::CWorkingFolder> inBin;
    std::unique_ptr<TestSupport::CProjectFolderScope> projectScope;
    std::unique_ptr<Prismane::CGraphicApplicationManager> application;
    std::unique_ptr<Prismane::CGUIManager> gui;
    std::unique_ptr<TorvaneApi::CGUIAPIInterface> facade;
    TorvaneApi::IGUIWindow* sheet = nullptr;
};

// The end's own guard, for windows that came by a look CEGUI cannot take
// down with them some other way than the checked loads (CEGUI's own calls):
// each goes without its look, with a line, and the GUI ends.
TEST_F(DamagedFilesTest, TheEndTakesDownWindowsWhoseLookCannotComeDownWithThem)
{
    StartGui();
    CEGUI::WindowManager& windows = CEGUI::WindowManager::getSingleton();
    CEGUI::Window& root = *TorvaneApi::CeguiWindowOf(sheet);
    // CEGUI gives the window the look's name before it finds the look missing.
    CEGUI::Window* broken = windows.createWindow("TaharezLook/Button", "Broken");
    root.addChild(broken);
    EXPECT_THROW(broken->setLookNFeel("Dedaro/Missing"), CEGUI::UnknownObjectException);
    // A frame window without the title bar its look made.
    CEGUI::Window* frame = windows.createWindow("TaharezLook/FrameWindow", "Frame");
    root.addChild(frame);
    frame->destroyChild("__auto_titlebar__");

    EXPECT_EQ(EndGui(), (std::vector<std::string>{
                            "Graphics - the GUI window 'Sheet/Broken' has the look 'Dedaro/Missing', which is not "
                            "loaded: the window is destroyed without it",
                            "Graphics - the GUI window 'Sheet/Frame' has the look 'TaharezLook/FrameWindow', whose "
                            "parts it lacks: the window is destroyed without it"}));
    EXPECT_EQ(CEGUI::System::getSingletonPtr(), nullptr);
}

}
