/*
 * Answers API calls on a compositor by passing them to the Ogre object it borrows, so the
 * technique counts come from Ogre at each call and nothing is cached here. The property table
 * offers the same state by name, as text and read-only. Removal is the one change made in this
 * code, and it checks the index against the live count first.
 */
#include "graphics/objects/Compositor.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;

}

CCompositor::CCompositor(Ogre::Compositor* compositor, const FacadeRef& theFacade)
    : CResourceWrapper(compositor, theFacade)
{
}

const Core::CPropertyTable& CCompositor::ClassProperties()
{
    typedef CCompositor X;
    const auto compositor = [](X& x) -> Ogre::Compositor& { return *x.GetOgreObject(); };
    const auto flag = [](bool value) { return Core::PropertyText::FromBool(value); };
    // Built on the first call and shared from then on. The getters capture the helper lambdas by
    // value because the table outlives this call's locals; a capture by reference would dangle.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<X>("TorvaneApi::CCompositor", Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "",
                    [compositor](X& x) { return compositor(x).getName(); }, nullptr)
            .Linked("Group", Core::CPT_STRING, T::READ_ONLY, "",
                    [compositor](X& x) { return compositor(x).getGroup(); }, nullptr)
            .Linked("Supported_techniques_number", Core::CPT_INT, T::READ_ONLY, "",
                    [](X& x) {
                        return Core::PropertyText::FromNumber(static_cast<int>(x.GetNumSupportedTechniques()));
                    },
                    nullptr)
            .Linked("Reloadable", Core::CPT_STRING, T::READ_ONLY, "",
                    [compositor, flag](X& x) { return flag(compositor(x).isReloadable()); }, nullptr)
            .Options({"False", "True"})
            .Linked("Manually_loaded", Core::CPT_STRING, T::READ_ONLY, "",
                    [compositor, flag](X& x) { return flag(compositor(x).isManuallyLoaded()); }, nullptr)
            .Options({"False", "True"})
            .Linked("Loaded", Core::CPT_STRING, T::READ_ONLY, "",
                    [compositor, flag](X& x) { return flag(compositor(x).isLoaded()); }, nullptr)
            .Options({"False", "True"})
            .Build();
    return table;
}

// With three techniques, indexes 0 to 2 pass and 3 throws; with none, even 0 throws. Later
// techniques move down one place, so indexes a caller holds go stale.
void CCompositor::RemoveTechnique(unsigned int index)
{
    // Ogre erases whatever the index points at.
    if (index >= GetNumTechniques())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Technique index out of range",
                            "TorvaneApi::CCompositor::RemoveTechnique", Core::kGraphicsApiSource, __LINE__);
    GetOgreObject()->removeTechnique(index);
}

unsigned int CCompositor::GetNumTechniques()
{
    return static_cast<unsigned int>(GetOgreObject()->getNumTechniques());
}

// Can be lower than GetNumTechniques, so this count is no bound for RemoveTechnique.
unsigned int CCompositor::GetNumSupportedTechniques()
{
    return static_cast<unsigned int>(GetOgreObject()->getNumSupportedTechniques());
}

}
