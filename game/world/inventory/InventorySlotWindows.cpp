// Binding the records of every inventory to the slots of the inventory
// window, the trade panel and the weapon slots. The window shows one unit at
// a time, so all inventories point at the same buttons and at one shared set
// of overlay windows (picture, rank badge, enhancement mark, selection
// frame) hung over each button; only the inventory being shown writes into
// them.

#include "game/world/inventory/UnitInventory.h"

#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <array>
#include <string>
#include <vector>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

/// The overlay kinds, in the order they are made.
enum EOverlay
{
    kOverlayImage,
    kOverlayRank,
    kOverlayEnhancement,
    kOverlaySelection,
    kOverlayKinds
};

/// The record groups that get overlays, in the order they are made.
enum EGroup
{
    kGroupItems,
    kGroupTrade,
    kGroupWeapons,
    kGroups
};

/// The overlay windows every inventory shares, and the GUI they were made in.
struct SSharedOverlays
{
    bool firstTime = true;
    IGUIInterface* madeIn = nullptr;   ///< the GUI holding the windows
    IGUIWindow* firstButton = nullptr; ///< "InvBtn1" when they were made: a new layout makes them anew
    std::array<std::array<std::vector<IGUIWindow*>, kOverlayKinds>, kGroups> lists;
    std::array<IGUIWindow*, 3> drag{}; ///< image, rank, enhancement of the drag record
};

SSharedOverlays& SharedOverlays()
{
    static SSharedOverlays shared;
    return shared;
}

/// A title of the in-game windows and its text colour (empty: none).
struct STitleStyle
{
    const char* window;
    const char* colour;
};

const STitleStyle kTitleStyles[] = {
    {"ChSkillBonusName", "FFCE9A63"},  {"ActionText", "FF494137"},          {"InvName", "FFCE9A63"},
    {"InvEquip", "FFCE9A63"},          {"NPCTradeName", "FFCE9A63"},        {"CharInfoTitle", "FF000000"},
    {"CharInfoTitleSkill", "FF000000"}, {"CharInfoTitleDoctrine", "FF000000"}, {"CharInfoTitleBonuses", "FF000000"},
    {"HelpTitle", "FFCE9A63"},         {"InvLetterTitle", ""},              {"DocOpTitle", "FFCE9A63"},
    {"NPCDialogTitle", "FFCE9A63"},    {"QuestRewTitle", "FFCE9A63"},
};

/// The window of that name, or null when the loaded layouts lack it.
IGUIWindow* SlotWindowNamed(IGUIInterface& gui, const std::string& name)
{
    return gui.IsWindowPresent(name) ? gui.WindowGet(name) : nullptr;
}

/// The image reference a record's overlay of that kind shows.
const std::string& OverlayImage(const CInventoryItem& item, int kind)
{
    switch (kind)
    {
    case kOverlayImage:
        return item.image;
    case kOverlayRank:
        return item.rankImage;
    case kOverlayEnhancement:
        return item.enhancementImage;
    default:
        return item.selectionImage;
    }
}

/// Places an overlay of that kind over `button`.
void PlaceOverlay(IGUIWindow& overlay, IGUIWindow& button, int kind)
{
    const float x = button.GetXPosition();
    const float y = button.GetYPosition();
    switch (kind)
    {
    case kOverlayRank:
        overlay.SetPosition(x + button.GetWidth() - 35.0f, y + button.GetHeight() - 55.0f);
        overlay.SetSize(27.0f, 48.0f);
        break;
    case kOverlayEnhancement:
        overlay.SetPosition(x + 10.0f, y + 10.0f);
        overlay.SetSize(25.0f, 25.0f);
        break;
    default:
        overlay.SetPosition(x, y);
        overlay.SetSize(button.GetPixelSizeX(), button.GetPixelSizeY());
        break;
    }
}

/// A new image window named by the GUI, placed over `button` under `parent`.
IGUIWindow* MakeOverlay(IGUIInterface& gui, IGUIWindow& button, IGUIWindow* parent, const CInventoryItem& item,
                        int kind)
{
    IGUIWindow* overlay = gui.WindowAdd("TaharezLook/StaticImage", "", "");
    if (overlay == nullptr)
        return nullptr;
    if (parent != nullptr)
        parent->AddChildWindow(overlay);
    overlay->SetPropertyValue("Image", OverlayImage(item, kind));
    PlaceOverlay(*overlay, button, kind);
    return overlay;
}

/// The four overlays of every record of a group, one list per kind; a
/// record without a button gets none (null entries keep the indexes).
template <class Records>
void MakeGroupOverlays(IGUIInterface& gui, Records& records, std::array<std::vector<IGUIWindow*>, kOverlayKinds>& lists)
{
    for (auto& list : lists)
        list.clear();
    for (const CInventoryItem& item : records)
        for (int kind = 0; kind < kOverlayKinds; ++kind)
        {
            IGUIWindow* overlay = nullptr;
            if (item.slotWindow != nullptr)
            {
                overlay = MakeOverlay(gui, *item.slotWindow, item.slotWindow->GetParent(), item, kind);
                if (overlay != nullptr)
                {
                    overlay->SetPropertyValue("FrameEnabled", "False");
                    overlay->SetPropertyValue("BackgroundEnabled", "false");
                    // The pictures lie over their slot's button: the GUI's
                    // images take the mouse unless told not to, and the
                    // clicks and drags are the button's.
                    overlay->SetPropertyValue("Mouse_pass_trough", "True");
                    overlay->SetSerializable(false);
                    overlay->Show();
                }
            }
            lists[static_cast<std::size_t>(kind)].push_back(overlay);
        }
}

/// The three drag overlays, above everything and letting the mouse through.
void MakeDragOverlays(IGUIInterface& gui, const CInventoryItem& drag, std::array<IGUIWindow*, 3>& windows)
{
    windows.fill(nullptr);
    if (drag.slotWindow == nullptr)
        return;
    IGUIWindow* parent = drag.slotWindow->GetParent();
    IGUIWindow* grandParent = parent != nullptr ? parent->GetParent() : nullptr;
    for (int kind = 0; kind < 3; ++kind)
    {
        IGUIWindow* overlay = MakeOverlay(gui, *drag.slotWindow, grandParent, drag, kind);
        if (overlay == nullptr)
            continue;
        overlay->SetPropertyValue("FrameEnabled", "False");
        overlay->SetPropertyValue("BackgroundEnabled", "False");
        overlay->SetPropertyValue("Always_on_top", "True");
        overlay->SetPropertyValue("Mouse_pass_trough", "True");
        overlay->SetSerializable(false);
        overlay->Hide();
        overlay->SetAlpha(0.5f);
        windows[static_cast<std::size_t>(kind)] = overlay;
    }
}

/// Element `index` of a shared list, or null past its end.
IGUIWindow* SharedOverlayAt(const std::vector<IGUIWindow*>& list, std::size_t index)
{
    return index < list.size() ? list[index] : nullptr;
}

/// The record takes element `index` of the four lists of its group.
void TakeOverlays(CInventoryItem& item, const std::array<std::vector<IGUIWindow*>, kOverlayKinds>& lists,
                  std::size_t index)
{
    item.imageWindow = SharedOverlayAt(lists[kOverlayImage], index);
    item.rankWindow = SharedOverlayAt(lists[kOverlayRank], index);
    item.enhancementWindow = SharedOverlayAt(lists[kOverlayEnhancement], index);
    item.selectionWindow = SharedOverlayAt(lists[kOverlaySelection], index);
}

}

void CUnitInventory::ReleaseSharedSlotWindows() { SharedOverlays() = SSharedOverlays(); }

void CUnitInventory::BindSlotWindows()
{
    IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    TorvaneApi::CHeldContext<IGUIInterface> held(gui);

    for (const STitleStyle& style : kTitleStyles)
        if (IGUIWindow* window = SlotWindowNamed(*gui, style.window))
        {
            if (style.colour[0] != '\0')
                window->SetPropertyValue("TextColours", style.colour);
            window->SetPropertyValue("FrameEnabled", "False");
            window->SetPropertyValue("BackgroundEnabled", "False");
        }

    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].slotWindow = SlotWindowNamed(*gui, "InvBtn" + std::to_string(i + 1));
    for (std::size_t i = 0; i < weaponSlots.size(); ++i)
    {
        weaponSlots[i].slotWindow = SlotWindowNamed(*gui, "EqpBtn" + std::to_string(i + 1));
        weaponSlots[i].itemTemplate = nullptr;
    }
    for (std::size_t i = 0; i < tradeItems.size(); ++i)
        tradeItems[i].slotWindow = SlotWindowNamed(*gui, "NpcTradeBtn" + std::to_string(i + 1));
    dragItem.slotWindow = SlotWindowNamed(*gui, "InvBtnDragDrop");
    if (dragItem.slotWindow != nullptr)
        dragItem.slotWindow->SetPropertyValue("Mouse_pass_trough", "True");

    // The overlays hang under the buttons' parents, so they are made by the
    // first inventory built while the buttons exist; one built before the
    // layout is loaded leaves the making to a later one. A layout loaded
    // anew (another GUI, or other buttons) has lost them: they are made again.
    SSharedOverlays& shared = SharedOverlays();
    IGUIWindow* firstButton = items.empty() ? nullptr : items.front().slotWindow;
    if (!shared.firstTime && (shared.madeIn != gui || shared.firstButton != firstButton))
        shared.firstTime = true;
    if (shared.firstTime && firstButton != nullptr)
    {
        MakeGroupOverlays(*gui, items, shared.lists[kGroupItems]);
        MakeGroupOverlays(*gui, tradeItems, shared.lists[kGroupTrade]);
        MakeGroupOverlays(*gui, weaponSlots, shared.lists[kGroupWeapons]);
        MakeDragOverlays(*gui, dragItem, shared.drag);
        shared.madeIn = gui;
        shared.firstButton = firstButton;
        shared.firstTime = false;
    }
    if (shared.firstTime)
        return;

    dragItem.imageWindow = shared.drag[0];
    dragItem.rankWindow = shared.drag[1];
    dragItem.enhancementWindow = shared.drag[2];
    if (ProjectPlace().IsEditorMode())
        return;
    for (std::size_t i = 0; i < items.size(); ++i)
        TakeOverlays(items[i], shared.lists[kGroupItems], i);
    for (std::size_t i = 0; i < tradeItems.size(); ++i)
        TakeOverlays(tradeItems[i], shared.lists[kGroupTrade], i);
    for (std::size_t i = 0; i < weaponSlots.size(); ++i)
        TakeOverlays(weaponSlots[i], shared.lists[kGroupWeapons], i);
}

}
