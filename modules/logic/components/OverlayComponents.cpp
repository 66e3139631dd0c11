/*
 * Defines the components for compositors, overlays and the two kinds of overlay element. The three
 * overlay kinds find their object by name through small look-up functions passed to LookedUpLink,
 * while the compositor row is given none. Showing or hiding an overlay component is turned into
 * the matching call on its overlay.
 */
#include "logic/components/OverlayComponents.h"

#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsResources.h>

namespace Axilane
{

namespace
{

// Wraps the member call in a free function of interface and name, the shape shared by the three
// look-ups here, so that LookedUpLink can take them alike.
TorvaneApi::IOverlay* FindOverlay(TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
{
    return graphics.OverlayGet(name);
}

// The components link live elements; templates only stamp out new ones.
TorvaneApi::IOverlayPanelElement* FindPanelElement(TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
{
    return graphics.GetOverlayPanelElement(name, false);
}

TorvaneApi::IOverlayTextAreaElement* FindTextAreaElement(TorvaneApi::IGraphicsInterface& graphics,
                                                         const std::string& name)
{
    // The false asks for live elements, as in the panel look-up; true would search the templates,
    // and the component would then link something that is not a live element.
    return graphics.GetOverlayTextAreaElement(name, false);
}

}

// ---- CComponentCompositor ----------------------------------------------------------

const Core::CPropertyTable& CComponentCompositor::ClassProperties()
{
    // ShownLink receives the link but no look-up function, so this row has no means to turn a name
    // into a compositor.
    static const Core::CPropertyTable table =
        ShownLink(CommonRows(Rows("CComponentCompositor", ".\\ComponentCompositor.cpp"), kNotPlaceable), "Object",
                  Core::CPT_COMPOSITOR, "The compositor", &CComponentCompositor::componentObject)
            .Build();
    return table;
}

// ---- CComponentOverlay -------------------------------------------------------------

const Core::CPropertyTable& CComponentOverlay::ClassProperties()
{
    // Passed as kPlaceable, unlike the compositor, which keeps the "Placeable" row for this kind.
    static const Core::CPropertyTable table =
        LookedUpLink(CommonRows(Rows("CComponentOverlay", ".\\ComponentOverlay.cpp"), kPlaceable), "Object",
                     Core::CPT_OVERLAY, "The overlay, by name", &CComponentOverlay::componentObject, &FindOverlay)
            .Build();
    return table;
}

void CComponentOverlay::SetVisible(bool shown)
{
    // An overlay has separate Show and Hide calls instead of one that takes a flag, so the lambda
    // picks between them. It takes a reference and makes no null test: ShownLinked must call it
    // only with an overlay linked.
    ShownLinked(shown, [](TorvaneApi::IOverlay& overlay, bool show) {
        if (show)
            overlay.Show();
        else
            overlay.Hide();
    });
}

// ---- CComponentOverlayPanelElement -------------------------------------------------

const Core::CPropertyTable& CComponentOverlayPanelElement::ClassProperties()
{
    // Placeable like the overlay, but this class overrides no SetVisible, so no show or hide call
    // to the element is made from here.
    static const Core::CPropertyTable table =
        LookedUpLink(CommonRows(Rows("CComponentOverlayPanelElement", ".\\ComponentOverlayPanelElement.cpp"),
                                kPlaceable),
                     "Object", Core::CPT_OVERLAYPANEL, "The overlay panel element, by name",
                     &CComponentOverlayPanelElement::componentObject, &FindPanelElement)
            .Build();
    return table;
}

// ---- CComponentOverlayTextAreaElement ----------------------------------------------

const Core::CPropertyTable& CComponentOverlayTextAreaElement::ClassProperties()
{
    static const Core::CPropertyTable table =
        LookedUpLink(CommonRows(Rows("CComponentOverlayTextAreaElement", ".\\ComponentOverlayTextAreaElement.cpp"),
                                kPlaceable),
                     "Object", Core::CPT_OVERLAYTEXTAREA, "The overlay text-area element, by name",
                     &CComponentOverlayTextAreaElement::componentObject, &FindTextAreaElement)
            .Build();
    return table;
}

// ---- creators ----------------------------------------------------------------------

void AddOverlayComponents(SceneComponentCreators& creators)
{
    creators["Compositor"] = &CreateSceneComponent<CComponentCompositor>;
    creators["Overlay"] = &CreateSceneComponent<CComponentOverlay>;
    // Each element kind needs a creator of its own, since its class fixes the element type and the
    // look-up used.
    creators["OverlayPanelElement"] = &CreateSceneComponent<CComponentOverlayPanelElement>;
    creators["OverlayTextAreaElement"] = &CreateSceneComponent<CComponentOverlayTextAreaElement>;
}

}
