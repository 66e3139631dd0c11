/*
 * Links a component to a static geometry batch by name and uses the batch's origin as the
 * component's position. Reads and writes both pass through the cached position member, while
 * visibility goes straight to the batch.
 */
#include "logic/components/StaticGeometryComponents.h"

#include <TorvaneApi/GraphicsSceneObjects.h>

using TorvaneApi::IStaticGeometry;
using TorvaneMath::CVector3;

namespace Axilane
{

const Core::CPropertyTable& CComponentStaticGeometry::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentStaticGeometry", ".\\ComponentStaticGeometry.cpp"), kNotPlaceable),
                  "Object", Core::CPT_STATICGEOMETRY, "The static geometry, by name",
                  &CComponentStaticGeometry::componentObject, &TorvaneApi::IGraphicsInterface::StaticGeometryGet)
            .Build();
    return table;
}

void CComponentStaticGeometry::SetVisible(bool shown)
{
    ShownLinked(shown, [](IStaticGeometry& geometry, bool flag) { geometry.SetVisible(flag); });
}

CVector3& CComponentStaticGeometry::GetPosition()
{
    // The lambda returns the origin by value, so the reference handed out has to be to the member,
    // which outlives the call.
    return Refreshed(position, [](IStaticGeometry& geometry) { return geometry.GetOrigin(); });
}

void CComponentStaticGeometry::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](IStaticGeometry& geometry, const CVector3& v) { geometry.SetOrigin(v); });
}

void AddStaticGeometryComponents(SceneComponentCreators& creators)
{
    creators["StaticGeometry"] = &CreateSceneComponent<CComponentStaticGeometry>;
}

}
