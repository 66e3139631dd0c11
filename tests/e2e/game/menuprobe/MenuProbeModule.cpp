// "TestMenuProbe": a module library for the end-to-end tests of the game's
// menus. Its module "MenuProbe" tells the test, which drives the window with
// xdotool from outside, what CEGUI shows: every tenth of a second it writes
// MenuProbe.txt in the working directory (whole, by a rename) with
//   cursor <x> <y>
//   multiclick <seconds>
//   root <name>
//   window <name> <ID> <type> <left> <top> <right> <bottom> <text>
//   progress <name> <fraction>     (after its window: a progress bar's fill)
//   image <name> <image>           (after its window: the picture it draws)
//   item <list> <index> <left> <top> <right> <bottom> <selected> <text>
//   overlay <name> <shown>
//   element <overlay> <name> <shown> <left> <top> <right> <bottom> <material>
//   finding <line>
// one line per window shown on screen (and per item of a shown list box),
// per overlay and per element at the top of an overlay (the game draws its
// pickup hints as such), fields apart by tabs, in pixels of the render
// window; and, while MenuProbe.layoutcheck lies in the working directory,
// one line per finding of the layout check (tests/support/LayoutCheck.h)
// over the windows shown. Only this module reads CEGUI and the overlays, under the graphics
// module's render section; the game is not touched.

#include <Core/ChildModule.h>
#include <Core/InterfaceCollection.h>
#include <Core/ModuleCreationStruct.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Graphics.h>

#include "tests/support/LayoutCheck.h"

#include <CEGUI/CEGUI.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

namespace
{

const char* const kProbeFile = "MenuProbe.txt";
const char* const kProbeTemporary = "MenuProbe.txt.new";
const int64_t kProbePeriodMilliseconds = 100;
/// The file whose presence asks for the layout check's findings.
const char* const kLayoutCheckRequest = "MenuProbe.layoutcheck";

/// A text on one line, tabs and line ends as spaces.
std::string OneLine(const CEGUI::String& text)
{
    std::string line = text.c_str();
    for (char& c : line)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return line;
}

void WriteRect(std::ostringstream& out, const CEGUI::Rectf& rect)
{
    out << '\t' << rect.left() << '\t' << rect.top() << '\t' << rect.right() << '\t' << rect.bottom();
}

/// The items of a list box, each at the rows it takes on the screen.
void WriteItems(std::ostringstream& out, const CEGUI::Listbox& list)
{
    const CEGUI::Rectf outer = list.getUnclippedOuterRect().get();
    const CEGUI::Rectf area = list.getListRenderArea();
    const CEGUI::Scrollbar* scroll = list.getVertScrollbar();
    float top = outer.top() + area.top() - (scroll != nullptr ? scroll->getScrollPosition() : 0.0f);
    for (size_t index = 0; index < list.getItemCount(); ++index)
    {
        const CEGUI::ListboxItem* item = list.getListboxItemFromIndex(index);
        const float height = item->getPixelSize().d_height;
        out << "item\t" << list.getName().c_str() << '\t' << index;
        WriteRect(out, CEGUI::Rectf(outer.left() + area.left(), top, outer.left() + area.right(), top + height));
        out << '\t' << (item->isSelected() ? 1 : 0) << '\t' << OneLine(item->getText()) << '\n';
        top += height;
    }
}

void WriteShown(std::ostringstream& out, const CEGUI::Window& window)
{
    if (!window.isVisible())
        return;
    out << "window\t" << window.getName().c_str() << '\t' << window.getID() << '\t' << window.getType().c_str();
    WriteRect(out, window.getUnclippedOuterRect().get());
    out << '\t' << OneLine(window.getText()) << '\n';
    // A window drawn fainter than its parent lets it through: a dimmed picture.
    if (window.getAlpha() != 1.0f)
        out << "alpha\t" << window.getName().c_str() << '\t' << window.getAlpha() << '\n';
    // A window's own tooltip: what the HUD's message icons tell.
    if (!window.getTooltipText().empty())
        out << "tooltip\t" << window.getName().c_str() << '\t' << OneLine(window.getTooltipText()) << '\n';
    // A bar's fill and a picture's image: what the HUD's bars and the
    // inventory's slots show beside their texts.
    if (const auto* bar = dynamic_cast<const CEGUI::ProgressBar*>(&window))
        out << "progress\t" << window.getName().c_str() << '\t' << bar->getProgress() << '\n';
    if (window.isPropertyPresent("Image") && !window.getProperty("Image").empty())
        out << "image\t" << window.getName().c_str() << '\t' << OneLine(window.getProperty("Image")) << '\n';
    if (const auto* list = dynamic_cast<const CEGUI::Listbox*>(&window))
        WriteItems(out, *list);
    for (size_t child = 0; child < window.getChildCount(); ++child)
        WriteShown(out, *window.getChildAtIdx(child));
}

/// Every overlay and the elements at its top, placed in pixels of the
/// viewport the overlays are drawn on; nothing before the overlays are up.
void DescribeOverlays(std::ostringstream& out)
{
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (overlays == nullptr)
        return;
    const float width = float(overlays->getViewportWidth());
    const float height = float(overlays->getViewportHeight());
    for (auto named = overlays->getOverlayIterator(); named.hasMoreElements();)
    {
        const Ogre::Overlay& overlay = *named.getNext();
        out << "overlay\t" << overlay.getName() << '\t' << (overlay.isVisible() ? 1 : 0) << '\n';
        for (Ogre::OverlayContainer* element : overlay.get2DElements())
        {
            const float left = element->_getDerivedLeft() * width;
            const float top = element->_getDerivedTop() * height;
            out << "element\t" << overlay.getName() << '\t' << element->getName() << '\t'
                << (element->isVisible() ? 1 : 0) << '\t' << left << '\t' << top << '\t'
                << left + element->_getWidth() * width << '\t' << top + element->_getHeight() * height << '\t'
                << element->getMaterialName() << '\n';
        }
    }
}

/// The layout check's findings over the windows shown, on the screen the
/// root window spans.
void WriteFindings(std::ostringstream& out, const CEGUI::Window& root)
{
    using namespace TestSupport::LayoutCheck;
    CLayoutCheck check("running game", root, root.getUnclippedOuterRect().get());
    check.judged = [](const CEGUI::Window& window) { return window.isEffectiveVisible(); };
    check.shown = check.judged;
    // What the game keeps hidden is not on the screen; a hidden button's
    // blank face is no finding.
    check.labelledAtRunTime = [](const CEGUI::Window& button) { return !button.isEffectiveVisible(); };
    check.CheckBelow(root);
    check.CheckLayers(root);
    for (const std::string& line : Lines(check.findings))
        out << "finding\t" << OneLine(line) << '\n';
}

/// What the GUI shows now; empty before CEGUI is up.
std::string DescribeGui()
{
    CEGUI::System* system = CEGUI::System::getSingletonPtr();
    if (system == nullptr)
        return std::string();
    CEGUI::GUIContext& context = system->getDefaultGUIContext();
    std::ostringstream out;
    const CEGUI::Vector2f cursor = context.getMouseCursor().getPosition();
    out << "cursor\t" << cursor.d_x << '\t' << cursor.d_y << '\n';
    out << "multiclick\t" << context.getMouseButtonMultiClickTimeout() << '\n';
    CEGUI::Window* root = context.getRootWindow();
    out << "root\t" << (root != nullptr ? root->getName().c_str() : "") << '\n';
    if (root != nullptr)
        WriteShown(out, *root);
    if (root != nullptr && std::filesystem::exists(kLayoutCheckRequest))
        WriteFindings(out, *root);
    return out.str();
}

class CMenuProbeModule : public Core::CChildModule
{
public:
    CMenuProbeModule() { SetModuleName("MenuProbe"); }

    int RegisterAditionalInterfaces(Core::CInterfaceCollectionsByModule* interfaces) override
    {
        Core::IInterfaceCollection* graphicModule = interfaces != nullptr ? interfaces->GetInstance("GraphicModule")
                                                                          : nullptr;
        graphics = Core::FindPublished<TorvaneApi::IGraphicsInterface>(graphicModule, 1.0f);
        return 0;
    }

    int UpdateModule(int64_t elapsedMilliseconds) override
    {
        sinceWritten += elapsedMilliseconds;
        if (graphics == nullptr || sinceWritten < kProbePeriodMilliseconds)
            return 0;
        sinceWritten = 0;
        std::string text;
        Core::Os::CCriticalSection* section = graphics->GetCriticalSection();
        section->Enter();
        try
        {
            text = DescribeGui();
            std::ostringstream overlays;
            DescribeOverlays(overlays);
            text += overlays.str();
        }
        catch (const Ogre::Exception& failure)
        {
            text = std::string("failed\t") + failure.getDescription() + "\n";
        }
        catch (const CEGUI::Exception& failure)
        {
            text = std::string("failed\t") + failure.getMessage().c_str() + "\n";
        }
        section->Leave();
        Publish(text);
        return 0;
    }

private:
    /// Replaces the probe file whole, so a reader never sees half of it.
    static void Publish(const std::string& text)
    {
        std::FILE* file = std::fopen(kProbeTemporary, "w");
        if (file == nullptr)
            return;
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        if (std::fclose(file) == 0 && written)
            std::rename(kProbeTemporary, kProbeFile);
    }

    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    int64_t sinceWritten = 0;
};

Core::CModule_Creation_Struct probeRecord;

}

extern "C" Core::CModule_Creation_Struct* CreateExternalModule()
{
    return Core::FillCreationRecord<CMenuProbeModule>(probeRecord);
}
