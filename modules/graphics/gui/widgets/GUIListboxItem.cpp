#include "graphics/gui/widgets/GUIListboxItem.h"

#include "graphics/gui/widgets/GUIWindowFactory.h"

#include "graphics/gui/GuiAPIInterface.h"
#include "graphics/gui/GuiText.h"
#include "graphics/gui/GuiWrapperKeeper.h"
#include "graphics/gui/resources/GUIImageSets.h"
#include "graphics/gui/resources/GUIResourceLinks.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/PropertyTable.h>

#include <CEGUI/Exceptions.h>
#include <CEGUI/Font.h>
#include <CEGUI/Image.h>
#include <CEGUI/Window.h>

#include <memory>

namespace TorvaneApi
{

using namespace Prismane::GuiText;

namespace
{

const char* const kClassName = "TorvaneApi::CGUIListboxItem";

std::string ItemFunction(const char* operation) { return Core::ApiFunction(kClassName, operation); }

CEGUI::Colour CeguiColourOf(const CColourValue& colour)
{
    return CEGUI::Colour(colour.r, colour.g, colour.b, colour.a);
}

CColourValue ColourValueOf(const CEGUI::Colour& colour)
{
    return CColourValue(colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha());
}

}

// --- the engine's item ---------------------------------------------------------------

CGUIListboxTextItem::CGUIListboxTextItem(const std::string& text, unsigned int id)
    : CEGUI::ListboxTextItem(Prismane::GuiText::MarkupToCegui(text), id, nullptr, false,
                             true)
{
}

CGUIListboxTextItem::~CGUIListboxTextItem()
{
    if (auto* wrapper = dynamic_cast<CGUIListboxItem*>(link))
        wrapper->ForgetItem();
}

// --- the wrapper -----------------------------------------------------------------------

CGUIListboxItem::CGUIListboxItem(CGUIListboxTextItem* theItem, CGUIAPIInterface* facade) : item(theItem), gui(facade) {}

CGUIListboxItem::~CGUIListboxItem()
{
    if (item != nullptr && item->GetLink() == this)
        item->SetLink(nullptr);
}

const Core::CPropertyTable& CGUIListboxItem::ClassProperties()
{
    typedef CGUIListboxItem W;
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<W>(kClassName, kApiSourceFile)
            .Linked("Text", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](W& w) { return w.GetText(); }, [](W& w, const std::string& v) { w.SetText(v); })
            .Linked("Tooltip", Core::CPT_STRING, Core::CPropertyTable::WRITABLE, std::string(),
                    [](W& w) { return w.GetTooltipText(); }, [](W& w, const std::string& v) { w.SetTooltipText(v); })
            .Linked("ID", Core::CPT_INT, Core::CPropertyTable::WRITABLE, std::string(),
                    [](W& w) { return IntText(static_cast<int>(w.GetID())); },
                    [](W& w, const std::string& v) { w.SetID(static_cast<unsigned int>(ToInt(v))); })
            .Linked("Disabled", Core::CPT_BOOL, Core::CPropertyTable::WRITABLE, std::string(),
                    [](W& w) { return BoolText(w.IsDisabled()); },
                    [](W& w, const std::string& v) { w.SetDisabled(IsTrue(v)); })
            .Build();
    return table;
}

const Core::CPropertyTable* CGUIListboxItem::GetClassPropertyTable() const { return &ClassProperties(); }

void CGUIListboxItem::SetPropertyValue(const std::string& name, const std::string& value,
                                       Core::CPropertiesCollection* collection)
{
    if ((collection != nullptr ? collection : this)->GetProperty(name) == nullptr)
        Throw(Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found - " + name, ItemFunction("SetPropertyValue"));
    IGUIListboxItem::SetPropertyValue(name, value, collection);
}

std::string CGUIListboxItem::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    if ((collection != nullptr ? collection : this)->GetProperty(name) == nullptr)
        Throw(Core::CCoreException::E_ITEM_NOT_FOUND, "Property not found - " + name, ItemFunction("GetPropertyValue"));
    return IGUIListboxItem::GetPropertyValue(name, collection);
}

Core::CBase* CGUIListboxItem::Clone(const std::string&, Core::CBase*) { return nullptr; }

void CGUIListboxItem::ReleaseApiObject() { Prismane::GuiWrappers::Release(this); }

Prismane::CHeldGuiObject<CGUIListboxTextItem> CGUIListboxItem::Live() const
{
    // CEGUI's lists draw their items and delete them inside the context.
    Prismane::CHeldGui held;
    if (item == nullptr)
        Throw(Core::CCoreException::E_INVALID_OPERATION, "The GUI list item of this object was deleted",
              ItemFunction("Item"));
    return Prismane::CHeldGuiObject<CGUIListboxTextItem>(std::move(held), *item);
}

std::string CGUIListboxItem::GetText() { return Prismane::GuiText::FromCegui(Live()->getText()); }
std::string CGUIListboxItem::GetTooltipText() { return Prismane::GuiText::FromCegui(Live()->getTooltipText()); }
unsigned int CGUIListboxItem::GetID() { return Live()->getID(); }
void* CGUIListboxItem::GetUserData() { return Live()->getUserData(); }
bool CGUIListboxItem::IsSelected() { return Live()->isSelected(); }
bool CGUIListboxItem::IsDisabled() { return Live()->isDisabled(); }
bool CGUIListboxItem::IsAutoDeleted() { return Live()->isAutoDeleted(); }

IGUIWindow* CGUIListboxItem::GetOwnerWindow()
{
    const auto live = Live();
    CEGUI::Window* owner = const_cast<CEGUI::Window*>(live->getOwnerWindow());
    return Converting<CEGUI::Exception>(
        Core::E_ITEM_NOT_FOUND, ItemFunction("GetOwnerWindow").c_str(),
        [&]() -> IGUIWindow* { return owner != nullptr ? FindWindowWrapper(owner, gui) : nullptr; });
}

CColourValue CGUIListboxItem::GetSelectionColours()
{
    return ColourValueOf(Live()->getSelectionColours().getColourAtPoint(0.0f, 0.0f));
}

IGUIImage* CGUIListboxItem::GetSelectionBrushImage()
{
    const auto live = Live();
    const CEGUI::Image* image = live->getSelectionBrushImage();
    return Converting<CEGUI::Exception>(Core::E_ITEM_NOT_FOUND, ItemFunction("GetSelectionBrushImage").c_str(),
                                        [&] { return FindImageWrapper(image); });
}

void CGUIListboxItem::SetText(const std::string& text)
{
    Live()->setText(Prismane::GuiText::MarkupToCegui(text));
}
void CGUIListboxItem::SetTooltipText(const std::string& text)
{
    Live()->setTooltipText(Prismane::GuiText::MarkupToCegui(text));
}
void CGUIListboxItem::SetID(unsigned int id) { Live()->setID(id); }
void CGUIListboxItem::SetUserData(void* data) { Live()->setUserData(data); }
void CGUIListboxItem::SetSelected(bool selected) { Live()->setSelected(selected); }
void CGUIListboxItem::SetDisabled(bool disabled) { Live()->setDisabled(disabled); }
void CGUIListboxItem::SetAutoDeleted(bool autoDeleted) { Live()->setAutoDeleted(autoDeleted); }

void CGUIListboxItem::SetSelectionColours(const CColourValue& topLeft, const CColourValue& topRight,
                                          const CColourValue& bottomLeft, const CColourValue& bottomRight)
{
    Live()->setSelectionColours(CeguiColourOf(topLeft), CeguiColourOf(topRight), CeguiColourOf(bottomLeft),
                               CeguiColourOf(bottomRight));
}

void CGUIListboxItem::SetSelectionColours(const CColourValue& colour)
{
    Live()->setSelectionColours(CeguiColourOf(colour));
}

// CEGUI 0.8 names images "set/image" in its image manager.
void CGUIListboxItem::SetSelectionBrushImage(const std::string& imageSet, const std::string& image)
{
    Live()->setSelectionBrushImage(Prismane::GuiText::ToCegui(Prismane::GuiImageSets::ImageName(imageSet, image)));
}

void CGUIListboxItem::SetSelectionBrushImage(IGUIImage* image) { Live()->setSelectionBrushImage(CeguiImageOf(image)); }

void CGUIListboxItem::SetFont(IGUIFont* font) { Live()->setFont(CeguiFontOf(font)); }

IGUIFont* CGUIListboxItem::GetFont()
{
    const auto live = Live();
    const CEGUI::Font* font = live->getFont();
    return Converting<CEGUI::Exception>(Core::E_ITEM_NOT_FOUND, ItemFunction("GetFont").c_str(),
                                        [&] { return FindFontWrapper(font); });
}

void CGUIListboxItem::SetTextColours(const CColourValue& topLeft, const CColourValue& topRight,
                                     const CColourValue& bottomLeft, const CColourValue& bottomRight)
{
    Live()->setTextColours(CeguiColourOf(topLeft), CeguiColourOf(topRight), CeguiColourOf(bottomLeft),
                          CeguiColourOf(bottomRight));
}

void CGUIListboxItem::SetTextColours(const CColourValue& colour) { Live()->setTextColours(CeguiColourOf(colour)); }

void CGUIListboxItem::GetTextColours(CColourValue& topLeft, CColourValue& topRight, CColourValue& bottomLeft,
                                     CColourValue& bottomRight)
{
    const CEGUI::ColourRect colours = Live()->getTextColours();
    topLeft = ColourValueOf(colours.d_top_left);
    topRight = ColourValueOf(colours.d_top_right);
    bottomLeft = ColourValueOf(colours.d_bottom_left);
    bottomRight = ColourValueOf(colours.d_bottom_right);
}

IGUIInterface* CGUIListboxItem::GetGUIInterface() { return gui; }

// --- finding and making wrappers ----------------------------------------------------------

IGUIListboxItem* FindListboxItemWrapper(CEGUI::ListboxItem* item, CGUIAPIInterface* facade,
                                        const std::string& function)
{
    if (item == nullptr)
        return nullptr;
    auto* own = dynamic_cast<CGUIListboxTextItem*>(item);
    if (own == nullptr)
        Throw(Core::CCoreException::E_INVALID_OPERATION, "The list item was not made by the GUI API", function);
    if (auto* linked = dynamic_cast<IGUIListboxItem*>(own->GetLink()))
        return linked;
    CGUIListboxItem* wrapper = Prismane::GuiWrappers::Keep(std::make_unique<CGUIListboxItem>(own, facade));
    own->SetLink(wrapper);
    return wrapper;
}

CGUIListboxTextItem* NewListboxItem(const std::string& text, unsigned int id, CGUIAPIInterface* facade)
{
    auto item = std::make_unique<CGUIListboxTextItem>(text, id);
    item->SetLink(Prismane::GuiWrappers::Keep(std::make_unique<CGUIListboxItem>(item.get(), facade)));
    return item.release();
}

CEGUI::ListboxItem* CeguiItemOf(IGUIListboxItem* wrapper)
{
    if (wrapper == nullptr)
        return nullptr;
    auto* own = dynamic_cast<CGUIListboxItem*>(wrapper);
    if (own == nullptr)
        Throw(Core::CCoreException::E_INVALID_OPERATION, "The list item is not one of the GUI API's",
              ItemFunction("Item"));
    return own->Live().Get();
}

}
