/*
 * Creates, finds and destroys Ogre overlays and overlay elements and pairs them with API objects.
 * The shared state is overlayHandles, which maps a kind and a name to a shared pointer, and the
 * side links, which are given that pointer with each object they link. Creation drops any old
 * handle, builds the API object and links it under a new handle, while lookups reuse the handle as
 * long as it stands for the same object. Destruction must forget the link and the handle before
 * Ogre deletes the element, since both are found through its address or name.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/objects/Overlay.h"
#include "graphics/objects/OverlayBorderPanelElement.h"
#include "graphics/objects/OverlayContainer.h"
#include "graphics/objects/OverlayPanelElement.h"
#include "graphics/objects/OverlayTextAreaElement.h"

#include <OGRE/Overlay/OgreOverlayManager.h>

// The facade's overlays and overlay elements. Ogre's overlays and elements
// have no user bindings: their API objects hang in the side table, each link
// kept valid by a handle that goes when the facade removes the element.

namespace TorvaneApi
{

namespace
{

/// Owns nothing: the overlay manager deletes its overlays and elements.
void KeepOverlayObject(void*) {}

Ogre::OverlayManager& Overlays(const char* operation, Core::CCoreException::ERROR_CODE code)
{
    return Prismane::OgreManager<Ogre::OverlayManager>(operation, code);
}

}

// Returns the handle for a key and makes or replaces it when it does not stand for the given
// object. For a new key the first call with object A stores a handle to A, and a second call with
// A returns that same handle. If the name later belongs to B at another address, A's handle is
// replaced, which ends what kept A's link valid. The result refers into overlayHandles, so it must
// not be used after its entry is erased.
const std::shared_ptr<void>& CGraphicsAPIInterface::OverlayHandle(const OverlayHandleKey& key, const void* object)
{
    // A missing key gets an empty handle here; its null pointer differs from a real object, so the
    // test below fills it too.
    std::shared_ptr<void>& handle = overlayHandles[key];
    // Another object took the name (the earlier one went behind the
    // facade's back): a new handle, so the earlier API object is not handed out.
    if (handle.get() != object)
        handle = std::shared_ptr<void>(const_cast<void*>(object), KeepOverlayObject);
    return handle;
}

template <class W, class O>
W* CGraphicsAPIInterface::CreateOverlayElement(const char* type, const std::string& name, bool isTemplate,
                                               const char* operation)
{
    return Guarded(Core::E_ALREADY_EXISTS, operation, [&] {
        // Ogre throws when the name is in use, so the lines below run only for a new element and
        // cannot drop the handle of a live one.
        Ogre::OverlayElement* element =
            Overlays(operation, Core::E_ALREADY_EXISTS).createOverlayElement(type, name, isTemplate);
        const OverlayHandleKey key = ElementKey(name, isTemplate);
        // A new element: a handle kept under its name stood for one gone.
        overlayHandles.erase(key);
        // The cast is unchecked: callers must pair the type string with the matching Ogre class,
        // such as "Panel" with PanelOverlayElement.
        W* made = new W(static_cast<O*>(element), facadeRef);
        // With the old entry erased, OverlayHandle has to build a new handle here. Comparing
        // addresses alone would not do: a new element can get the address of a deleted one, and
        // the old handle would then pass for its own.
        GetSideLinks().SetLink(element, made, OverlayHandle(key, element));
        return made;
    });
}

// The handle is brought up to date before the links are searched, so a link made for an earlier
// object of this name no longer counts.
template <class I, class W, class O>
I* CGraphicsAPIInterface::LinkedOverlayObject(O* object, const OverlayHandleKey& key)
{
    return GetSideLinks().FindOrLink<I, W>(object, OverlayHandle(key, object), facadeRef);
}

template <class I, class W, class O>
I* CGraphicsAPIInterface::LinkedOverlayElement(const std::string& name, const char* operation)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, operation, [&]() -> I* {
        Ogre::OverlayElement* element = Overlays(operation, Core::E_ITEM_NOT_FOUND).getOverlayElement(name, false);
        // The cast also accepts derived kinds: a border panel passes as a panel and as a
        // container, while a text area passes as neither.
        auto* typed = dynamic_cast<O*>(element);
        if (typed == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "The overlay element is of another kind", operation,
                                       __LINE__);
        return LinkedOverlayObject<I, W>(typed, ElementKey(name, false));
    });
}

void CGraphicsAPIInterface::ForgetOverlayElement(const void* element, const std::string& name, bool isTemplate)
{
    // The key first: `name` may be the API object's own name, which goes
    // with the object the links forget.
    const OverlayHandleKey key = ElementKey(name, isTemplate);
    // The element serves only as the key of its link here; nothing is read from it.
    GetSideLinks().Forget(element);
    overlayHandles.erase(key);
}

IOverlay* CGraphicsAPIInterface::OverlayAdd(const std::string& name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "OverlayAdd", [&] {
        Ogre::Overlay* overlay = Overlays("OverlayAdd", Core::E_ITEM_NOT_FOUND).create(name);
        const OverlayHandleKey key(OHK_OVERLAY, name);
        // Ogre's create throws on a name in use, so a handle still kept under this name belongs to
        // an overlay that is gone.
        overlayHandles.erase(key);
        auto* made = new COverlay(overlay, facadeRef);
        GetSideLinks().SetLink(overlay, made, OverlayHandle(key, overlay));
        return made;
    });
}

IOverlay* CGraphicsAPIInterface::OverlayGet(const std::string& name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "OverlayGet", [&]() -> IOverlay* {
        // For an unknown name getByName returns null, where getOverlayElement throws, so this
        // lookup needs its own check.
        Ogre::Overlay* overlay = Overlays("OverlayGet", Core::E_ITEM_NOT_FOUND).getByName(name);
        if (overlay == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND,
                                       "No overlay with the specified name registered to the system", "OverlayGet",
                                       __LINE__);
        return LinkedOverlayObject<IOverlay, COverlay>(overlay, OverlayHandleKey(OHK_OVERLAY, name));
    });
}

IOverlayTextAreaElement* CGraphicsAPIInterface::CreateOverlayTextAreaElement(const std::string& name,
                                                                             bool isTemplate)
{
    return CreateOverlayElement<COverlayTextAreaElement, Ogre::TextAreaOverlayElement>("TextArea", name, isTemplate,
                                                         "CreateOverlayTextAreaElement");
}

IOverlayPanelElement* CGraphicsAPIInterface::CreateOverlayPanelElement(const std::string& name, bool isTemplate)
{
    return CreateOverlayElement<COverlayPanelElement, Ogre::PanelOverlayElement>("Panel", name, isTemplate, "CreateOverlayPanelElement");
}

IOverlayBorderPanelElement* CGraphicsAPIInterface::CreateOverlayBorderPanelElement(const std::string& name,
                                                                                   bool isTemplate)
{
    return CreateOverlayElement<COverlayBorderPanelElement, Ogre::BorderPanelOverlayElement>("BorderPanel", name, isTemplate,
                                                            "CreateOverlayBorderPanelElement");
}

IOverlayElement* CGraphicsAPIInterface::GetOverlayElement(const std::string&, bool)
{
    Prismane::ThrowFacadeError(Core::E_FEATURE_NOT_SUPPORTED, "Not yet implemented", "GetOverlayElement", __LINE__);
}

IOverlayContainer* CGraphicsAPIInterface::GetOverlayContainer(const std::string& name, bool)
{
    return LinkedOverlayElement<IOverlayContainer, COverlayContainer, Ogre::OverlayContainer>(
        name, "GetOverlayContainer");
}

IOverlayTextAreaElement* CGraphicsAPIInterface::GetOverlayTextAreaElement(const std::string& name, bool)
{
    return LinkedOverlayElement<IOverlayTextAreaElement, COverlayTextAreaElement, Ogre::TextAreaOverlayElement>(
        name, "GetOverlayTextAreaElement");
}

IOverlayPanelElement* CGraphicsAPIInterface::GetOverlayPanelElement(const std::string& name, bool)
{
    return LinkedOverlayElement<IOverlayPanelElement, COverlayPanelElement, Ogre::PanelOverlayElement>(
        name, "GetOverlayPanelElement");
}

IOverlayBorderPanelElement* CGraphicsAPIInterface::GetOverlayBorderPanelElement(const std::string& name, bool)
{
    return LinkedOverlayElement<IOverlayBorderPanelElement, COverlayBorderPanelElement,
                                Ogre::BorderPanelOverlayElement>(name, "GetOverlayBorderPanelElement");
}

void CGraphicsAPIInterface::DestroyOverlayElement(const std::string& name, bool isTemplate)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "DestroyOverlayElement", [&] {
        Ogre::OverlayManager& overlays = Overlays("DestroyOverlayElement", Core::E_ITEM_NOT_FOUND);
        // The lookup comes first: for an unknown name Ogre throws here, before a link or handle
        // has been touched.
        Ogre::OverlayElement* element = overlays.getOverlayElement(name, isTemplate);
        ForgetOverlayElement(element, name, isTemplate);
        // The element is passed by pointer because `name` may have gone with the API object just
        // forgotten and must not be read again.
        overlays.destroyOverlayElement(element, isTemplate);
    });
}

void CGraphicsAPIInterface::DestroyAllOverlayElements(bool isTemplate)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "DestroyAllOverlayElements", [&] {
        Ogre::OverlayManager& overlays = Overlays("DestroyAllOverlayElements", Core::E_ITEM_NOT_FOUND);
        // The kind keeps the other entries out of the sweep: with isTemplate true only
        // OHK_TEMPLATE_ELEMENT handles go, and those of plain elements and overlays stay.
        const OVERLAY_HANDLE_KIND kind = isTemplate ? OHK_TEMPLATE_ELEMENT : OHK_ELEMENT;
        for (auto it = overlayHandles.begin(); it != overlayHandles.end();)
        {
            if (it->first.first == kind)
            {
                // The handle holds the element's address, which is the key its link was made
                // under, so no lookup by name is needed. It has to be read before the erase below
                // destroys it.
                GetSideLinks().Forget(it->second.get());
                // Erasing invalidates the iterator, so the loop goes on from the one erase returns
                // and steps forward itself only in the other branch.
                it = overlayHandles.erase(it);
            }
            else
            {
                ++it;
            }
        }
        // Ogre deletes the elements last, when no handle or link of the facade still stands for
        // one of them.
        overlays.destroyAllOverlayElements(isTemplate);
    });
}

}
