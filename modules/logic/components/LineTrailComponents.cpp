/*
 * Defines the property tables of the renderable line and ribbon trail components, passes
 * visibility on to the trail, and registers both kinds by name. Each table lets the "Object"
 * property link a graphics object through that kind's own look-up.
 */
#include "logic/components/LineTrailComponents.h"

#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/GraphicsSceneObjects.h>

namespace Axilane
{

// ---- CComponentRenderableLine ------------------------------------------------------

const Core::CPropertyTable& CComponentRenderableLine::ClassProperties()
{
    // Built once, on the first call: the common rows come first, then NamedLink adds "Object" and
    // Build finishes the table. The member pointer makes one table serve every line component.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentRenderableLine", ".\\ComponentRenderableLine.cpp"), kNotPlaceable),
                  "Object", Core::CPT_RENDERABLELINE, "The renderable line, by name",
                  &CComponentRenderableLine::componentObject, &TorvaneApi::IGraphicsInterface::RenderableLineGet)
            .Build();
    return table;
}

// ---- CComponentRibbonTrail ---------------------------------------------------------

const Core::CPropertyTable& CComponentRibbonTrail::ClassProperties()
{
    // The look-up answers null for a trail without API object, which
    // empties the link rather than keeping the previous trail.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentRibbonTrail", ".\\ComponentRibbonTrail.cpp"), kNotPlaceable), "Object",
                  Core::CPT_RIBBONTRAIL, "The ribbon trail, by name", &CComponentRibbonTrail::componentObject,
                  &TorvaneApi::IGraphicsInterface::RibbonTrailGet)
            .Build();
    return table;
}

void CComponentRibbonTrail::SetVisible(bool shown)
{
    // The lambda captures nothing and takes the flag as a parameter; ShownLinked supplies the
    // linked trail.
    ShownLinked(shown, [](TorvaneApi::IRibbonTrail& trail, bool flag) { trail.SetVisible(flag); });
}

// ---- creators ----------------------------------------------------------------------

void AddLineAndTrailComponents(SceneComponentCreators& creators)
{
    // Each key must stay paired with its own class, since both creators fit the same map and a
    // swap would still compile.
    creators["RenderableLine"] = &CreateSceneComponent<CComponentRenderableLine>;
    creators["RibbonTrail"] = &CreateSceneComponent<CComponentRibbonTrail>;
}

}
