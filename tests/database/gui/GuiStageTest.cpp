// The project's GUI file (gui.xml): sheets and window trees saved from the
// GUI facade over CEGUI (TaharezLook on a GL window) and made again on load,
// through the facade or through the editor's GUI workspace.

#include "tests/support/StageSerializer.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include <TorvaneApi/Editor.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIOwners.h>

#include "tests/support/GuiFacadeScene.h"
#include "tests/database/LoggedFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using TestSupport::ReadFile;
using TestSupport::WriteFile;
using TorvaneApi::IGUIWindow;

// Builds the exact line logged when a record fails: `what` is "window" or "sheet", and the name
// stands between inner spaces, as in "GUI window ' Bad ' failed". The closing newline lets the
// tests join several of these and compare them with the whole log text.
std::string FailureLine(const std::string& what, const std::string& name)
{
    return "Database - Reading GUI " + what + " ' " + name + " ' failed. The scene may not look correctly\n";
}

/// The serializer interface with its run state open to the test.
using CStages = TestSupport::CStageSerializer;

/// An editor whose GUI workspace records every call and creates through the
/// facade; it cannot make the type "NoSuch". Without `hasWorkspace` its
/// controller hands out no workspace. It notes whether every call came with
/// the GUI's render section held.
class CGuiEditor : public TorvaneApi::IQuernelInterface,
                   public TorvaneApi::IEditorController,
                   public TorvaneApi::IGUIWorkspace
{
public:
    explicit CGuiEditor(TorvaneApi::IGUIInterface& theGui) : gui(theGui) {}

    // One object plays interface, controller and workspace, so whatever the stage asks of the
    // workspace ends up in the same `calls` list, in order.
    TorvaneApi::IEditorController* GetController() override { return this; }
    TorvaneApi::IEditorSaveSelection* GetSaveSelection() override { return nullptr; }
    TorvaneApi::IEditorManager* GetEditorManager() override { return nullptr; }
    void Switch(bool) override {}
    TorvaneApi::IGUIWorkspace* GetGUIWorkspace() override { return hasWorkspace ? this : nullptr; }

    void StartSheet() override { Note("StartSheet"); }
    IGUIWindow* CreateSheet(const std::string& name, int a, int b) override
    {
        // The two numbers are written without a space between them, so a call with 0 and 0 reads
        // "CreateSheet Main 00".
        Note("CreateSheet " + name + " " + std::to_string(a) + std::to_string(b));
        return gui.WindowAdd("DefaultWindow", name, "");
    }
    void SetCurrentParent(IGUIWindow* window, bool flag) override
    {
        Note("SetCurrentParent " + window->GetName() + (flag ? " true" : " false"));
        // Remembered for CreateGUIWindow, which puts its new window under this one. It starts as
        // null, so a parent has to be set before the first window is created.
        parent = window;
    }
    IGUIWindow* CreateGUIWindow(const std::string& name, const std::string& type, int a, int b, int c) override
    {
        // Noted before the type is looked at, so a refused window still shows in `calls`. The
        // three numbers run together: 0, 0, 0 gives "000".
        Note("CreateGUIWindow " + name + " " + type + " " + std::to_string(a) + std::to_string(b) +
                        std::to_string(c));
        // Returns before the facade is touched, so a refused window leaves nothing under the
        // parent.
        if (type == "NoSuch")
            return nullptr;
        IGUIWindow* window = gui.WindowAdd(type, name, "");
        parent->AddChildWindow(window);
        return window;
    }
    void SelectWindow(const std::string& name) override { Note("SelectWindow " + name); }

    std::vector<std::string> calls;
    bool hasWorkspace = true;
    // Starts true and can only turn false. It also stays true in a run that makes no call at all,
    // so it says something only together with `calls`.
    bool sectionHeld = true;

private:
    void Note(const std::string& call)
    {
        calls.push_back(call);
        // Keeps the result of all calls so far: after one call without the section, the flag stays
        // false whatever the later calls do.
        sectionHeld = sectionHeld && gui.GetCriticalSection()->IsOwnedByCurrentThread();
    }

    // Held by reference, so the facade has to outlive the editor.
    TorvaneApi::IGUIInterface& gui;
    IGUIWindow* parent = nullptr;
};

// Gives each test the facade of its base class, an empty temporary folder as the project's GUI
// path, a log kept in memory and a serializer wired to all three. A test typically builds windows
// or writes the file, calls Run in one direction, then looks at the file, the facade and the log.
class GuiStageTest : public TestSupport::CGuiFacadeTest
{
protected:
    void SetUp() override
    {
        CGuiFacadeTest::SetUp();
        // A fatal failure or a skip in the base only leaves the base's SetUp, not this one, so it
        // has to be asked for here before the facade is used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // An array, not a pointer to a literal: mkdtemp writes the name it chose over the X's in
        // place.
        char pattern[] = "/tmp/torvane-test-XXXXXX";
        // On failure this leaves SetUp with `folder` still empty, which TearDown takes as nothing
        // to delete.
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        Vaultane::SetDatabaseLog(&databaseLog);
        stages.paths.projectGui = folder;
        stages.modules.gui = facade.get();
        // The mode the tests run in unless they set another, as the editor test does for each of
        // its cases.
        stages.mode = Vaultane::SM_BY_PATH;
    }

    // GoogleTest runs this even when SetUp failed or skipped, so each step has to cope with a
    // fixture that is only partly set up.
    void TearDown() override
    {
        // The log is a member of this fixture, so it has to be detached before the fixture is
        // destroyed, or later messages would go to a dead object.
        Vaultane::SetDatabaseLog(nullptr);
        if (!folder.empty())
        {
            // With an error code, a folder that cannot be removed is ignored instead of throwing
            // out of the tear-down.
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
        CGuiFacadeTest::TearDown();
    }

    // Saving and loading are the same stage method; only the `loading` flag tells it which way to
    // go. True reads gui.xml into the facade, false writes the facade's sheets to it.
    void Run(bool load)
    {
        stages.loading = load;
        stages.SerializeGUIResources();
    }

    std::string File() const { return folder + "/gui.xml"; }

    /// A window of `type` under `parent`.
    IGUIWindow* AddUnder(IGUIWindow* parent, const std::string& type, const std::string& name)
    {
        // WindowAdd alone would leave the window without a parent, and a save would then write it
        // as a sheet of its own. Adding it to `parent` is what makes it a nested window.
        IGUIWindow* window = facade->WindowAdd(type, name, "");
        parent->AddChildWindow(window);
        return window;
    }

    /// Sheet Main holding the frame window Dialog, with some rows changed.
    void MakeMainWithDialog()
    {
        IGUIWindow* main = facade->WindowAdd("DefaultWindow", "Main", "");
        IGUIWindow* dialog = AddUnder(main, "TaharezLook/FrameWindow", "Dialog");
        dialog->SetPropertyValue("Absolute", "True");
        dialog->SetPropertyValue("Width", "123");
        dialog->SetPropertyValue("Text", "Hello");
        dialog->SetPropertyValue("Visible", "False");
    }

    // Empty until the temporary folder exists.
    std::string folder;
    TestSupport::CMemoryLog databaseLog;
    CStages stages;
};

// The start of the saved file, down to Dialog's own window list. The empty `Windows` element is
// the point: Dialog does have children at that moment, but they are automatic ones and are not
// written. The property rows that follow are left out of the comparison.
const char* const kMainWithDialog =
    "<Sheets>\n"
    "    <Sheet Name=\"Main\" Type=\"DefaultWindow\" Parent=\"\" Instanced=\"False\">\n"
    "        <Windows>\n"
    "            <Window Name=\"Dialog\" Type=\"TaharezLook/FrameWindow\" Parent=\"Main\" Instanced=\"False\">\n"
    "                <Windows />\n";

// Checks the file first, then why the automatic children are missing from it, and last that a load
// from that file alone gives back the tree and the changed rows.
TEST_F(GuiStageTest, ASheetWithAFrameWindowRoundTripsWithoutItsAutoWindows)
{
    MakeMainWithDialog();
    Run(false);

    const std::string text = ReadFile(File());
    // Position 0 means the file begins with this text, not merely that it contains it.
    EXPECT_EQ(0u, text.find(kMainWithDialog)) << text;
    EXPECT_EQ(std::string::npos, text.find("_auto_")) << text;
    IGUIWindow* dialog = facade->WindowGet("Dialog");
    int autoChildren = 0;
    for (unsigned int index = 0; index < dialog->GetChildCount(); ++index)
    {
        IGUIWindow* child = dialog->GetChildAtIndex(static_cast<short>(index));
        if (child->GetName().find("_auto_") != std::string::npos)
        {
            ++autoChildren;
            // This flag is what sets the automatic children apart from windows a user made; the
            // ordering test below shows that a sheet with the flag off is left out too.
            EXPECT_FALSE(child->IsSerializable()) << child->GetName();
        }
    }
    // Guards the checks above: if the frame window had no automatic children, a file without
    // "_auto_" would prove nothing.
    EXPECT_LT(0, autoChildren);

    // Empties the facade, so whatever is found after the load can only come from the file.
    facade->WindowRemoveAll();
    Run(true);

    EXPECT_EQ("", databaseLog.Text());
    ASSERT_TRUE(facade->IsWindowPresent("Main"));
    ASSERT_TRUE(facade->IsWindowPresent("Dialog"));
    IGUIWindow* main = facade->WindowGet("Main");
    // Fetched again because the pointer from before belongs to a window that has been removed.
    dialog = facade->WindowGet("Dialog");
    EXPECT_EQ(main, dialog->GetParent());
    EXPECT_EQ(main, facade->GetSheets()->GetInstance("Main"));
    EXPECT_EQ("Hello", dialog->GetPropertyValue("Text"));
    EXPECT_EQ("False", dialog->GetPropertyValue("Visible"));
    EXPECT_EQ("True", dialog->GetPropertyValue("Absolute"));
    // Compared as a number, so the way the width is formatted, such as trailing decimals, does not
    // matter.
    EXPECT_FLOAT_EQ(123, std::stof(dialog->GetPropertyValue("Width")));
}

// Sheets go in name order; one marked not serializable is left out, and one
// put under another window is written once, under its parent.
TEST_F(GuiStageTest, OnlySerializableRootSheetsAreWrittenInNameOrder)
{
    // Charlie is made before Alpha, so a file in order of creation would fail the order checks
    // below.
    facade->WindowAdd("DefaultWindow", "Charlie", "");
    IGUIWindow* alpha = facade->WindowAdd("DefaultWindow", "Alpha", "");
    facade->WindowAdd("DefaultWindow", "Bravo", "")->SetSerializable(false);
    AddUnder(alpha, "DefaultWindow", "Delta");
    Run(false);

    const std::string text = ReadFile(File());
    const size_t first = text.find("<Sheet Name=\"Alpha\"");
    const size_t nested = text.find("<Window Name=\"Delta\" Type=\"DefaultWindow\" Parent=\"Alpha\"");
    const size_t last = text.find("<Sheet Name=\"Charlie\"");
    // A text that is not found gives npos, the largest size_t. If Alpha or Delta were missing, one
    // of these two comparisons would fail by itself; a missing Charlie would pass as "last", which
    // is why it gets its own check.
    EXPECT_LT(first, nested) << text;
    EXPECT_LT(nested, last) << text;
    EXPECT_NE(std::string::npos, last) << text;
    EXPECT_EQ(std::string::npos, text.find("Bravo")) << text;
    EXPECT_EQ(std::string::npos, text.find("<Sheet Name=\"Delta\"")) << text;

    facade->WindowRemoveAll();
    Run(true);
    EXPECT_EQ("", databaseLog.Text());
    EXPECT_EQ(facade->WindowGet("Alpha"), facade->WindowGet("Delta")->GetParent());
}

// A scene's sheet is no part of the project's GUI: a save writes the
// project's sheets only; a project with none of its own and no file gets no
// file, and one whose file is there gets it emptied of the sheets gone.
TEST_F(GuiStageTest, ASaveWritesTheProjectsSheetsOnlyAndNoFileForNone)
{
    {
        // The scope ends with the inner block, so Hud and Spin belong to the scene while Menu,
        // added after it, belongs to the project.
        TorvaneApi::CGUIOwnerScope scene(facade.get(), TorvaneApi::GUI_OWNER_SCENE);
        AddUnder(facade->WindowAdd("DefaultWindow", "Hud", ""), "TaharezLook/Button", "Spin");
    }
    Run(false);
    EXPECT_FALSE(std::filesystem::exists(File())) << ReadFile(File());
    EXPECT_EQ("", databaseLog.Text());

    facade->WindowAdd("DefaultWindow", "Menu", "");
    Run(false);
    std::string text = ReadFile(File());
    EXPECT_NE(std::string::npos, text.find("<Sheet Name=\"Menu\"")) << text;
    EXPECT_EQ(std::string::npos, text.find("Hud")) << text;
    EXPECT_EQ(std::string::npos, text.find("Spin")) << text;

    // The file exists by now, so this save has to rewrite it without Menu. Skipping the save, as
    // in the first step, would bring Menu back on the next load.
    facade->WindowRemove("Menu");
    Run(false);
    text = ReadFile(File());
    // Looks only for the root's name, so either form of an empty element is accepted.
    EXPECT_NE(std::string::npos, text.find("Sheets")) << "the file of a project whose sheets went was not written";
    EXPECT_EQ(std::string::npos, text.find("Menu")) << text;
}

// A window that cannot be made, or whose parent is unknown, is logged and
// skipped with all it holds, and leaves nothing behind; its siblings are made.
TEST_F(GuiStageTest, AWindowThatFailsIsSkippedAndTheNextIsMade)
{
    // Bad has an unknown type and holds a child; Orphan sits in Main's list but names a parent
    // that does not exist; Good is an ordinary window; Bare has no `Windows` element at all, which
    // is allowed.
    WriteFile(File(),
              "<Sheets><Sheet Name=\"Main\" Type=\"DefaultWindow\" Parent=\"\" Instanced=\"False\"><Windows>"
              "<Window Name=\"Bad\" Type=\"NoSuch/Widget\" Parent=\"Main\"><Windows>"
              "<Window Name=\"BadChild\" Type=\"DefaultWindow\" Parent=\"Bad\" /></Windows></Window>"
              "<Window Name=\"Orphan\" Type=\"DefaultWindow\" Parent=\"Nobody\"><Windows /></Window>"
              "<Window Name=\"Good\" Type=\"TaharezLook/Button\" Parent=\"Main\"><Windows />"
              "<Text Custom=\"False\" Value=\"Ok\" /></Window>"
              "<Window Name=\"Bare\" Type=\"DefaultWindow\" Parent=\"Main\" />"
              "</Windows></Sheet></Sheets>");
    Run(true);

    // Compares the whole log, so it also shows that BadChild gets no line of its own: it goes with
    // Bad.
    EXPECT_EQ(FailureLine("window", "Bad") + FailureLine("window", "Orphan"), databaseLog.Text());
    EXPECT_FALSE(facade->IsWindowPresent("BadChild"));
    EXPECT_FALSE(facade->IsWindowPresent("Orphan"));
    IGUIWindow* main = facade->WindowGet("Main");
    EXPECT_EQ(main, facade->WindowGet("Good")->GetParent());
    EXPECT_EQ("Ok", facade->WindowGet("Good")->GetPropertyValue("Text"));
    EXPECT_EQ(main, facade->WindowGet("Bare")->GetParent());
}

// A row no window has ends that window (or sheet) only: its line is logged,
// what was made before it stays, and the next window and sheet are read.
TEST_F(GuiStageTest, AnUnknownRowEndsItsWindowOnly)
{
    // The unknown row stands between Text and Width in Odd, so the two show what is applied before
    // the stop and what is not after it. In Main it stands after the window list, when the
    // children are already made.
    WriteFile(File(),
              "<Sheets><Sheet Name=\"Main\" Type=\"DefaultWindow\" Parent=\"\" Instanced=\"False\"><Windows>"
              "<Window Name=\"Odd\" Type=\"TaharezLook/Button\" Parent=\"Main\"><Windows />"
              "<Text Custom=\"False\" Value=\"Kept\" /><No_such_row Custom=\"False\" Value=\"1\" />"
              "<Width Custom=\"False\" Value=\"321\" /></Window>"
              "<Window Name=\"Good\" Type=\"TaharezLook/Button\" Parent=\"Main\"><Windows />"
              "<Text Custom=\"False\" Value=\"Ok\" /></Window>"
              "</Windows><No_such_row Custom=\"False\" Value=\"1\" /></Sheet>"
              "<Sheet Name=\"Next\" Type=\"DefaultWindow\" Parent=\"\" Instanced=\"False\"><Windows /></Sheet>"
              "</Sheets>");
    Run(true);

    // Each refused row gives two lines: the general failure of its window or sheet, then the row,
    // its value and the reason.
    EXPECT_EQ(FailureLine("window", "Odd") +
                  "Database - gui.xml: Odd No_such_row '1' is refused (Property not found - No_such_row)\n" +
                  FailureLine("sheet", "Main") +
                  "Database - gui.xml: Main No_such_row '1' is refused (Property not found - No_such_row)\n",
              databaseLog.Text());
    EXPECT_EQ("Kept", facade->WindowGet("Odd")->GetPropertyValue("Text"));
    // Width comes after the unknown row in the file, so it is never applied and keeps a value
    // other than 321.
    EXPECT_NE("321", facade->WindowGet("Odd")->GetPropertyValue("Width"));
    EXPECT_EQ("Ok", facade->WindowGet("Good")->GetPropertyValue("Text"));
    EXPECT_EQ(facade->WindowGet("Main"), facade->WindowGet("Good")->GetParent());
    EXPECT_TRUE(facade->IsWindowPresent("Next"));
}

// CEGUI's addChild walks its parent's children: a file of thousands of
// windows would take minutes before the first frame. The first ones of the
// file, in reading order, are made; one line refuses the rest.
TEST_F(GuiStageTest, WindowsPastTheMostOfAFileAreRefusedWithOneLine)
{
    // Names run from 0 to count - 1: a prefix "W" with 1999 gives W0 to W1998.
    const auto windows = [](const std::string& prefix, const std::string& parent, int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += "<Window Name=\"" + prefix + std::to_string(i) + "\" Type=\"DefaultWindow\" Parent=\"" + parent +
                    "\"><Windows /></Window>";
        return list;
    };
    const auto sheet = [](const std::string& name, const std::string& list) {
        return "<Sheet Name=\"" + name + "\" Type=\"DefaultWindow\" Parent=\"\" Instanced=\"False\"><Windows>" + list +
               "</Windows></Sheet>";
    };
    // An empty `line` means that nothing may be logged. `made` and `refused` name only the windows
    // next to the bound, not the whole list.
    struct SCase
    {
        const char* what;
        std::string file;
        std::string line;
        std::vector<std::string> made, refused;
    };
    // A sheet counts as a window. In the nested case Main, Box, N0 to N1999, After0 and Late make
    // 2004. The first 2000 in reading order are Main, Box and N0 to N1997, so N1998, N1999, After0
    // and Late are the 4 refused.
    const std::vector<SCase> cases = {
        {"the most: a sheet and 1,999 windows", sheet("Main", windows("W", "Main", 1999)), "", {"Main", "W1998"}, {}},
        {"one past the most", sheet("Main", windows("W", "Main", 2000)),
         "Database - gui.xml: 2001 windows are above the most 2000 read from one file: the 1 past them are refused\n",
         {"W1998"}, {"W1999"}},
        // Counted through the tree: past the bound, the rest of a list, the
        // lists above it and the sheets after it go.
        {"nested, with a sheet after",
         sheet("Main", "<Window Name=\"Box\" Type=\"DefaultWindow\" Parent=\"Main\"><Windows>" +
                           windows("N", "Box", 2000) + "</Windows></Window>" + windows("After", "Main", 1)) +
             sheet("Late", ""),
         "Database - gui.xml: 2004 windows are above the most 2000 read from one file: the 4 past them are refused\n",
         {"Box", "N1997"}, {"N1998", "N1999", "After0", "Late"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The log is compared whole for each case, so the line of the case before has to go. The
        // windows need no clearing, since each file brings a new Main that replaces the old tree.
        databaseLog.Clear();
        WriteFile(File(), "<Sheets>" + c.file + "</Sheets>");
        Run(true);
        EXPECT_EQ(c.line, databaseLog.Text());
        for (const std::string& name : c.made)
            EXPECT_TRUE(facade->IsWindowPresent(name)) << name;
        for (const std::string& name : c.refused)
            EXPECT_FALSE(facade->IsWindowPresent(name)) << name;
    }
}

// Opening the project again replaces its sheets, trees and all; windows of
// other names stay.
TEST_F(GuiStageTest, ASecondLoadReplacesSheetsOfTheSameName)
{
    // Extra and Other are added after the save, so neither is in the file. Extra hangs under Main
    // and goes with the old tree; Other is a sheet of its own and is left alone.
    MakeMainWithDialog();
    Run(false);
    AddUnder(facade->WindowGet("Main"), "TaharezLook/Button", "Extra");
    IGUIWindow* other = facade->WindowAdd("DefaultWindow", "Other", "");
    Run(true);

    EXPECT_EQ("", databaseLog.Text());
    EXPECT_FALSE(facade->IsWindowPresent("Extra"));
    // The same pointer as before the load: Other was kept, not removed and made again.
    EXPECT_EQ(other, facade->WindowGet("Other"));
    EXPECT_EQ(facade->WindowGet("Main"), facade->WindowGet("Dialog")->GetParent());
    EXPECT_EQ("Hello", facade->WindowGet("Dialog")->GetPropertyValue("Text"));
}

// A save that went ahead without the module would have no sheets to write and could wipe the
// user's file. The file has to stay byte for byte, with a warning that says why.
TEST_F(GuiStageTest, WithoutTheGuiModuleTheFileIsKeptAndNothingLoads)
{
    WriteFile(File(), "<Sheets><Sheet Name=\"Main\" Type=\"DefaultWindow\" Parent=\"\"><Windows /></Sheet></Sheets>");
    const std::string before = ReadFile(File());
    stages.modules.gui = nullptr;
    Run(false);
    EXPECT_EQ(before, ReadFile(File()));
    EXPECT_EQ("Database - ' " + File() + " ' is not saved: its module is absent\n", databaseLog.Text());
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(1u, databaseLog.Lines().size());
    EXPECT_EQ(Core::LMT_WARNING, databaseLog.Lines()[0].second);

    Run(true);
    // The stage has lost its module but the fixture's facade is still alive, so it can be asked
    // whether something was made.
    EXPECT_FALSE(facade->IsWindowPresent("Main"));
}

TEST_F(GuiStageTest, MissingOrMalformedFilesLoadNothing)
{
    // The temporary folder is new, so there is no gui.xml yet. That is an ordinary state for a
    // project and logs nothing.
    Run(true);
    EXPECT_EQ("", databaseLog.Text());

    // Cut off with three elements still open. Main's record is complete up to there, yet it must
    // not be made from a file that does not parse.
    WriteFile(File(), "<Sheets><Sheet Name=\"Main\" Type=\"DefaultWindow\" Parent=\"\"><Windows>");
    Run(true);
    EXPECT_EQ(0, facade->GetSheets()->GetSize());
    EXPECT_EQ(1, databaseLog.Count("gui.xml")) << databaseLog.Text();
}

// Loads by path and snapshots create through the editor's workspace; other
// runs leave the editor's GUI alone. An editor without a workspace loads
// through the facade in any run.
TEST_F(GuiStageTest, WithTheEditorTheModeDecidesWhatIsCreated)
{
    WriteFile(File(),
              "<Sheets><Sheet Name=\"Main\" Type=\"DefaultWindow\" Parent=\"\"><Windows>"
              "<Window Name=\"Dialog\" Type=\"TaharezLook/FrameWindow\" Parent=\"Main\"><Windows />"
              "<Text Custom=\"False\" Value=\"Hello\" /></Window>"
              "<Window Name=\"Bad\" Type=\"NoSuch\" Parent=\"Main\"><Windows /></Window>"
              "<Window Name=\"Next\" Type=\"TaharezLook/Button\" Parent=\"Main\"><Windows /></Window>"
              "</Windows></Sheet></Sheets>");
    // Each window is preceded by SetCurrentParent and followed by SelectWindow. Bad was refused,
    // so its SelectWindow is missing, and the parent is set again for Next.
    const std::vector<std::string> everything = {
        "StartSheet",
        "CreateSheet Main 00",
        "SelectWindow Main",
        "SetCurrentParent Main false",
        "CreateGUIWindow Dialog TaharezLook/FrameWindow 000",
        "SelectWindow Dialog",
        "SetCurrentParent Main false",
        "CreateGUIWindow Bad NoSuch 000",
        "SetCurrentParent Main false",
        "CreateGUIWindow Next TaharezLook/Button 000",
        "SelectWindow Next"};
    // With a workspace, the mode decides between creating through the editor and creating nothing.
    // The last two cases share the merge mode and differ only in the workspace: without one, the
    // windows are made by the facade and the editor records no call.
    const struct
    {
        std::uint16_t mode;
        bool hasWorkspace;
        bool throughEditor;
        bool made;
    } cases[] = {{Vaultane::SM_BY_PATH, true, true, true},
                 {Vaultane::SM_SNAPSHOT, true, true, true},
                 {Vaultane::SM_MERGE, true, false, false},
                 {Vaultane::SM_MERGE, false, false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.mode) + (c.hasWorkspace ? " with workspace" : " without workspace"));
        // Without this, windows of an earlier case would still be there in the merge case that has
        // to make none.
        facade->WindowRemoveAll();
        CGuiEditor editor(*facade);
        editor.hasWorkspace = c.hasWorkspace;
        stages.modules.editor = &editor;
        stages.mode = c.mode;
        // The log is not cleared between cases; its length here marks where this case's own lines
        // begin.
        const std::vector<std::string> logged = databaseLog.Texts();
        // If this thread already held the section, the editor's check would pass without the stage
        // ever taking it.
        ASSERT_FALSE(facade->GetCriticalSection()->IsOwnedByCurrentThread());
        Run(true);

        EXPECT_EQ(c.throughEditor ? everything : std::vector<std::string>(), editor.calls);
        EXPECT_TRUE(editor.sectionHeld);
        // The stage has to give the section back at the end of the run, also when it created
        // nothing.
        EXPECT_FALSE(facade->GetCriticalSection()->IsOwnedByCurrentThread());
        EXPECT_EQ(c.made, facade->IsWindowPresent("Main"));
        EXPECT_EQ(c.made, facade->IsWindowPresent("Next"));
        const std::vector<std::string> now = databaseLog.Texts();
        const std::vector<std::string> added(now.begin() + logged.size(), now.end());
        // Only the runs through the editor have their log compared; there, one refused window
        // gives exactly one line.
        if (c.throughEditor)
        {
            EXPECT_EQ(std::vector<std::string>{FailureLine("window", "Bad")}, added);
        }
        if (c.made)
        {
            EXPECT_EQ("Hello", facade->WindowGet("Dialog")->GetPropertyValue("Text"));
        }
        // The editor is local to this turn of the loop, so the serializer must not keep its
        // address beyond it.
        stages.modules.editor = nullptr;
    }
}

}
