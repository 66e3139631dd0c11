// "terrain": a 129 x 129 terrain of the project's rolling hills on the
// ground where the first camera looks, grassed all over, with rock and dirt
// painted on by the round brush and a light map computed from the fixed sun,
// so a grab shows lit, textured hills.

#include "tests/e2e/showcase/ShowcaseWords.h"

#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsTerrain.h>

namespace Showcase
{

namespace
{

/// The media of the word, in the project's resource group.
const char* const kMediaGroup = "Default";
const char* const kHeightmapFile = "terrain_heightmap.png";
const char* const kBrushFile = "Brush_Round_simple.tga";
const char* const kGrass = "terrain_grass.png";
const char* const kRock = "terrain_rock.png";
const char* const kDirt = "terrain_dirt.png";

/// Vertices a side: the heightmap's size.
const float kVertices = 129.0f;
/// A tenth of a unit between vertices, hills up to 2.5 units high: the
/// sample's ground is a small yard.
const float kSpacing = 0.1f;
const float kTenthOfHeight = 0.25f;
/// A terrain a scene file brings back has one unit between vertices and
/// the heights scaled by 2: the file keeps its size only.
const float kSceneSpacing = 1.0f;
const float kSceneHeight = 2.0f;
/// The terrain lies just above the ground, so the yard does not hide it.
const float kAboveGround = 0.02f;
/// Where the middle goes when the camera looks level or up.
const float kDistanceAhead = 8.0f;

/// The first camera hanging from a node: where it is and where it looks.
struct SView
{
    TorvaneMath::CVector3 position;
    TorvaneMath::CVector3 direction = TorvaneMath::CVector3(0.0f, 0.0f, -1.0f);
};

SView FirstCameraView(TorvaneApi::IGraphicsInterface& graphics)
{
    SView view;
    for (TorvaneApi::ICamera* camera : graphics.CameraGetAll())
        if (camera->GetParentNode() != nullptr)
        {
            view.position = camera->GetWorldPosition();
            view.direction = camera->GetWorldOrientation() * TorvaneMath::CVector3(0.0f, 0.0f, -1.0f);
            break;
        }
    return view;
}

/// Where the terrain's corner goes so that its middle lies where the view
/// meets the ground (y 0).
TorvaneMath::CVector3 TerrainCorner(const SView& view, float spacing)
{
    const float distance = view.direction.y < -1e-3f ? view.position.y / -view.direction.y : kDistanceAhead;
    const TorvaneMath::CVector3 middle = view.position + view.direction * distance;
    const float half = (kVertices - 1.0f) * spacing / 2.0f;
    return TorvaneMath::CVector3(middle.x - half, kAboveGround, middle.z - half);
}

/// The world place the position form of painting turns into (x, z) of the
/// coverage maps: it divides by the spacing, then takes off the node's place.
TorvaneMath::CVector3 PaintPlace(const TorvaneMath::CVector3& corner, float spacing, float x, float z)
{
    return TorvaneMath::CVector3((x + corner.x) * spacing, 0.0f, (z + corner.z) * spacing);
}

/// An image of the project's media, loaded under its own name.
TorvaneApi::IImage* LoadedImage(TorvaneApi::IGraphicsInterface& graphics, const std::string& name,
                                const char* file)
{
    TorvaneApi::IImage* image = graphics.ImageAdd(name);
    image->Load(file, kMediaGroup);
    return image;
}

}

void ShowTerrain(const CShowPlace& place)
{
    TorvaneApi::IGraphicsInterface& graphics = *place.graphics;
    TorvaneApi::INode* node = graphics.NodeAddAsChild("ShowcaseTerrainNode", "SceneRoot");
    const float spacing = place.sceneTerrain ? kSceneSpacing : kSpacing;
    const TorvaneMath::CVector3 corner = TerrainCorner(FirstCameraView(graphics), spacing);
    node->SetPosition(corner);

    TorvaneMath::CVector2 size(kVertices, kVertices);
    TorvaneMath::CVector3 scale(spacing, spacing, place.sceneTerrain ? kSceneHeight : kTenthOfHeight);
    TorvaneApi::ITerrain* terrain = graphics.TerrainAdd("ShowcaseHills", size, kGrass, scale, node);
    terrain->SetHeightmap(LoadedImage(graphics, "ShowcaseHeights", kHeightmapFile));
    terrain->Update();

    // Made from its file, which the brush names: a scene file keeps that name.
    TorvaneApi::ITerrainBrush* brush = graphics.TerrainAddBrush("ShowcaseRound", kBrushFile, 36, 36);
    terrain->Paint(PaintPlace(corner, spacing, 40.0f, 40.0f), brush, kRock, 1.0f);
    terrain->Paint(PaintPlace(corner, spacing, 90.0f, 60.0f), brush, kRock, 1.0f);
    terrain->Paint(PaintPlace(corner, spacing, 64.0f, 100.0f), brush, kDirt, 1.0f);
    terrain->Paint(PaintPlace(corner, spacing, 30.0f, 95.0f), brush, kDirt, 1.0f);
    terrain->SetSplattingRepeat(8.0f, 8.0f);
    terrain->ComputeLightmap();
    // The brush cursor projects from a frustum whose window is Ogre's
    // default (some 80 units) until it is sized: an editor sizes it to its
    // brush, and so does this word, over the first rock.
    terrain->SetDecalSize(TorvaneMath::CVector2(1.5f, 1.5f));
    terrain->SetDecalPosition(TorvaneMath::CVector3(4.0f, 0.0f, 4.0f));
}

}
