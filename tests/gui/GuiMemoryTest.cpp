// What the GUI holds for its windows and fonts: no texture of its own for a
// window whose look asks for a rendering surface (TaharezLook's frame
// window and the looks that inherit it), and one copy of a TrueType file
// for all the fonts made from it, freed with the last of them.

#include "tests/support/GuiFacadeScene.h"

#include "graphics/gui/resources/GUIFontFiles.h"

#include <CEGUI/Font.h>
#include <CEGUI/FontManager.h>
#include <CEGUI/System.h>
#include <CEGUI/Window.h>
#include <CEGUI/WindowManager.h>
#include <OGRE/OgreTextureManager.h>

#include <string>

namespace
{

using Prismane::GuiFiles::CGuiFontFiles;

class GuiMemoryTest : public TestSupport::CGuiFacadeTest
{
protected:
    /// The textures Ogre holds: a window's rendering surface is one of them.
    static std::size_t Textures()
    {
        std::size_t count = 0;
        for (auto it = Ogre::TextureManager::getSingleton().getResourceIterator(); it.hasMoreElements(); it.moveNext())
            ++count;
        return count;
    }

    /// A shown frame window of that type and look, sized, drawn once.
    CEGUI::Window* Frame(const std::string& name, const std::string& look)
    {
        CEGUI::Window* frame = Windows().createWindow("TaharezLook/FrameWindow", name);
        if (!look.empty())
            frame->setLookNFeel(look);
        Context().getRootWindow()->addChild(frame);
        frame->setArea(CEGUI::UVector2(CEGUI::UDim(0, 20), CEGUI::UDim(0, 20)),
                       CEGUI::USize(CEGUI::UDim(0, 200), CEGUI::UDim(0, 150)));
        frame->show();
        RenderFrame();
        return frame;
    }

    /// The GUI's resource provider, which holds the fonts' files (null when it is another).
    CGuiFontFiles* FontFiles() const { return dynamic_cast<CGuiFontFiles*>(System().getResourceProvider()); }
};

TEST_F(GuiMemoryTest, FramesOfLooksThatAskForASurfaceDrawWithoutATextureOfTheirOwn)
{
    if (!Context().getRootWindow())
        Context().setRootWindow(Windows().createWindow("DefaultWindow", "MemoryRoot"));
    RenderFrame();
    const std::size_t before = Textures();

    // TaharezLook's frame window, from the start's scheme, and a look loaded
    // later through the API that turns the surface on itself.
    CEGUI::Window* taharez = Frame("TaharezFrame", "");
    facade->ParseLookNFeelSpecification("SurfaceLooks.looknfeel", "Custom");
    CEGUI::Window* loaded = Frame("LoadedFrame", "SurfaceLooks/Frame");
    EXPECT_FALSE(taharez->isUsingAutoRenderingSurface());
    EXPECT_FALSE(loaded->isUsingAutoRenderingSurface());
    EXPECT_EQ(Textures(), before);

    // A window that asks for a surface itself still gets one.
    CEGUI::Window* asked = Frame("AskedFrame", "");
    asked->setUsingAutoRenderingSurface(true);
    RenderFrame();
    EXPECT_TRUE(asked->isUsingAutoRenderingSurface());
    EXPECT_GT(Textures(), before);
    EXPECT_EQ(CeguiTroubles(), std::vector<std::string>());
}

TEST_F(GuiMemoryTest, FontsOfOneFileShareOneCopyFreedWithTheLastOfThem)
{
    ASSERT_NE(FontFiles(), nullptr) << "the GUI runs without its font file provider";
    CGuiFontFiles& files = *FontFiles();
    CEGUI::FontManager& fonts = CEGUI::FontManager::getSingleton();
    // The start's default font is one user of DejaVuSans.ttf already.
    const int start = files.UsersOf("DejaVuSans.ttf", "");
    ASSERT_EQ(start, 1);
    const std::size_t held = files.HeldFiles();

    CEGUI::Font& large = fonts.createFreeTypeFont("MemoryLarge", 30, true, "DejaVuSans.ttf");
    CEGUI::Font& small = fonts.createFreeTypeFont("MemorySmall", 9, true, "DejaVuSans.ttf");
    EXPECT_EQ(files.UsersOf("DejaVuSans.ttf", ""), 3);
    EXPECT_EQ(files.HeldFiles(), held);
    // A size change reads the file again and lets the old read go.
    small.setProperty("PointSize", "11");
    EXPECT_EQ(files.UsersOf("DejaVuSans.ttf", ""), 3);

    // With one font gone, the other still draws glyphs FreeType reads from
    // the shared copy now (none of these was drawn yet).
    fonts.destroy(large);
    EXPECT_EQ(files.UsersOf("DejaVuSans.ttf", ""), 2);
    EXPECT_GT(small.getTextExtent("\xc3\x86\xc3\x98\xc5\x92 qwzy"), 10.0f);

    // Another face is a file of its own; freed with its only font.
    CEGUI::Font& serif = fonts.createFreeTypeFont("MemorySerif", 12, true, "DejaVuSerif.ttf");
    EXPECT_EQ(files.UsersOf("DejaVuSerif.ttf", ""), 1);
    EXPECT_EQ(files.HeldFiles(), held + 1);
    fonts.destroy(serif);
    fonts.destroy(small);
    EXPECT_EQ(files.UsersOf("DejaVuSerif.ttf", ""), 0);
    EXPECT_EQ(files.UsersOf("DejaVuSans.ttf", ""), start);
    EXPECT_EQ(files.HeldFiles(), held);
}

TEST_F(GuiMemoryTest, AFontFileOgreCannotReadIsHeldByNoOne)
{
    ASSERT_NE(FontFiles(), nullptr) << "the GUI runs without its font file provider";
    CGuiFontFiles& files = *FontFiles();
    const std::size_t held = files.HeldFiles();
    EXPECT_ANY_THROW(CEGUI::FontManager::getSingleton().createFreeTypeFont("MemoryMissing", 12, true, "Missing.ttf"));
    EXPECT_EQ(files.UsersOf("Missing.ttf", ""), 0);
    EXPECT_EQ(files.HeldFiles(), held);
}

TEST(GuiFontFilesTest, OnlyFontFacesAreHeld)
{
    struct SCase
    {
        const char* file;
        bool face;
    };
    const SCase cases[] = {{"DejaVuSans.ttf", true}, {"Face.OTF", true}, {"Faces.ttc", true},
                           {"Dedaro.scheme", false}, {"Marquee.font", false}, {"ttf", false},
                           {"Menu.layout", false},  {"Title.png", false}};
    for (const SCase& c : cases)
        EXPECT_EQ(CGuiFontFiles::IsFontFace(c.file), c.face) << c.file;
}

}
