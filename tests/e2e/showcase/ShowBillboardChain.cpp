#include "tests/e2e/showcase/ShowBillboardParts.h"

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneMath/Vector3.h>

#include <cmath>

namespace Showcase
{

namespace
{

/// The two ribbons of the chain, each this many elements long.
const unsigned int kRibbonElements = 16;

/// Where the chain starts: beside the start-up scene's Cube, or beside the
/// origin in a scene without one.
TorvaneMath::CVector3 ChainStart(TorvaneApi::IGraphicsInterface& graphics)
{
    TorvaneMath::CVector3 cube(0, 0, 0);
    if (graphics.HasNode("Cube"))
        cube = graphics.NodeGet("Cube")->GetAbsolutePosition();
    return TorvaneMath::CVector3(cube.x - 6, cube.y, cube.z);
}

}

void ShowBillboardChain(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    TorvaneApi::IBillboardChain* chain = graphics.BillboardChainAdd("ShowBillboardChain");
    chain->SetMaterialName("BaseWhiteNoLighting");
    chain->SetMaxChainElements(kRibbonElements);
    chain->SetNumberOfChains(2);
    chain->SetUseTextureCoords(false);
    chain->SetUseVertexColours(true);
    graphics.BillboardChainAttachToNode(chain, "SceneRoot");

    // Two waves side by side, each fading from warm at the head to cold at
    // the tail; every element is added at the head, so the tail goes first.
    const TorvaneMath::CVector3 start = ChainStart(graphics);
    for (unsigned int ribbon = 0; ribbon < 2; ++ribbon)
        for (unsigned int step = kRibbonElements; step-- > 0;)
        {
            const float along = static_cast<float>(step) / static_cast<float>(kRibbonElements - 1);
            const TorvaneMath::CVector3 position(start.x - 1.5f * static_cast<float>(ribbon),
                                                 start.y + 4 * along,
                                                 start.z + 0.8f * std::sin(6.0f * along + 1.5f * static_cast<float>(ribbon)));
            chain->AddChainElement(ribbon, position, 0.6f, along,
                                   TorvaneApi::CColourValue(1 - along, 0.4f, along, 1));
        }
}

}
