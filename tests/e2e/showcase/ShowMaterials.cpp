// "materials": the start-up scene's Cube gets a copy of its stone material
// tinted blue, through the copy's first pass (its colours) and a texture
// unit made on it (a manual colour modulating the lit one). The pillar keeps
// the stone, so a grab tells the two apart.

#include "tests/e2e/showcase/ShowcaseWords.h"

#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsResources.h>

#include <stdexcept>

namespace Showcase
{

void ShowMaterials(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    TorvaneApi::IMaterial* stone = graphics.MaterialGet("Sample/Stone");
    auto* tinted = dynamic_cast<TorvaneApi::IMaterial*>(stone->Clone("Showcase/Tinted", nullptr));
    if (tinted == nullptr)
        throw std::runtime_error("the stone material did not clone");
    TorvaneApi::IPass* pass = tinted->GetTechnique(static_cast<unsigned short>(0))->GetPass(static_cast<unsigned short>(0));
    pass->SetAmbient(0.1f, 0.15f, 0.35f);
    pass->SetDiffuse(0.3f, 0.45f, 0.95f, 1.0f);
    TorvaneApi::ITextureUnitState* unit = pass->CreateTextureUnitState();
    const TorvaneApi::CColourValue blue(0.35f, 0.55f, 1.0f, 1.0f);
    unit->SetColourOperationEx(TorvaneApi::GLBX_MODULATE, TorvaneApi::GLBS_MANUAL, TorvaneApi::GLBS_CURRENT, blue, blue,
                               0.0f);
    graphics.MeshInstanceGet("Cube")->SetMaterialName("Showcase/Tinted");
}

}
