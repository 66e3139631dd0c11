// The game's own GUI files, damaged one at a time: each load is refused
// with one line naming the file and what is wrong, nothing of it stays in
// the GUI, the game's next steps (a layout naming one of its looks, a frame)
// go on, and ending the GUI is clean. Before, a damaged scheme, image set,
// look or picture let the game play and then ended it in std::terminate:
// the layout gave a window a look that never loaded, and CEGUI threw while
// its own teardown destroyed that window. The layouts' bounds (depth, window
// count, finite areas) are refused before CEGUI lays anything out.
//
// Each row starts the GUI as the engine does (CEGUI on the render window,
// the configured scheme, cursor and font) and ends it again. The damaged
// files lie in a folder of the project, the Ogre group "Damaged", as a
// project's media folders do.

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

// The scheme and image set texts below and the expected "Cannot locate resource" lines spell this
// name out as a literal, so a change here has to be made there too.
const char* const kGroup = "Damaged";
const char* const kLoadScheme = "TorvaneApi::CGUIAPIInterface::LoadScheme";

// Gives the sample's file as bytes in a string, pictures included. The damage is done to that copy
// and written to the scratch project, so the sample's own media stay as they are.
std::string SampleFile(const std::string& name)
{
    return TestSupport::ReadFile(TestSupport::SampleFolder() + "/Media/GUI/" + name);
}

/// `text` with `from` replaced by `to` (which must be there).
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence is changed, and some rows rest on that: replacing width="8" in the
    // image set reaches just its first such image, which is why the expected line names
    // 'PanelTopLeft'.
    const std::string::size_type at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE does not leave the function, so the check is needed again here:
    // std::string::replace throws std::out_of_range when given npos. A text without `from` comes
    // back unchanged and the test is already marked as failed.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

/// Bytes that are no file of any kind, the same in every run.
std::string Garbage()
{
    std::string bytes;
    std::uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i)
    {
        // A linear congruential step from a fixed seed. The arithmetic is unsigned 32-bit and
        // wraps by definition, so each platform gets the same bytes and the same parse error.
        state = state * 1103515245u + 12345u;
        // Takes the top eight bits and sets the high one, so each byte lies in 0x80 to 0xFF. The
        // first state is 3554416254, whose top byte is 0xD3. No ASCII character can occur: no '<'
        // to start XML, and none of the letters in a PNG, BMP, GIF or DDS signature.
        bytes += static_cast<char>(0x80 | (state >> 24));
    }
    return bytes;
}

/// A PNG header (signature and IHDR) of the given size, with no pixels behind it.
std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    // The length is given because the literal holds NUL bytes, at which the constructor without a
    // length would stop. The 16 bytes are the 8-byte signature, the chunk length 13 and the chunk
    // type IHDR.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the high byte first, hence the shifts 24, 16, 8, 0. A width of 100000
    // (0x000186A0) becomes 00 01 86 A0.
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(value >> shift & 0xFF);
    // The last five IHDR bytes are bit depth 8, colour type 6 (RGBA) and zero for compression,
    // filter and interlace. Four zero bytes fill the place of the chunk's checksum, which makes 33
    // bytes in all.
    return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

/// What the error lines written by `body` are, each without its line break.
std::vector<std::string> ErrorsOf(CMemoryLog& log, const std::function<void()>& body)
{
    // The log grows over the whole test, so the count taken before `body` marks where its own
    // lines begin. An exception out of `body` would leave here before the log is read, which is
    // why callers that expect one wrap the call in FailureOf inside `body`.
    const std::size_t before = log.Lines().size();
    body();
    std::vector<std::string> errors;
    const std::vector<CMemoryLog::Line> lines = log.Lines();
    // Only error lines starting with "Graphics - " count; errors with another prefix and lines of
    // other levels are passed over. The prefix also means that a kept line is never empty, so
    // size() - 1 cannot wrap around.
    for (std::size_t i = before; i < lines.size(); ++i)
        if (lines[i].second == Core::LMT_ERROR && lines[i].first.rfind("Graphics - ", 0) == 0)
            errors.push_back(lines[i].first.substr(0, lines[i].first.size() - 1));
    return errors;
}

// The fixture brings up the Ogre application but not the GUI. A test writes its files, has Ogre
// index them, then calls StartGui and finally EndGui; a test may repeat this, as the scheme rows
// do, with one application serving all the rounds.
class DamagedFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TORVANE_REQUIRE_X_DISPLAY();
        // Made before the application and given up last in TearDown, so the application's whole
        // life falls within it.
        inBin = std::make_unique<TestSupport::CWorkingFolder>(TestSupport::SampleFolder() + "/Bin");
        application = std::make_unique<Prismane::CGraphicApplicationManager>();
        application->SetLog(&log);
        application->SetResolution("320 x 240");
        application->SetDriver("OpenGL Rendering Subsystem");
        // A fatal failure in SetUp keeps the test body from running, but TearDown still runs. It
        // then meets null pointers, on which reset() does nothing.
        ASSERT_TRUE(application->Setup()) << log.Text();
        // With an empty path the folders below would become "/Project" and "/Outside", at the root
        // of the file system.
        ASSERT_FALSE(scratch.path.empty());
        project = scratch.path + "/Project";
        folder = project + "/Media/Damaged";
        // A sibling of the project, not a subfolder: LinkOut needs a target that exists and can be
        // read but lies beyond the project folder.
        outside = scratch.path + "/Outside";
        fs::create_directories(folder);
        fs::create_directories(outside);
        // The sample's own folders lie outside this project: the rule holds
        // only for the damaged folder's files.
        projectScope = std::make_unique<TestSupport::CProjectFolderScope>(project);
    }

    void TearDown() override
    {
        // Goes from user to used: the facade was built on the GUI manager's pointer and the
        // manager on the application's. After EndGui the first two are already null; when an
        // ASSERT has left the body early, this is where the GUI ends.
        facade.reset();
        gui.reset();
        application.reset();
        projectScope.reset();
        inBin.reset();
    }

    /// Starts the GUI as the engine does, with a root sheet.
    void StartGui()
    {
        // `gui` has to be null by now. make_unique runs before the assignment drops the old
        // object, so a second start without EndGui would have two GUI managers alive at once,
        // while CEGUI's System is a singleton.
        gui = std::make_unique<Prismane::CGUIManager>(true, application.get(), "", "TaharezLook.scheme",
                                                      "DejaVuSans-12.font", "DejaVuSans-12", "MouseArrow",
                                                      "TaharezLook", "TaharezLook.looknfeel");
        gui->Initialize();
        gui->LoadScheme("");
        gui->SetDefaultMouseCursor("", "");
        gui->CreateAndSetDefaultFont("", "");
        // The facade gets plain pointers from the manager and the application, so it comes after
        // both and has to go before them.
        facade = std::make_unique<TorvaneApi::CGUIAPIInterface>(gui.get(), application->GetRenderCriticalSection());
        // Made anew for each start. The pointer is not cleared by EndGui and must not be used
        // between an EndGui and the next StartGui.
        sheet = facade->WindowAdd("DefaultWindow", "Sheet", "");
        facade->SetRootSheet(sheet);
    }

    /// Ends the GUI; the error lines the end wrote.
    std::vector<std::string> EndGui()
    {
        // Both resets run inside ErrorsOf, so the lines written while windows, looks and CEGUI
        // itself are destroyed are the ones returned. An empty result means that the teardown
        // reported nothing under "Graphics - ".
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
        // On the first call there is no group yet; on later ones the old group goes with its list
        // of files. A call must therefore follow the last change to the folder: a file deleted
        // before it is not listed and gives "Cannot locate resource", while a link stays listed
        // and fails only when it is opened.
        if (groups.resourceGroupExists(kGroup))
            groups.destroyResourceGroup(kGroup);
        groups.createResourceGroup(kGroup);
        // The location type comes from the checked archive's factory, not plain from Ogre. The
        // rows that expect "(outside the project folder)" depend on the folder being read through
        // that archive.
        groups.addResourceLocation(folder, Prismane::CCheckedFileSystemArchiveFactory::LocationType("FileSystem"),
                                   kGroup);
        groups.initialiseResourceGroup(kGroup);
    }

    /// Empties the folder.
    void ClearFolder()
    {
        // remove_all does not follow symbolic links, so a link left by an earlier row is removed
        // itself and its target outside the project stays. This also copes with the link that
        // points to itself.
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove_all(entry.path());
    }

    void Write(const std::string& name, const std::string& text) const { TestSupport::WriteFile(folder + "/" + name, text); }

    /// `name` in the folder made a link to a file of that name outside the project.
    void LinkOut(const std::string& name) const
    {
        // The copy has the same bytes as the file it replaces, so its place is the only thing
        // wrong with it. The order matters: the text is read before the file is deleted, and
        // create_symlink fails while the name is still taken.
        TestSupport::WriteFile(outside + "/" + name, TestSupport::ReadFile(folder + "/" + name));
        fs::remove(folder + "/" + name);
        fs::create_symlink(outside + "/" + name, folder + "/" + name);
    }

    /// The failure `body` throws (and fails the test when it throws none).
    static Core::CCoreException FailureOf(const std::function<void()>& body)
    {
        // Only CCoreException is caught. Another type of exception goes on to GoogleTest and fails
        // the test there, so a raw CEGUI or Ogre exception does not pass for an orderly refusal.
        try
        {
            body();
        }
        catch (const Core::CCoreException& failure)
        {
            return failure;
        }
        ADD_FAILURE() << "no failure";
        // ADD_FAILURE does not leave the function, so something has to be returned. The blank
        // exception lets the caller's comparisons run and report their own mismatches.
        return Core::CCoreException(0, "", "", "", 0);
    }

    /// Renders one frame of the application (CEGUI draws the GUI).
    void RenderFrame() { application->GetRoot()->renderOneFrame(0.016f); }

    // The application holds this object's address. Members are destroyed in reverse order, so
    // being declared first keeps the log alive longer than everything that may write to it.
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

/// The game's scheme as the rows load it: its look file and one of its image
/// sets, whose picture comes with it, from the damaged folder; the rest of it
/// from the sample's GUI archive, loaded before the damaged set.
struct SDamagedScheme
{
    // Each row makes a new object, so one row's damage does not carry over to the next. The inner
    // call redirects the image set, the outer one the look file. Without the added resourceGroup
    // these references would not point to the damaged folder, and the load would not meet the
    // row's files.
    std::string scheme = Replaced(Replaced(SampleFile("Dedaro.scheme"), "<Imageset filename=\"Dedaro_Looks.imageset\" />",
                                           "<Imageset filename=\"Dedaro_Looks.imageset\" resourceGroup=\"Damaged\" />"),
                                  "<LookNFeel filename=\"Dedaro.looknfeel\" />",
                                  "<LookNFeel filename=\"Dedaro.looknfeel\" resourceGroup=\"Damaged\" />");
    // The image set names its picture itself, so the picture needs its own redirection; the group
    // given in the scheme covers only the image set file.
    std::string imageSet = Replaced(SampleFile("Dedaro_Looks.imageset"), "imagefile=\"Dedaro_Looks.png\"",
                                    "imagefile=\"Dedaro_Looks.png\" resourceGroup=\"Damaged\"");
    std::string picture = SampleFile("Dedaro_Looks.png");
    std::string looks = SampleFile("Dedaro.looknfeel");
};

/// Whether the GUI holds anything of the game's scheme.
std::vector<std::string> LeftOfTheScheme()
{
    // Collects names instead of a yes or no, so a failed comparison prints what stayed behind. It
    // asks CEGUI's singletons and can only be called between StartGui and EndGui.
    std::vector<std::string> left;
    if (CEGUI::SchemeManager::getSingleton().isDefined("Dedaro"))
        left.push_back("the scheme");
    // The keys have the form set/image, as in "Dedaro_Looks/PanelTop". The set hud_main does not
    // share the "Dedaro_" prefix and is matched separately.
    for (auto it = CEGUI::ImageManager::getSingleton().getIterator(); !it.isAtEnd(); ++it)
        if (it.getCurrentKey().find("Dedaro_") == 0 || it.getCurrentKey().find("hud_main/") == 0)
            left.push_back(it.getCurrentKey().c_str());
    for (const auto& look : CEGUI::WidgetLookManager::getSingleton().getWidgetLookPointerMap())
        if (look.first.find("Dedaro/") == 0)
            left.push_back(look.first.c_str());
    // Textures belong to the renderer, not to the image manager, so images that are gone do not
    // prove that their textures are. Each is asked for by name.
    for (const char* texture : {"Dedaro_Title", "Dedaro_Looks", "hud_main"})
        if (CEGUI::System::getSingleton().getRenderer()->isTextureDefined(texture))
            left.push_back(std::string("texture ") + texture);
    return left;
}

// Every row goes through a full GUI life: write the files, damage one, index, start, fail to load,
// load a layout and draw a frame, end. A row passes only if the failure is reported, nothing
// remains and the teardown is silent.
TEST_F(DamagedFilesTest, ADamagedSchemeImageSetLookOrPictureIsNamedAndTakenOutAndTheGuiEndsCleanly)
{
    struct SRow
    {
        const char* kind;
        const char* damage;
        std::function<void(SDamagedScheme&)> edit;   ///< the files' texts before they are written
        std::function<void()> after;                 ///< then the folder's files
        std::string line;                            ///< the one line that names the file
    };
    // Placeholders for the step a row does not use, since calling an empty std::function would
    // throw std::bad_function_call.
    const auto none = [](SDamagedScheme&) {};
    const auto nothing = [] {};
    // Returns the action instead of doing it: the file has to be deleted after the row's files are
    // written and before the folder is indexed. The name is kept as a pointer, which is fine for
    // the string literals passed in.
    const auto missing = [this](const char* name) { return [this, name] { fs::remove(folder + "/" + name); }; };
    const auto linkedOut = [this](const char* name) { return [this, name] { LinkOut(name); }; };
    // Keeps the first half of the text as the row would write it, with the added resourceGroup
    // attributes. The parser's message and line number in the "cut" rows follow from where that
    // half ends, so editing the sample's files can change them.
    const auto cut = [](std::string& text) { text.resize(text.size() / 2); };
    // The expected lines are built as a chain from the outer file to the inner one. A bad picture
    // reads: scheme refused, its image set refused, its picture refused, then the reason. The rows
    // add only the reason.
    const std::string refused = "Graphics - the GUI file 'Dedaro.scheme' is refused: ";
    const std::string imageSet = refused + "its image set 'Dedaro_Looks.imageset' is refused: ";
    const std::string picture = imageSet + "its picture 'Dedaro_Looks.png' is refused: ";
    const std::string looks = refused + "its look file 'Dedaro.looknfeel' is refused: ";
    const std::string notFound = " in resource group Damaged.)";
    // Opens a bracket that the rows close themselves, after the file name and the archive's own
    // bracketed reason; hence the "))" at their ends.
    const std::string notOpened = "it cannot be read (Cannot open file: " + folder + "/";
    const std::vector<SRow> rows = {
        {"scheme", "missing", none, missing("Dedaro.scheme"),
         refused + "it cannot be read (Cannot locate resource Dedaro.scheme" + notFound},
        {"scheme", "empty", [](SDamagedScheme& s) { s.scheme.clear(); }, nothing, refused + "it is empty"},
        {"scheme", "cut", [&](SDamagedScheme& s) { cut(s.scheme); }, nothing,
         refused + "it is not well-formed XML (XML Parsing error 'unclosed token' at line 13)"},
        {"scheme", "garbage", [](SDamagedScheme& s) { s.scheme = Garbage(); }, nothing,
         refused + "it is not well-formed XML (XML Parsing error 'not well-formed (invalid token)' at line 1)"},
        {"scheme", "self-reference",
         [](SDamagedScheme& s) {
             // The replaced text stops before resourceGroup, so that attribute stays and the
             // scheme finds itself in the damaged folder. It is then refused for its root element,
             // before following the reference again could become a loop.
             s.scheme = Replaced(s.scheme, "<LookNFeel filename=\"Dedaro.looknfeel\"",
                                 "<LookNFeel filename=\"Dedaro.scheme\"");
         },
         nothing, refused + "its look file 'Dedaro.scheme' is refused: it is no look file (its root element is 'GUIScheme')"},
        {"scheme", "outside link", none, linkedOut("Dedaro.scheme"),
         refused + notOpened + "Dedaro.scheme (outside the project folder))"},
        {"scheme", "NaN sizes",
         [](SDamagedScheme& s) {
             // Adds a font reference to a scheme that is otherwise sound. The font file does not
             // belong to SDamagedScheme, so the row's second step writes it.
             s.scheme = Replaced(s.scheme, "<LookNFeel", "<Font filename=\"Nan.font\" resourceGroup=\"Damaged\" /><LookNFeel");
         },
         [this] {
             Write("Nan.font", "<Font version=\"3\" name=\"Nan\" filename=\"DejaVuSans.ttf\" type=\"FreeType\" "
                               "size=\"nan\" nativeHorzRes=\"1280\" nativeVertRes=\"720\" />");
         },
         refused + "its font 'Nan.font' is refused: Font 'Nan' size 'nan' is not a finite number"},

        {"image set", "missing", none, missing("Dedaro_Looks.imageset"),
         imageSet + "it cannot be read (Cannot locate resource Dedaro_Looks.imageset" + notFound},
        {"image set", "empty", [](SDamagedScheme& s) { s.imageSet.clear(); }, nothing, imageSet + "it is empty"},
        {"image set", "cut", [&](SDamagedScheme& s) { cut(s.imageSet); }, nothing,
         imageSet + "it is not well-formed XML (XML Parsing error 'no element found' at line 14)"},
        {"image set", "garbage", [](SDamagedScheme& s) { s.imageSet = Garbage(); }, nothing,
         imageSet + "it is not well-formed XML (XML Parsing error 'not well-formed (invalid token)' at line 1)"},
        {"image set", "self-reference",
         [](SDamagedScheme& s) {
             s.imageSet = Replaced(s.imageSet, "imagefile=\"Dedaro_Looks.png\"", "imagefile=\"Dedaro_Looks.imageset\"");
         },
         nothing,
         imageSet + "its picture 'Dedaro_Looks.imageset' is refused: it is no picture the GUI reads (not PNG, JPEG, "
                    "BMP, GIF, DDS or TGA)"},
        {"image set", "outside link", none, linkedOut("Dedaro_Looks.imageset"),
         imageSet + notOpened + "Dedaro_Looks.imageset (outside the project folder))"},
        {"image set", "NaN sizes",
         [](SDamagedScheme& s) {
             s.imageSet = Replaced(s.imageSet, "name=\"PanelTop\" xPos=\"8\" yPos=\"0\" width=\"8\"",
                                   "name=\"PanelTop\" xPos=\"8\" yPos=\"0\" width=\"nan\"");
         },
         nothing, imageSet + "Image 'PanelTop' width 'nan' is not a finite number"},
        {"image set", "huge sizes",
         [](SDamagedScheme& s) {
             // Unlike "nan", 1e30 is a finite number and passes that test; the range of 0 to 16384
             // is what stops it.
             s.imageSet = Replaced(s.imageSet, "name=\"PanelTop\" xPos=\"8\" yPos=\"0\" width=\"8\" height=\"8\"",
                                   "name=\"PanelTop\" xPos=\"8\" yPos=\"0\" width=\"8\" height=\"1e30\"");
         },
         nothing, imageSet + "Image 'PanelTop' height '1e30' is out of range (must be at least 0 and at most 16384)"},
        {"image set", "a native resolution of 0 x 0",
         [](SDamagedScheme& s) {
             // Both values are zero, yet the expected line names only nativeHorzRes: the load
             // stops at the first value found out of range.
             s.imageSet = Replaced(s.imageSet, "nativeHorzRes=\"1024\" nativeVertRes=\"768\"",
                                   "nativeHorzRes=\"0\" nativeVertRes=\"0\"");
         },
         nothing,
         imageSet + "Imageset 'Dedaro_Looks' nativeHorzRes '0' is out of range (must be at least 1 and at most 16384)"},

        {"look", "missing", none, missing("Dedaro.looknfeel"),
         looks + "it cannot be read (Cannot locate resource Dedaro.looknfeel" + notFound},
        {"look", "empty", [](SDamagedScheme& s) { s.looks.clear(); }, nothing, looks + "it is empty"},
        {"look", "cut", [&](SDamagedScheme& s) { cut(s.looks); }, nothing,
         looks + "it is not well-formed XML (XML Parsing error 'unclosed token' at line 727)"},
        {"look", "garbage", [](SDamagedScheme& s) { s.looks = Garbage(); }, nothing,
         looks + "it is not well-formed XML (XML Parsing error 'not well-formed (invalid token)' at line 1)"},
        {"look", "self-reference",
         [](SDamagedScheme& s) {
             s.looks = Replaced(s.looks, "name=\"Dedaro/MenusSheet/ResumeButton\" inherits=\"TaharezLook/Button\"",
                                "name=\"Dedaro/MenusSheet/ResumeButton\" inherits=\"Dedaro/MenusSheet/ResumeButton\"");
         },
         nothing, looks + "WidgetLook 'Dedaro/MenusSheet/ResumeButton' inherits itself"},
        {"look", "a look it does not have",
         [](SDamagedScheme& s) {
             // The TaharezLook scheme is loaded by StartGui, so the parent's prefix is a known one
             // and only the look itself is not there. The row above covers a parent that is the
             // look itself.
             s.looks = Replaced(s.looks, "name=\"Dedaro/MenusSheet/ResumeButton\" inherits=\"TaharezLook/Button\"",
                                "name=\"Dedaro/MenusSheet/ResumeButton\" inherits=\"TaharezLook/Knob\"");
         },
         nothing, looks + "WidgetLook 'Dedaro/MenusSheet/ResumeButton' inherits 'TaharezLook/Knob', which is not loaded"},
        {"look", "outside link", none, linkedOut("Dedaro.looknfeel"),
         looks + notOpened + "Dedaro.looknfeel (outside the project folder))"},
        {"look", "NaN sizes",
         [](SDamagedScheme& s) {
             // Changes the first such dimension in the file. The look named in the expected line
             // is the one that holds it, so placing another look with the same text ahead of it
             // would change the line.
             s.looks = Replaced(s.looks, "<AbsoluteDim value=\"0\" />", "<AbsoluteDim value=\"nan\" />");
         },
         nothing, looks + "WidgetLook 'Dedaro/PlayerHUD/HealthProgressBar' AbsoluteDim value 'nan' is not a finite number"},

        {"picture", "missing", none, missing("Dedaro_Looks.png"),
         picture + "it cannot be read (Cannot locate resource Dedaro_Looks.png" + notFound},
        {"picture", "empty", [](SDamagedScheme& s) { s.picture.clear(); }, nothing, picture + "it is empty"},
        {"picture", "garbage", [](SDamagedScheme& s) { s.picture = Garbage(); }, nothing,
         picture + "it is no picture the GUI reads (not PNG, JPEG, BMP, GIF, DDS or TGA)"},
        {"picture", "self-reference", none,
         [this] {
             // The real picture has to go first, as a link cannot be made over an existing name.
             // Following a link to itself never reaches a file, so the reason is "unreadable" and
             // not "outside the project folder".
             fs::remove(folder + "/Dedaro_Looks.png");
             fs::create_symlink(folder + "/Dedaro_Looks.png", folder + "/Dedaro_Looks.png");
         },
         picture + notOpened + "Dedaro_Looks.png (unreadable))"},
        {"picture", "outside link", none, linkedOut("Dedaro_Looks.png"),
         picture + notOpened + "Dedaro_Looks.png (outside the project folder))"},
        {"picture", "a bomb", [](SDamagedScheme& s) { s.picture = PngHeader(100000, 100000); }, nothing,
         picture + "its header gives 100000 x 100000 pixels, more than a texture holds (16384 a side)"},
        {"picture", "no pixels", [](SDamagedScheme& s) { s.picture = PngHeader(0, 0); }, nothing,
         picture + "its header gives no pixels (0 x 0)"},
        // Its header is sound: CEGUI reads the image sets before it, then
        // fails on the picture's data; the load is taken out again.
        {"picture", "cut", [&](SDamagedScheme& s) { s.picture.resize(200); }, nothing,
         "Graphics - the GUI file 'Dedaro.scheme' is not loaded (Error decoding image: outofdata): what it loaded is "
         "taken out again"},
    };
    // The quest log's two backdrops take the scheme's clear look.
    const auto lookLeftOut = [](const std::string& window) {
        return "Graphics - the GUI layout 'Quests.layout' gives the window '" + window +
               "' the look 'Dedaro/ClearMultiLineEditbox', which is not loaded: the window keeps the look of its type";
    };
    // Compared as a whole later on, so both the order of the two windows and the absence of
    // further lines are checked.
    const std::vector<std::string> looksLeftOut = {lookLeftOut("QuestListBackdrop"), lookLeftOut("QuestPageBackdrop")};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.kind) + ", " + row.damage);
        ClearFolder();
        SDamagedScheme files;
        row.edit(files);
        Write("Dedaro.scheme", files.scheme);
        Write("Dedaro_Looks.imageset", files.imageSet);
        Write("Dedaro_Looks.png", files.picture);
        Write("Dedaro.looknfeel", files.looks);
        // Stands between the writing and the indexing: deletions and links need the files to be
        // there, and Ogre must list the folder as the row leaves it.
        row.after();
        IndexFolder();
        StartGui();

        Core::CCoreException failure(0, "", "", "", 0);
        // FailureOf sits inside ErrorsOf so that the exception is caught before the log is read.
        // ErrorsOf returns only the lines, so the failure comes out through the captured variable.
        const std::vector<std::string> loadErrors =
            ErrorsOf(log, [&] { failure = FailureOf([&] { facade->LoadScheme("Dedaro.scheme", kGroup); }); });
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
        EXPECT_EQ(failure.GetSourceFunction(), kLoadScheme);
        // Asks only that the expected line is among the errors; other "Graphics - " lines from the
        // same load do not fail the row.
        EXPECT_NE(std::find(loadErrors.begin(), loadErrors.end(), row.line), loadErrors.end())
            << ::testing::PrintToString(loadErrors);
        // Holds for every row but the cut picture, whose line says "is not loaded" instead of "is
        // refused" and whose description is not compared.
        if (row.line.find(refused) == 0)
        {
            // The exception carries the log line without its "Graphics - " prefix and with a
            // capital. Dropping the 14 characters of "Graphics - the" and putting "The" in front
            // turns one into the other.
            EXPECT_EQ(failure.GetDescription(), "The" + row.line.substr(std::string("Graphics - the").size()));
        }
        EXPECT_EQ(LeftOfTheScheme(), std::vector<std::string>());
        EXPECT_FALSE(facade->IsSchemePresent("Dedaro"));

        // The game goes on: its quest layout names one of the scheme's looks.
        const std::vector<std::string> layoutErrors = ErrorsOf(log, [&] {
            TorvaneApi::IGUIWindow* quests = facade->LoadWindowLayout("Quests.layout", false);
            // Inside a lambda ASSERT_NE leaves only the lambda. It keeps the null pointer from
            // being used, and the row's remaining checks, EndGui among them, still run.
            ASSERT_NE(quests, nullptr);
            sheet->AddChildWindow(quests);
            RenderFrame();
        });
        EXPECT_EQ(layoutErrors, looksLeftOut);

        EXPECT_EQ(EndGui(), std::vector<std::string>());
        // With no System left, the next row can start its own GUI from nothing.
        EXPECT_EQ(CEGUI::System::getSingletonPtr(), nullptr);
    }
}

TEST_F(DamagedFilesTest, EachLoadOfTheGuiApiRefusesItsOwnDamagedFile)
{
    Write("Nan.imageset", Replaced(SampleFile("Dedaro_Looks.imageset"), "width=\"8\"", "width=\"nan\""));
    // Neither look inherits itself directly; the loop closes only through the second one, so the
    // expected line says 'A' inherits itself through 'B'.
    Write("Self.looknfeel", "<Falagard version=\"7\"><WidgetLook name=\"A\" inherits=\"B\" />"
                            "<WidgetLook name=\"B\" inherits=\"A\" /></Falagard>");
    // Only the width exceeds 16384; the height of 10 is in range. One side over the limit is
    // enough.
    Write("Bomb.png", PngHeader(20000, 10));
    Write("Empty.font", "");
    IndexFolder();
    StartGui();
    struct SRow
    {
        const char* what;
        std::function<void()> load;
        Core::CCoreException::ERROR_CODE code;
        const char* function;
        std::string line;
    };
    // All rows share one GUI, so each also shows that the refusals before it left the GUI usable.
    // The lambdas reach `facade` and `gui` through the fixture and must run before EndGui.
    const std::vector<SRow> rows = {
        {"an image set", [&] { facade->ImageSetAdd("Nan.imageset", kGroup); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUIAPIInterface::ImageSetAdd",
         "the GUI file 'Nan.imageset' is refused: Image 'PanelTopLeft' width 'nan' is not a finite number"},
        {"a look file", [&] { facade->ParseLookNFeelSpecification("Self.looknfeel", kGroup); },
         Core::CCoreException::E_INVALID_OPERATION, "TorvaneApi::CGUIAPIInterface::ParseLookNFeelSpecification",
         "the GUI file 'Self.looknfeel' is refused: WidgetLook 'A' inherits itself through 'B'"},
        {"a picture as an image set", [&] { facade->ImageSetAdd("Bomb", "Bomb.png", kGroup); },
         Core::CCoreException::E_ITEM_NOT_FOUND, "TorvaneApi::CGUIAPIInterface::ImageSetAdd",
         "the GUI file 'Bomb.png' is refused: its header gives 20000 x 10 pixels, more than a texture holds (16384 a "
         "side)"},
        {"a picture as a texture", [&] { facade->TextureAdd("Bomb.png", kGroup); },
         Core::CCoreException::E_INVALID_OPERATION, "TorvaneApi::CGUIAPIInterface::TextureAdd",
         "the GUI file 'Bomb.png' is refused: its header gives 20000 x 10 pixels, more than a texture holds (16384 a "
         "side)"},
        {"a font", [&] { facade->CreateFont("Missing.font"); }, Core::CCoreException::E_ITEM_NOT_FOUND,
         "TorvaneApi::CGUIAPIInterface::CreateFontA",
         "the GUI file 'Missing.font' is refused: it cannot be read (Cannot locate resource Missing.font in resource "
         "group Default.)"},
        {"the start-up scheme", [&] { gui->LoadScheme("Missing.scheme"); }, Core::CCoreException::E_INVALID_OPERATION,
         "CGUIManager::LoadScheme",
         "the GUI file 'Missing.scheme' is refused: it cannot be read (Cannot locate resource Missing.scheme in "
         "resource group Default.)"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        Core::CCoreException failure(0, "", "", "", 0);
        const std::vector<std::string> errors = ErrorsOf(log, [&] { failure = FailureOf(row.load); });
        // Stricter than the scheme rows: the whole list is compared, so a second error line for
        // the same failure would fail the row.
        EXPECT_EQ(errors, std::vector<std::string>{"Graphics - " + row.line});
        EXPECT_EQ(failure.GetErrorCode(), row.code);
        EXPECT_EQ(failure.GetSourceFunction(), row.function);
        // Swaps the first letter for a capital: "the GUI file ..." in the log is "The GUI file
        // ..." in the exception.
        EXPECT_EQ(failure.GetDescription(), "T" + row.line.substr(1));
    }
    EXPECT_FALSE(CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable("A"));
    // The damage was in 'PanelTopLeft', while 'PanelTop' kept its valid width. Its absence shows
    // that the set is refused as a whole and not image by image.
    EXPECT_FALSE(CEGUI::ImageManager::getSingleton().isDefined("Dedaro_Looks/PanelTop"));
    EXPECT_EQ(EndGui(), std::vector<std::string>());
}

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
    // The window stays a child of the sheet after the throw, carrying the name of a look that does
    // not exist. This is the state the teardown has to cope with.
    EXPECT_THROW(broken->setLookNFeel("Dedaro/Missing"), CEGUI::UnknownObjectException);
    // A frame window without the title bar its look made.
    CEGUI::Window* frame = windows.createWindow("TaharezLook/FrameWindow", "Frame");
    root.addChild(frame);
    // The reverse case: the look is loaded, but a child window it expects is gone. The expected
    // line therefore speaks of parts the window lacks, not of a look that is not loaded.
    frame->destroyChild("__auto_titlebar__");

    // One line for each broken window, in the order they were added to the sheet, each with its
    // full path from the sheet.
    EXPECT_EQ(EndGui(), (std::vector<std::string>{
                            "Graphics - the GUI window 'Sheet/Broken' has the look 'Dedaro/Missing', which is not "
                            "loaded: the window is destroyed without it",
                            "Graphics - the GUI window 'Sheet/Frame' has the look 'TaharezLook/FrameWindow', whose "
                            "parts it lacks: the window is destroyed without it"}));
    EXPECT_EQ(CEGUI::System::getSingletonPtr(), nullptr);
}

/// A layout file's text around `windows`.
std::string Layout(const std::string& windows)
{
    return "<?xml version=\"1.0\" ?><GUILayout version=\"4\">" + windows + "</GUILayout>";
}

/// `levels` default windows, each in the one before, `inner` in the last.
std::string Nested(int levels, const std::string& inner = std::string())
{
    // All opening tags come first, then `inner`, then as many closing tags. Nested(2, "x") puts x
    // in D1 and D1 in D0; the outermost window is always D0.
    std::string text;
    for (int level = 0; level < levels; ++level)
        text += "<Window type=\"DefaultWindow\" name=\"D" + std::to_string(level) + "\">";
    text += inner;
    for (int level = 0; level < levels; ++level)
        text += "</Window>";
    return text;
}

/// `count` buttons, named after `name`.
std::string Buttons(int count, const std::string& name = "B")
{
    // The number makes the names of siblings differ: Buttons(2, "C") gives C0 and C1. With Root
    // around them, `count` buttons make count + 1 windows.
    std::string text;
    for (int button = 0; button < count; ++button)
        text += "<Window type=\"TaharezLook/Button\" name=\"" + name + std::to_string(button) +
                "\"><Property name=\"Area\" value=\"{{0,1},{0,1},{0,20},{0,20}}\" /></Window>";
    return text;
}

/// One window holding `inner`.
std::string Root(const std::string& inner) { return "<Window type=\"DefaultWindow\" name=\"Root\">" + inner + "</Window>"; }

TEST_F(DamagedFilesTest, LayoutsPassTheLoadersBoundsOrAreRefusedBeforeCeguiLaysThemOut)
{
    struct SRow
    {
        const char* what;
        const char* file;
        std::string reason;   ///< why it is refused; empty: it loads
    };
    // Left open on purpose: each layout that uses it adds its property and then the closing tag.
    const std::string menu = "<Window type=\"DefaultWindow\" name=\"Menu\">";
    // All the files are written before the folder joins the group "Default" below, since Ogre
    // lists a folder's files at that moment.
    Write("Deep.layout", Layout(Nested(10000)));
    Write("Wide.layout", Layout(Root(Buttons(20000))));
    Write("NanArea.layout", Layout(menu + "<Property name=\"Area\" value=\"{{0,0},{0,0},{nan,0},{1,0}}\" /></Window>"));
    // Gives the value as the element's text and not as the value attribute used above, so both
    // ways of writing a property are covered.
    Write("InfiniteSize.layout", Layout(menu + "<Property name=\"Size\">{{0,inf},{0,50}}</Property></Window>"));
    Write("Self.layout", Layout(Root("<LayoutImport filename=\"Self.layout\" />")));
    Write("PingA.layout", Layout(Root("<LayoutImport filename=\"PingB.layout\" />")));
    Write("PingB.layout", Layout(Root("<LayoutImport filename=\"PingA.layout\" />")));
    // Each file alone is within the 64 levels, with 40 and 30. Through the import they add up to
    // 70, so the depth has to be carried on into the imported file.
    Write("Outer.layout", Layout(Nested(40, "<LayoutImport filename=\"Inner.layout\" />")));
    Write("Inner.layout", Layout(Nested(30)));
    // The same for the count: 1501 windows here and 601 in the import each pass alone, but
    // together they make 2102, over the limit of 2000.
    Write("OuterWide.layout", Layout(Root(Buttons(1500) + "<LayoutImport filename=\"InnerWide.layout\" />")));
    Write("InnerWide.layout", Layout(Root(Buttons(600, "C"))));
    const std::string mainMenu = SampleFile("MainMenu.layout");
    Write("Cut.layout", mainMenu.substr(0, mainMenu.size() / 2));
    // This and the next layout sit exactly on the bounds: 64 levels, and 1999 buttons plus their
    // root for 2000 windows. They must load, which shows that the limits themselves are allowed.
    Write("DeepEnough.layout", Layout(Nested(64)));
    Write("WideEnough.layout", Layout(Root(Buttons(1999))));
    Write("Looks.layout", Layout(Root("<Window type=\"TaharezLook/Button\" name=\"Knob\">"
                                      "<Property name=\"LookNFeel\" value=\"Dedaro/Missing\" /></Window>")));
    // The layouts' own group: the one the GUI API loads layouts from.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(
        folder, Prismane::CCheckedFileSystemArchiveFactory::LocationType("FileSystem"), "Default");
    StartGui();

    const std::vector<SRow> rows = {
        {"10,000 windows deep", "Deep.layout", "its windows nest deeper than 64 levels"},
        {"20,000 buttons", "Wide.layout", "it makes more than 2000 windows"},
        {"a window whose area is NaN", "NanArea.layout",
         "Window 'Menu' Area '{{0,0},{0,0},{nan,0},{1,0}}': 'nan' is not a finite number"},
        {"an infinite size, as the property's text", "InfiniteSize.layout",
         "Window 'Menu' Size '{{0,inf},{0,50}}': 'inf' is not a finite number"},
        {"a layout that imports itself", "Self.layout", "it imports itself"},
        {"two layouts that import each other", "PingA.layout",
         "its import 'PingB.layout' is refused: it imports 'PingA.layout', which imports it"},
        {"windows nested deeper through an import", "Outer.layout",
         "its import 'Inner.layout' is refused: its windows nest deeper than 64 levels"},
        {"windows counted with an import's", "OuterWide.layout",
         "its import 'InnerWide.layout' is refused: it makes more than 2000 windows"},
        {"a cut layout", "Cut.layout", "it is not well-formed XML (XML Parsing error 'unclosed token' at line 20)"},
        {"64 windows deep", "DeepEnough.layout", ""},
        {"2,000 windows", "WideEnough.layout", ""},
    };
    int count = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Most of these layouts call their outermost window Root, so each row gets its own prefix
        // ("Row1_", "Row2_"). That keeps loaded windows apart and lets the checks below ask for
        // this row's windows alone.
        const std::string prefix = "Row" + std::to_string(++count) + "_";
        TorvaneApi::IGUIWindow* root = nullptr;
        Core::CCoreException failure(0, "", "", "", 0);
        const std::vector<std::string> errors = ErrorsOf(log, [&] {
            if (row.reason.empty())
                root = facade->LoadWindowLayout(row.file, prefix);
            else
                failure = FailureOf([&] { facade->LoadWindowLayout(row.file, prefix); });
        });
        if (row.reason.empty())
        {
            EXPECT_EQ(errors, std::vector<std::string>());
            ASSERT_NE(root, nullptr);
            // Joins the sheet, so the accepted layouts are part of the frame drawn at the end and
            // of the teardown after it.
            sheet->AddChildWindow(root);
            continue;
        }
        const std::string line = std::string("the GUI file '") + row.file + "' is refused: " + row.reason;
        EXPECT_EQ(errors, std::vector<std::string>{"Graphics - " + line});
        EXPECT_EQ(failure.GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
        EXPECT_EQ(failure.GetSourceFunction(), "TorvaneApi::CGUIAPIInterface::LoadWindowLayout");
        EXPECT_EQ(failure.GetDescription(), "T" + line.substr(1));
        // Root, D0 and Menu are the names the generated layouts give their outermost windows. None
        // may exist under this row's prefix, as a refusal has to come before any window is made.
        EXPECT_FALSE(facade->IsWindowPresent(prefix + "Root"));
        EXPECT_FALSE(facade->IsWindowPresent(prefix + "D0"));
        EXPECT_FALSE(facade->IsWindowPresent(prefix + "Menu"));
    }

    // A look the layout names that is not loaded is left out: the window
    // keeps its type's look and draws.
    TorvaneApi::IGUIWindow* looks = nullptr;
    EXPECT_EQ(ErrorsOf(log, [&] { looks = facade->LoadWindowLayout("Looks.layout", std::string("Looks_")); }),
              std::vector<std::string>{"Graphics - the GUI layout 'Looks.layout' gives the window 'Knob' the look "
                                       "'Dedaro/Missing', which is not loaded: the window keeps the look of its type"});
    ASSERT_NE(looks, nullptr);
    sheet->AddChildWindow(looks);
    // The window is found under its prefixed name, while the log line names it 'Knob' as the
    // layout file does. Its look is still that of its type, so the missing name was not set on it.
    EXPECT_EQ(facade->WindowGet("Looks_Knob")->GetLookAndFeel(), "TaharezLook/Button");
    RenderFrame();
    EXPECT_EQ(EndGui(), std::vector<std::string>());
}

}
