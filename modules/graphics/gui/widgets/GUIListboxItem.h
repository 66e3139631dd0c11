#ifndef PRISMANE_GUILISTBOXITEM_H
#define PRISMANE_GUILISTBOXITEM_H

// The wrapper of the items of CEGUI's list boxes, and the engine's own item.
//
// CEGUI 0.8 gives a list item no slot for a link back to its wrapper, and
// its user data belongs to callers, so the engine makes its items as
// CGUIListboxTextItem, a CEGUI text item that carries the link. The list
// deletes its items itself (removal with auto-delete, reset, its own
// destruction), which nobody is told of: the item's destructor therefore
// clears the link and tells the wrapper, which from then on refuses every
// operation on the item (E_INVALID_OPERATION) instead of reaching freed memory. Wrappers
// are kept (GuiWrapperKeeper.h) until their release hook asks, so a holder
// never meets a freed wrapper either.

#include "graphics/gui/GuiHeldContext.h"

#include <TorvaneApi/GUIListboxes.h>

#include <CEGUI/widgets/ListboxTextItem.h>

#include <string>

namespace TorvaneApi
{

class CGUIAPIInterface;
class CGUIListboxItem;

/// The engine's list item: a CEGUI text item with the link to its wrapper.
class CGUIListboxTextItem : public CEGUI::ListboxTextItem
{
public:
    /// A new enabled text item with that ID, no user data, deleted by its list.
    CGUIListboxTextItem(const std::string& text, unsigned int id);
    /// Tells the linked wrapper that its item is gone.
    ~CGUIListboxTextItem() override;

    /// The linked wrapper, or null.
    Core::IBaseApiInterface* GetLink() const { return link; }
    /// Links the wrapper (null unlinks).
    void SetLink(Core::IBaseApiInterface* wrapper) { link = wrapper; }

private:
    Core::IBaseApiInterface* link = nullptr;
};

/// The wrapper of one list item.
class CGUIListboxItem : public IGUIListboxItem
{
public:
    /// Wraps `item` (not owned) for `facade` (not owned, may be null); links nothing.
    CGUIListboxItem(CGUIListboxTextItem* theItem, CGUIAPIInterface* facade);
    /// Unlinks the item, which may outlive its wrapper.
    ~CGUIListboxItem() override;

    /// The wrapped item; null once CEGUI deleted it.
    CGUIListboxTextItem* GetCeguiItem() const { return item; }
    /// Lets go of the item CEGUI is deleting (see the file's comment).
    void ForgetItem() { item = nullptr; }
    /// The wrapped item, reached inside the held context, which the handle
    /// holds (GuiHeldContext.h): every operation on the item starts here.
    /// E_INVALID_OPERATION once CEGUI deleted it.
    Prismane::CHeldGuiObject<CGUIListboxTextItem> Live() const;

    // --- Core::CBase ------------------------------------------------------------------
    using IGUIListboxItem::GetPropertyValue;
    using IGUIListboxItem::SetPropertyValue;
    /// Writes the row of that name; E_ITEM_NOT_FOUND naming it when there is none.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    /// Reads the row of that name; E_ITEM_NOT_FOUND naming it when there is none.
    std::string GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection = nullptr) override;
    /// Items cannot be copied on their own: always null.
    Core::CBase* Clone(const std::string& name, Core::CBase* base) override;
    /// Frees the wrapper (what a released back-link asks for); the item stays.
    void ReleaseApiObject() override;

    // --- IGUIListboxItem (see TorvaneApi/GUIListboxes.h) --------------------------------
    std::string GetText() override;
    std::string GetTooltipText() override;
    unsigned int GetID() override;
    void* GetUserData() override;
    bool IsSelected() override;
    bool IsDisabled() override;
    bool IsAutoDeleted() override;
    IGUIWindow* GetOwnerWindow() override;
    CColourValue GetSelectionColours() override;
    IGUIImage* GetSelectionBrushImage() override;
    void SetText(const std::string& text) override;
    void SetTooltipText(const std::string& text) override;
    void SetID(unsigned int id) override;
    void SetUserData(void* data) override;
    void SetSelected(bool selected) override;
    void SetDisabled(bool disabled) override;
    void SetAutoDeleted(bool autoDeleted) override;
    void SetSelectionColours(const CColourValue& topLeft, const CColourValue& topRight, const CColourValue& bottomLeft,
                             const CColourValue& bottomRight) override;
    void SetSelectionColours(const CColourValue& colour) override;
    void SetSelectionBrushImage(const std::string& imageSet, const std::string& image) override;
    void SetSelectionBrushImage(IGUIImage* image) override;
    void SetFont(IGUIFont* font) override;
    IGUIFont* GetFont() override;
    void SetTextColours(const CColourValue& topLeft, const CColourValue& topRight, const CColourValue& bottomLeft,
                        const CColourValue& bottomRight) override;
    void SetTextColours(const CColourValue& colour) override;
    void GetTextColours(CColourValue& topLeft, CColourValue& topRight, CColourValue& bottomLeft,
                        CColourValue& bottomRight) override;
    void* GetNullObject() override { return nullptr; }
    IGUIInterface* GetGUIInterface() override;
    std::wstring GetWideText() override { return std::wstring(); }
    void SetWideText(const std::wstring&) override {}

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

private:
    static const Core::CPropertyTable& ClassProperties();

    CGUIListboxTextItem* item;
    CGUIAPIInterface* gui;
};

/// The wrapper of a list's item (linked, else made and linked); null for
/// null. An item the engine did not make has no link to keep: E_INVALID_OPERATION
/// naming `function`.
IGUIListboxItem* FindListboxItemWrapper(CEGUI::ListboxItem* item, CGUIAPIInterface* facade,
                                        const std::string& function);

/// A new engine item with its wrapper, linked; the caller hands the item
/// to a list (which then owns it) or deletes it.
CGUIListboxTextItem* NewListboxItem(const std::string& text, unsigned int id, CGUIAPIInterface* facade);

/// The CEGUI item a wrapper stands for; null for null; E_INVALID_OPERATION once CEGUI
/// deleted it.
CEGUI::ListboxItem* CeguiItemOf(IGUIListboxItem* wrapper);

}

#endif
