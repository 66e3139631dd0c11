/*
 * Supplies the property tables of the two render-target kinds and registers their creators.
 * Writing an "Object" row runs the look-up named in its table on the graphics interface and keeps
 * the result in componentObject, the link that the inherited frame publishes and reports on.
 */
#include "logic/components/RenderTargetComponents.h"

#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsResources.h>

namespace Axilane
{

// ---- CComponentRenderTexture -------------------------------------------------------

const Core::CPropertyTable& CComponentRenderTexture::ClassProperties()
{
    // Built on the first call, then shared. Rows returns a temporary to which the calls around it
    // pass references, so the chain must reach Build within this one expression.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentRenderTexture", ".\\ComponentRenderTexture.cpp"), kNotPlaceable),
                  "Object", Core::CPT_RENDERTEXTURE, "The render texture, by name",
                  &CComponentRenderTexture::componentObject, &TorvaneApi::IGraphicsInterface::RenderTextureGet)
            .Build();
    return table;
}

// ---- CComponentRenderWindow --------------------------------------------------------

const Core::CPropertyTable& CComponentRenderWindow::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentRenderWindow", ".\\ComponentRenderWindow.cpp"), kNotPlaceable),
                  "Object", Core::CPT_RENDERWINDOW, "The render window, by name",
                  &CComponentRenderWindow::componentObject, &TorvaneApi::IGraphicsInterface::RenderWindowGet)
            .Build();
    return table;
}

// ---- creators ----------------------------------------------------------------------

void AddRenderTargetComponents(SceneComponentCreators& creators)
{
    // Assigning through operator[] means a later entry under the same type name replaces this one.
    creators["RenderTexture"] = &CreateSceneComponent<CComponentRenderTexture>;
    creators["RenderWindow"] = &CreateSceneComponent<CComponentRenderWindow>;
}

}
