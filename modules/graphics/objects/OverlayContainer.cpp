/*
 * Builds, once on first use, the property table that plain containers share.
 */
#include "graphics/objects/OverlayContainer.h"

namespace TorvaneApi
{

const Core::CPropertyTable& COverlayContainer::ClassProperties()
{
    static const Core::CPropertyTable table =
        BuildOverlayElementTable("TorvaneApi::COverlayContainer", OEK_CONTAINER);
    return table;
}

}
