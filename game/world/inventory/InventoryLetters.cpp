// Letters the party carries: a letter item's text lies in the project's
// "Common/Letters" folder under the template's "Name" with the extension
// ".jrn", and shows in the inventory's letter window under its "Alias"; the
// journal keeps every letter read among its books.

#include "game/world/inventory/InventoryWindow.h"
#include "game/world/inventory/UnitInventory.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/world/quests/JournalManager.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/os/Paths.h>
#include <TorvaneApi/AshgraveRpg/IRPGItemsTemplate.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

/// A letter is a page or two: a larger file is no letter of the project's.
constexpr std::uintmax_t kMaxLetterBytes = 1024 * 1024;
/// The x the letter's title is centred on.
constexpr float kTitleCentre = 250.0f;
const char* const kBlackText = "[colour='FF000000']";

/// The window of that name, or null when the loaded layouts lack it.
IGUIWindow* LetterWindowNamed(IGUIInterface& gui, const char* name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

/// The text of the letter of that name; empty when the file cannot be
/// read. The name comes from the project's item templates and becomes part
/// of a path: one that could name a file outside the letter folder is refused.
std::string ReadLetterText(const std::string& name)
{
    if (!Core::Os::IsSafeName(name))
    {
        if (Core::ILog* log = GameLog())
            log->Write("The letter \"" + name + "\" is not read: its name could leave the letter folder\n",
                       Core::LMT_WARNING);
        return std::string();
    }
    const std::string folder =
        Core::Os::JoinPath(Core::Os::GetParentFolder(ProjectPlace().GetProjectDirectory()), "Common/Letters");
    const std::string path = Core::Os::JoinPath(folder, name + ".jrn");
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed) || std::filesystem::file_size(path, failed) > kMaxLetterBytes ||
        failed)
        return std::string();
    return ReadTextFile(path);
}

/// The journal keeps the letter read among its books, under its alias.
void AddBookNote(const std::string& alias, const std::string& text) { GameJournal().AddBookEntry(alias, text); }

/// "InvLetter" shown with the alias as its title and the text as its body.
void ShowLetterWindow(IGUIInterface& gui, const std::string& alias, const std::string& text)
{
    TorvaneApi::CHeldContext<IGUIInterface> held(&gui);
    IGUIWindow* letter = LetterWindowNamed(gui, "InvLetter");
    if (letter == nullptr)
        return;
    letter->Show();
    letter->MoveToFront();
    if (IGUIWindow* title = LetterWindowNamed(gui, "InvLetterTitle"))
    {
        title->SetText(kBlackText + alias);
        TorvaneApi::IGUIFont* font = title->GetFont(true);
        const float width = font != nullptr ? font->GetTextExtent(alias, 1.0f) : 0.0f;
        title->SetPosition(kTitleCentre - 0.5f * width, title->GetYPosition());
    }
    if (IGUIWindow* info = LetterWindowNamed(gui, "InvLetterInfo"))
    {
        info->SetPropertyValue("VertScrollbar", "True");
        info->SetPropertyValue("FrameEnabled", "False");
        info->SetPropertyValue("BackgroundEnabled", "False");
        info->SetPropertyValue("HorzFormatting", "WordWrapLeftAligned");
        info->SetPropertyValue("VertFormatting", "TopAligned");
        info->SetText(kBlackText + text);
    }
}

}

void CUnitInventory::ReadLetter()
{
    if (auto* owner = dynamic_cast<CTeammateUnit*>(ownerUnit))
        InventoryWindow().HideInventoryPopups(*owner);
    if (selectedSlot < 0 || selectedSlot >= static_cast<std::int32_t>(kItemSlots) ||
        static_cast<std::size_t>(selectedSlot) >= items.size())
        return;
    const CInventoryItem& item = items[static_cast<std::size_t>(selectedSlot)];
    if (item.IsEmpty() || item.type != kItemLetter)
        return;
    const std::string name = item.itemTemplate->GetPropertyValue("Name");
    const std::string alias = item.itemTemplate->GetPropertyValue("Alias");
    const std::string text = ReadLetterText(name);
    AddBookNote(alias, text);
    if (IGUIInterface* gui = EngineApis().GetGUI())
        ShowLetterWindow(*gui, alias, text);
}

void CUnitInventory::CloseLetter()
{
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);
    if (IGUIWindow* letter = LetterWindowNamed(*gui, "InvLetter"))
        letter->Hide();
}

}
