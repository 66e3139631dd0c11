#ifndef PRISMANE_OVERLAYTEXTAREAELEMENT_H
#define PRISMANE_OVERLAYTEXTAREAELEMENT_H

// The API object of an overlay text area. The overlay manager owns the
// element; the facade's element removals release this object. Callers hold
// the render critical section.

#include "graphics/objects/OverlayElementWrapper.h"

#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

namespace TorvaneApi
{

class COverlayTextAreaElement : public COverlayElementWrapper<IOverlayTextAreaElement, Ogre::TextAreaOverlayElement>
{
public:
    /// Stands for the text area, handed out by the facade.
    COverlayTextAreaElement(Ogre::TextAreaOverlayElement* element, const FacadeRef& theFacade)
        : COverlayElementWrapper(element, theFacade)
    {
    }

    /// The text area's property table (every text area shares it); no row
    /// reaches the element.
    static const Core::CPropertyTable& ClassProperties();

    using IOverlayTextAreaElement::Clone;
    /// A new text area of that name through the facade with this one's
    /// stored values, its "Component" "False"; the element starts as the
    /// renderer makes it. Null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// Above 0: glyph widths scale by it and the layout divides by it.
    void SetCharHeight(float height) override
    {
        CheckOverlayNumbers({height}, Function("SetCharHeight"), Core::ValueGuard::Positive());
        GetOgreObject()->setCharHeight(height);
    }
    float GetCharHeight() override { return GetOgreObject()->getCharHeight(); }
    /// Finite and at least 0.
    void SetSpaceWidth(float width) override
    {
        CheckOverlayNumbers({width}, Function("SetSpaceWidth"), Core::ValueGuard::NotNegative());
        GetOgreObject()->setSpaceWidth(width);
    }
    float GetSpaceWidth() override { return GetOgreObject()->getSpaceWidth(); }
    /// Fonts are found in any resource group; an unknown one is Ogre's refusal.
    void SetFontName(std::string name) override;
    /// Empty while the text area has no font.
    std::string GetFontName() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
