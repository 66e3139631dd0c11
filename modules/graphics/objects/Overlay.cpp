/*
 * Carries the API's overlay calls to the Ogre overlay behind the object. Numeric setters check
 * every argument before they touch the overlay, layer changes unwrap an API object to its Ogre
 * object inside the error translation, and the typed element look-ups go back through the facade.
 * The property table stands apart: its rows check and keep text, so writing a row does not change
 * the overlay and calling a setter does not change a row. Refusals raised here carry the class
 * prefix plus the operation's name, which each method passes in itself.
 */
#include "graphics/objects/Overlay.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/OverlayBorderPanelElement.h"
#include "graphics/objects/OverlayContainer.h"
#include "graphics/objects/OverlayPanelElement.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/ValueGuard.h>

#include <OGRE/Overlay/OgreOverlayManager.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

const std::string kOverlayClass = "TorvaneApi::COverlay::";

/// Ogre refuses an overlay above this z-order (it keeps the levels above for itself).
constexpr long long kMaxOverlayZOrder = 650;

/// Refuses an overlay row's text the overlay could not take; an empty text
/// is a row never set.
void CheckOverlayRowText(const std::string& row, const std::string& text)
{
    if (text.empty())
        return;
    const std::string function = "TorvaneApi::COverlay::" + row;
    // "650" passes as a z-order and "651" is refused. Visible, Name and Rotate match neither
    // branch, so their text gets no check here.
    if (row == "Z_order")
        Core::ValueGuard::CountText<int>(text, kMaxOverlayZOrder, function);
    else if (row == "Scroll_X" || row == "Scroll_Y" || row == "Scale_X" || row == "Scale_Y")
        Core::ValueGuard::FiniteText<float>(text, function);
}

/// Refuses an operation's number that is not finite.
void CheckOverlayArgument(double value, const char* operation)
{
    // Callers pass floats; widening to double keeps infinity and NaN as they are, so the check
    // still sees them.
    Core::ValueGuard::CheckFinite(value, kOverlayClass + operation);
}

/// Runs a layer change; Ogre's refusal leaves as E_INVALID_OPERATION naming the operation.
template <class Work>
void LayerChange(const char* operation, Work work)
{
    Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, kOverlayClass + operation, work);
}

/// The renderer container behind any container API object of this module;
/// E_INVALID_OPERATION naming the operation for null or a foreign object.
Ogre::OverlayContainer* OgreContainerOf(IOverlayContainer* container, const char* operation)
{
    // A dynamic_cast of null gives null, so a null container falls through all three casts to the
    // throw. A further container wrapper class that derives from none of these three needs its own
    // branch, or it is refused as foreign.
    if (auto* plain = dynamic_cast<COverlayContainer*>(container))
        return plain->GetOgreObject();
    if (auto* panel = dynamic_cast<COverlayPanelElement*>(container))
        return panel->GetOgreObject();
    if (auto* border = dynamic_cast<COverlayBorderPanelElement*>(container))
        return border->GetOgreObject();
    Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not an overlay container of the graphics module",
                        kOverlayClass + operation, Core::kGraphicsApiSource, __LINE__);
}

/// The renderer scene node behind a node API object; E_INVALID_OPERATION as above.
Ogre::SceneNode* OgreNodeOf(INode* node, const char* operation)
{
    // Null and a node of another implementation both end up as a null wrapper, hence the single
    // test.
    auto* wrapper = dynamic_cast<CNode*>(node);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Not a scene node of the graphics module",
                            kOverlayClass + operation, Core::kGraphicsApiSource, __LINE__);
    return wrapper->GetOgreObject();
}

}

const Core::CPropertyTable& COverlay::ClassProperties()
{
    // Built once, on the first call, and then shared by reference; the lambda lets a const table
    // be filled in several steps.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<COverlay> builder("TorvaneApi::COverlay", "APIGraphicsInterface");
        const std::pair<const char*, Core::COREPROPERTY_TYPE> rows[] = {
            {"Visible", Core::CPT_BOOL},   {"Name", Core::CPT_STRING},    {"Z_order", Core::CPT_INT},
            {"Scroll_X", Core::CPT_FLOAT}, {"Scroll_Y", Core::CPT_FLOAT}, {"Rotate", Core::CPT_INT},
            {"Scale_X", Core::CPT_FLOAT},  {"Scale_Y", Core::CPT_FLOAT},
        };
        // Linked in name only: each keeps the text it is given, once checked.
        for (const auto& row : rows)
        {
            // The check runs whenever a row is written, long after `rows` and the loop variable
            // are gone, so it captures its own copy of the name.
            const std::string name = row.first;
            builder.Kept(row.first, row.second, T::WRITABLE, "", nullptr,
                         [name](COverlay&, const std::string& text) { CheckOverlayRowText(name, text); });
        }
        builder
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can be attached "
                    "to logical behaviors, actors and run scripted code")
            .DefaultOption(0);
        return builder.Build();
    }();
    return table;
}

// Goes through the facade, so the copy is handed out like any other overlay. Only stored row
// values are carried over: a scale set with SetScale lives in the Ogre overlay and stays behind.
Core::CBase* COverlay::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    IOverlay* copy = graphics->OverlayAdd(name);
    Prismane::CopyCloneValues(*this, *copy);
    return copy;
}

// Sets the absolute offset. Both numbers are checked first, so a bad y leaves x unchanged too.
void COverlay::SetScroll(float x, float y)
{
    CheckOverlayArgument(x, "SetScroll");
    CheckOverlayArgument(y, "SetScroll");
    GetOgreObject()->setScroll(x, y);
}

// Moves relative to the current offset: from 0.25, a dx of 0.5 gives 0.75.
void COverlay::Scroll(float dx, float dy)
{
    CheckOverlayArgument(dx, "Scroll");
    CheckOverlayArgument(dy, "Scroll");
    GetOgreObject()->scroll(dx, dy);
}

// Replaces the current scale instead of multiplying it; 1 is the unscaled size.
void COverlay::SetScale(float x, float y)
{
    CheckOverlayArgument(x, "SetScale");
    CheckOverlayArgument(y, "SetScale");
    GetOgreObject()->setScale(x, y);
}

// The API and Ogre have separate angle types, so the plain number of radians is what crosses
// between them.
void COverlay::SetRotate(TorvaneMath::CRadian angle)
{
    CheckOverlayArgument(angle.valueRadians(), "SetRotate");
    GetOgreObject()->setRotate(Ogre::Radian(angle.valueRadians()));
}

TorvaneMath::CRadian COverlay::GetRotate()
{
    return TorvaneMath::CRadian(GetOgreObject()->getRotate().valueRadians());
}

// Adds to the current angle: two calls with 1 radian turn the overlay by 2.
void COverlay::Rotate(TorvaneMath::CRadian angle)
{
    CheckOverlayArgument(angle.valueRadians(), "Rotate");
    GetOgreObject()->rotate(Ogre::Radian(angle.valueRadians()));
}

// Throws on every call, which is why no value is returned.
IOverlayElement* COverlay::GetElementAt(float, float)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Feature not supported", kOverlayClass + "GetElementAt",
                        Core::kGraphicsApiSource, __LINE__);
}

IOverlayElement* COverlay::OverlayGetElement(std::string)
{
    Core::ThrowApiError(Core::E_FEATURE_NOT_SUPPORTED, "Feature not supported", kOverlayClass + "OverlayGetElement",
                        Core::kGraphicsApiSource, __LINE__);
}

// One body for the four typed look-ups: R follows from the facade member passed in. The template
// is defined only in this file, so its callers have to stay here.
template <class R>
R* COverlay::FindElement(R* (IGraphicsInterface::*find)(const std::string&, bool), const std::string& name,
                         const char* operation)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The graphics API object has gone", kOverlayClass + operation,
                            Core::kGraphicsApiSource, __LINE__);
    try
    {
        return (graphics->*find)(name, false);
    }
    catch (const Core::CCoreException& e)
    {
        // Throws the facade's error anew: the description is kept, while the code becomes
        // E_ITEM_NOT_FOUND whatever it was and the function named is the overlay's. Other
        // exception types pass through.
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, e.GetDescription(), kOverlayClass + operation,
                            Core::kGraphicsApiSource, __LINE__);
    }
}

IOverlayContainer* COverlay::OverlayGetContainer(std::string name)
{
    return FindElement(&IGraphicsInterface::GetOverlayContainer, name, "OverlayGetContainer");
}

IOverlayTextAreaElement* COverlay::OverlayGetTextAreaElement(std::string name)
{
    return FindElement(&IGraphicsInterface::GetOverlayTextAreaElement, name, "OverlayGetTextAreaElement");
}

IOverlayPanelElement* COverlay::OverlayGetPanelElement(std::string name)
{
    return FindElement(&IGraphicsInterface::GetOverlayPanelElement, name, "OverlayGetPanelElement");
}

IOverlayBorderPanelElement* COverlay::OverlayGetBorderPanelElement(std::string name)
{
    return FindElement(&IGraphicsInterface::GetOverlayBorderPanelElement, name, "OverlayGetBorderPanelElement");
}

// Asks the overlay manager by name, so an element on another overlay is changed as well. Ogre
// throws for an unknown name, so setCaption is never reached through null.
void COverlay::SetElementText(std::string elementName, std::string text)
{
    Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, kOverlayClass + "SetElementText", [&] {
        Ogre::OverlayManager::getSingleton().getOverlayElement(elementName)->setCaption(Ogre::DisplayString(text));
    });
}

void COverlay::Add2dElement(IOverlayContainer* container)
{
    // The name is given twice: once for Ogre's own refusals, once for a container that cannot be
    // unwrapped.
    LayerChange("Add2dElement", [&] { GetOgreObject()->add2D(OgreContainerOf(container, "Add2dElement")); });
}

void COverlay::Remove2dElement(IOverlayContainer* container)
{
    LayerChange("Remove2dElement",
                [&] { GetOgreObject()->remove2D(OgreContainerOf(container, "Remove2dElement")); });
}

void COverlay::Add3dElement(INode* node)
{
    LayerChange("Add3dElement", [&] { GetOgreObject()->add3D(OgreNodeOf(node, "Add3dElement")); });
}

void COverlay::Remove3dElement(INode* node)
{
    LayerChange("Remove3dElement", [&] { GetOgreObject()->remove3D(OgreNodeOf(node, "Remove3dElement")); });
}

// Detaches the 2-D containers and the 3-D nodes alike without destroying them; they can be added
// again.
void COverlay::Clear()
{
    LayerChange("Clear", [&] { GetOgreObject()->clear(); });
}

}
