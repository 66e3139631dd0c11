/*
 * Carries out the terrain API by checking the arguments and forwarding to the engine terrain,
 * which leads on to four parts: the height field, the splatting manager, the decal with its
 * splatting material, and the scene node. Numbers that change the terrain are refused unless
 * finite, and brushes and images must be objects of this module. Deform and SetDecalWorldPosition
 * take world positions and subtract the node's position first. Deform and Paint end with an update
 * of what they changed, while SetHeightValue leaves that to a call of Update. The property table
 * at the top shows part of the same state as text.
 */
#include "graphics/objects/Terrain.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Image.h"
#include "graphics/objects/TerrainBrush.h"
#include "graphics/terrain/FlatTerrain.h"
#include "graphics/terrain/SplattingLayout.h"
#include "graphics/terrain/SplattingManager.h"
#include "graphics/terrain/SplattingMaterial.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSceneNode.h>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable TerrainRows;
typedef CTerrain TerrainObject;

/// The function a refusal of a terrain operation or row names.
std::string TerrainFunction(const char* operation) { return std::string("TorvaneApi::CTerrain::") + operation; }

/// A number that reaches the kit: finite (and in range), or refused.
float TerrainReal(float value, const char* operation,
                  const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // NaN and infinities are refused in the name of the operation. SetScale and SetDecalSize
    // narrow the range to Positive(); the other callers accept any finite number. The lambda keeps
    // the name from being put together on calls that pass.
    return Core::ValueGuard::CheckFinite(
        value, [operation] { return TerrainFunction(operation); }, range);
}

Ogre::Vector3 TerrainVector(const TorvaneMath::CVector3& v, const char* operation)
{
    // A refusal names the operation but not the axis that failed. The vector exists only if all
    // three numbers pass, so callers never forward a half-checked one.
    return Ogre::Vector3(TerrainReal(v.x, operation), TerrainReal(v.y, operation), TerrainReal(v.z, operation));
}

Ogre::ColourValue TerrainColour(const CColourValue& c, const char* operation)
{
    // Components are only required to be finite; nothing here clamps them to the range 0 to 1.
    return Ogre::ColourValue(TerrainReal(c.r, operation), TerrainReal(c.g, operation), TerrainReal(c.b, operation),
                             TerrainReal(c.a, operation));
}

TorvaneMath::CVector2 TerrainVector2(const Ogre::Vector2& v) { return TorvaneMath::CVector2(v.x, v.y); }

/// The kit brush behind a brush of this module; refused for any other.
const ET::Brush& TerrainBrushOf(ITerrainBrush* brush, const char* operation)
{
    // A null brush fails the cast too, so it is refused with the same error as a brush from
    // another implementation.
    CTerrainBrush* const ours = dynamic_cast<CTerrainBrush*>(brush);
    if (ours == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", TerrainFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    // Refers to the kit brush held by the API object, with no copy made, so the brush has to
    // outlive the call that uses it.
    return *ours->GetEngineObject();
}

/// The Ogre image behind an image of this module; refused for any other.
Ogre::Image& TerrainImageOf(IImage* image, const char* operation)
{
    CImage* const ours = dynamic_cast<CImage*>(image);
    if (ours == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", TerrainFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    return *ours->GetOgreObject();
}

/// A vertex index as the kit takes it; a negative one lies beyond the grid.
unsigned int TerrainVertex(int index) { return static_cast<unsigned int>(index); }

std::string TerrainFixed(float value) { return Prismane::FixedText(value); }

} // namespace

CTerrain::CTerrain(Prismane::CTerrain_* terrain, const FacadeRef& theFacade) : CKitObjectWrapper(terrain, theFacade) {}

const Core::CPropertyTable& CTerrain::ClassProperties()
{
    // Built on first use and then shared by all terrains; the rows get the terrain as an argument
    // and hold none themselves.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CTerrain::BuildPropertyTable()
{
    Core::CPropertyTableBuilder<TerrainObject> builder("TorvaneApi::CTerrain", "APIGraphicsInterface");
    // The field's extents are ordered x, y, z with y upwards, so the height of the map is read
    // from z and its depth from y. The engine terrain's scale has only the two horizontal parts,
    // its y being the spacing along z. With an x extent of 513 and a spacing of 2, Size_X reads
    // 1026.
    builder
        .Linked(
            "Name", Core::CPT_STRING, TerrainRows::READ_ONLY, "The name of the terrain",
            [](TerrainObject& t) { return t.GetName(); }, nullptr)
        .Linked(
            "Heightmap_width", Core::CPT_INT, TerrainRows::READ_ONLY, "The width of the terrain heightmap",
            [](TerrainObject& t) { return TerrainFixed(t.Field().getExtents().x); }, nullptr)
        .Linked(
            "Heightmap_height", Core::CPT_INT, TerrainRows::READ_ONLY, "The height of the terrain heightmap",
            [](TerrainObject& t) { return TerrainFixed(t.Field().getExtents().z); }, nullptr)
        .Linked(
            "Heightmap_depth", Core::CPT_INT, TerrainRows::READ_ONLY, "The depth of the terrain heightmap",
            [](TerrainObject& t) { return TerrainFixed(t.Field().getExtents().y); }, nullptr)
        .Linked(
            "Size_X", Core::CPT_FLOAT, TerrainRows::READ_ONLY, "The size of the terrain along X",
            [](TerrainObject& t) { return TerrainFixed(t.GetEngineObject()->GetScale().x * t.Field().getExtents().x); },
            nullptr)
        .Linked(
            "Size_Y", Core::CPT_FLOAT, TerrainRows::READ_ONLY, "The size of the terrain along Z",
            [](TerrainObject& t) { return TerrainFixed(t.Field().getExtents().z * t.GetEngineObject()->GetScale().y); },
            nullptr);
    // The axis is captured by value because the lambdas live in the table long after the loop
    // variable has gone.
    for (int axis = 0; axis < 3; ++axis)
        builder.Linked(
            Prismane::kVectorAxes[axis], Core::CPT_FLOAT, TerrainRows::WRITABLE,
            std::string("The ") + Prismane::kVectorAxes[axis] + " position of the terrain",
            [axis](TerrainObject& t) { return TerrainFixed(t.NodeWorldPosition()[axis]); },
            [axis](TerrainObject& t, const std::string& text) { t.SetNodeAxis(axis, text); });
    // Fixed texts, whatever detail levels the terrain's page draws with.
    builder
        .Linked(
            "LOD_level", Core::CPT_BOOL, TerrainRows::READ_ONLY, "The levels of detail of the terrain",
            [](TerrainObject&) { return std::string("5"); }, nullptr)
        .Linked(
            "LOD_error", Core::CPT_INT, TerrainRows::READ_ONLY, "The level-of-detail error factor of the terrain",
            [](TerrainObject&) { return std::string("0.005"); }, nullptr);
    return builder.Build();
}

ET::FlatTerrain& CTerrain::Field() const { return *GetEngineObject()->GetTerrain(); }

// The engine terrain can outlive its scene node, so the pointer is tested on each use. Without a
// node, the position rows, Deform, Paint and SetDecalWorldPosition throw E_INVALID_OPERATION,
// while plain height queries still work.
Ogre::SceneNode& CTerrain::Node() const
{
    Ogre::SceneNode* const node = GetEngineObject()->GetNode();
    if (node == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The terrain's node was removed", "TorvaneApi::CTerrain",
                            Core::kGraphicsApiSource, __LINE__);
    return *node;
}

// Includes the transforms of the parent nodes; Ogre brings the derived position up to date when it
// is asked for.
Ogre::Vector3 CTerrain::NodeWorldPosition() const { return Node()._getDerivedPosition(); }

void CTerrain::SetNodeAxis(int axis, const std::string& text)
{
    static const char* const kRows[3] = {"X", "Y", "Z"};
    Ogre::SceneNode& node = Node();
    // Starts from the node's position relative to its parent, so the two axes not being written
    // keep their values. Writing "12.5" to Y at (3, 0, 7) gives (3, 12.5, 7).
    Ogre::Vector3 position = node.getPosition();
    // Parsed before the node is moved, so a refused text leaves the terrain where it was. The
    // error names the row, as in TorvaneApi::CTerrain::Y.
    position[axis] = Core::ValueGuard::FiniteText<float>(text, [axis] { return TerrainFunction(kRows[axis]); });
    node.setPosition(position);
}

TorvaneMath::CVector3 CTerrain::GetExtents() { return Prismane::FromOgre(Field().getExtents()); }

float CTerrain::GetHeightValue(int column, int row)
{
    // Negative indices are not caught here. A column of -1 reaches the field as 4294967295, and
    // the answer for a vertex beyond the grid is the field's own.
    return Field().getHeight(TerrainVertex(column), TerrainVertex(row));
}

void CTerrain::SetHeightValue(int column, int row, float value)
{
    // Only stores the height. A caller can set many vertices and then call Update once, instead of
    // paying for an update per vertex as Deform does per stroke.
    Field().setHeight(TerrainVertex(column), TerrainVertex(row), TerrainReal(value, "SetHeightValue"));
}

bool CTerrain::IsOnTerrain(const TorvaneMath::CVector3& position)
{
    return Field().isInBounds(Prismane::ToOgre(position));
}

bool CTerrain::IsOnTerrain(float x, float z) { return Field().isInBounds(x, z); }

TorvaneMath::CVector3 CTerrain::GetSurfacePoint(const TorvaneMath::CVector3& position)
{
    // Given a vector, the field's getHeightAt answers with a whole point; given x and z, as in
    // GetHeightAt, it answers with the height alone.
    return Prismane::FromOgre(Field().getHeightAt(Prismane::ToOgre(position)));
}

float CTerrain::GetHeightAt(float x, float z) { return Field().getHeightAt(x, z); }

TorvaneMath::CVector3 CTerrain::GetNormalAt(const TorvaneMath::CVector3& position)
{
    return Prismane::FromOgre(Field().getNormalAt(Prismane::ToOgre(position)));
}

TorvaneMath::CVector3 CTerrain::GetNormalAt(float x, float z) { return Prismane::FromOgre(Field().getNormalAt(x, z)); }

TorvaneMath::CVector3 CTerrain::GetSmoothNormalAt(float x, float z)
{
    return Prismane::FromOgre(Field().getSmoothNormalAt(x, z));
}

TorvaneMath::CVector3 CTerrain::GetTangentAt(const TorvaneMath::CVector3& position)
{
    return Prismane::FromOgre(Field().getTangentAt(Prismane::ToOgre(position)));
}

TorvaneMath::CVector3 CTerrain::GetTangentAt(float x, float z)
{
    return Prismane::FromOgre(Field().getTangentAt(x, z));
}

TorvaneMath::CVector3 CTerrain::GetBinormalAt(const TorvaneMath::CVector3& position)
{
    return Prismane::FromOgre(Field().getBinormalAt(Prismane::ToOgre(position)));
}

TorvaneMath::CVector3 CTerrain::GetBinormalAt(float x, float z)
{
    return Prismane::FromOgre(Field().getBinormalAt(x, z));
}

std::pair<bool, TorvaneMath::CVector3> CTerrain::RayIntersects(const TorvaneMath::CVector3& origin,
                                                               const TorvaneMath::CVector3& direction)
{
    // The direction goes into the ray as given and is not normalised here.
    const std::pair<bool, Ogre::Vector3> hit =
        Field().getRayIntersection(Ogre::Ray(Prismane::ToOgre(origin), Prismane::ToOgre(direction)));
    // On a miss the second value is only a default vector, so callers must test the first before
    // using the point.
    if (!hit.first)
        return {false, TorvaneMath::CVector3()};
    return {true, Prismane::FromOgre(hit.second)};
}

void CTerrain::Deform(const TorvaneMath::CVector3& position, ITerrainBrush* brush, float intensity)
{
    // The brush is checked first, then the numbers, all before the field is changed, so a refused
    // call leaves the heights as they were.
    const ET::Brush& kitBrush = TerrainBrushOf(brush, "Deform");
    // Moves the world position into the field's own space by taking off the node's position. With
    // the node at (100, 0, 50), the point (130, 0, 70) becomes (30, 0, 20). Rotation and scale of
    // the node play no part.
    const Ogre::Vector3 point = TerrainVector(position, "Deform") - NodeWorldPosition();
    Field().deform(point, kitBrush, TerrainReal(intensity, "Deform"));
    // Follows the deformation at once, so the caller need not call Update after a stroke.
    Field().update();
}

void CTerrain::Deform(float x, float z, ITerrainBrush* brush, float intensity)
{
    const ET::Brush& kitBrush = TerrainBrushOf(brush, "Deform");
    const Ogre::Vector3 node = NodeWorldPosition();
    // Takes the same shift as the vector form, but on x and z only; the height of the node is not
    // used.
    Field().deform(TerrainReal(x, "Deform") - node.x, TerrainReal(z, "Deform") - node.z, kitBrush,
                   TerrainReal(intensity, "Deform"));
    Field().update();
}

// Needed after SetHeightValue; Deform makes this call itself.
void CTerrain::Update() { Field().update(); }

void CTerrain::SetScale(const TorvaneMath::CVector2& horizontal, float vertical)
{
    // The second horizontal number is the spacing along z. Both spacings must be positive, while
    // the vertical scale only has to be finite. All three are checked before the field is changed.
    const Ogre::Vector2 spacing(TerrainReal(horizontal.x, "SetScale", Core::ValueGuard::Positive()),
                                TerrainReal(horizontal.y, "SetScale", Core::ValueGuard::Positive()));
    Field().setVertexScale(spacing, TerrainReal(vertical, "SetScale"));
}

TorvaneMath::CVector3 CTerrain::GetScale() { return Prismane::FromOgre(Field().getScale()); }

TorvaneMath::CVector3 CTerrain::GetVertexPosition(int column, int row)
{
    return Prismane::FromOgre(Field().getVertexPosition(TerrainVertex(column), TerrainVertex(row)));
}

TorvaneMath::CVector3 CTerrain::GetVertexNormal(int column, int row)
{
    return Prismane::FromOgre(Field().getVertexNormal(TerrainVertex(column), TerrainVertex(row)));
}

TorvaneMath::CVector3 CTerrain::GetVertexTangent(int column, int row)
{
    return Prismane::FromOgre(Field().getVertexTangent(TerrainVertex(column), TerrainVertex(row)));
}

TorvaneMath::CVector3 CTerrain::GetVertexBinormal(int column, int row)
{
    return Prismane::FromOgre(Field().getVertexBinormal(TerrainVertex(column), TerrainVertex(row)));
}

TorvaneMath::CVector2 CTerrain::GetVertexTextureCoordinates(int column, int row)
{
    return TerrainVector2(Field().getVertexTexCoord(TerrainVertex(column), TerrainVertex(row)));
}

TorvaneMath::CVector2 CTerrain::GetVertexSecondTextureCoordinates(int column, int row)
{
    return TerrainVector2(Field().getVertexLocalTexCoord(TerrainVertex(column), TerrainVertex(row)));
}

int CTerrain::GetIndexCount() { return static_cast<int>(Field().getNumIndices()); }

// The number is passed on unchecked; valid ones run from 0 to GetIndexCount() - 1.
int CTerrain::GetIndex(unsigned int number) { return static_cast<int>(Field().getIndex(number)); }

void CTerrain::SetSecondTextureCoordinates(bool use)
{
    GetEngineObject()->GetDecal().GetSplattingMaterial().setMapsUseSecondUV(use);
}

void CTerrain::SetLodMorphing(bool morph) { GetEngineObject()->GetDecal().GetSplattingMaterial().setMorphing(morph); }

void CTerrain::SetSplattingBaseMaterial(const std::string& name)
{
    GetEngineObject()->GetDecal().GetSplattingMaterial().setBaseMaterial(name);
}

void CTerrain::SetSplattingMapNames(const std::vector<std::string>& names)
{
    GetEngineObject()->GetDecal().GetSplattingMaterial().setMaps(names);
}

void CTerrain::SetSplattingTextures(const std::vector<std::string>& names)
{
    Prismane::CTerrain_& terrain = *GetEngineObject();
    // The channels, and with them the number of coverage maps, follow the
    // names; the manager tells the splatting material.
    terrain.GetSplattingManager()->setTextures(names);
    // Has to come after setTextures, since the material is built from what the manager has just
    // told the splatting material. Built earlier, it would still show the previous textures.
    terrain.GetDecal().BuildMaterial(terrain.GetName());
}

void CTerrain::RenameSplattingTexture(const std::string& oldName, const std::string& newName)
{
    // The material's passes are rebuilt, and the new texture loaded, while
    // the graphics thread may be drawing the terrain.
    CHeldGraphicsContext held(GetParent());
    // The graphics context stays held until the function returns, also when this call throws,
    // because the local holder lets go on the way out. Ogre's failures come out as
    // E_ITEM_NOT_FOUND.
    Prismane::TranslateOgreErrorsNaming(Core::E_ITEM_NOT_FOUND, [] { return TerrainFunction("RenameSplattingTexture"); },
                                        [&] { GetEngineObject()->RenameSplattingTexture(oldName, newName); });
}

void CTerrain::RemoveSplattingTexture(const std::string& name)
{
    ET::SplattingManager& splatting = *GetEngineObject()->GetSplattingManager();
    // A name that no channel uses is ignored, so removing the same texture twice does no harm and
    // raises no error.
    if (splatting.getChannelOfTexture().count(name) != 0)
        splatting.removeTexture(name);
}

void CTerrain::SetSplattingRepeat(float x, float z)
{
    GetEngineObject()->GetDecal().GetSplattingMaterial().setSplatRepeat(TerrainReal(x, "SetSplattingRepeat"),
                                                                        TerrainReal(z, "SetSplattingRepeat"));
}

void CTerrain::Paint(const TorvaneMath::CVector3& position, ITerrainBrush* brush, const std::string& texture,
                     float intensity)
{
    // A foreign or null brush is refused before the coverage is touched.
    const ET::Brush& kitBrush = TerrainBrushOf(brush, "Paint");
    Prismane::CTerrain_& terrain = *GetEngineObject();
    Ogre::Vector3 point = TerrainVector(position, "Paint");
    point.x /= terrain.GetScale().x;
    point.z /= terrain.GetScale().y;
    point -= NodeWorldPosition();
    // The texture is picked by its name, not by a channel number. The intensity is checked while
    // the arguments are put together, so a refused one paints nothing.
    terrain.GetSplattingManager()->paint(point, kitBrush, texture, TerrainReal(intensity, "Paint"));
    // Plays the part for the coverage maps that the field's update plays for heights in Deform;
    // Update does not reach the splatting manager.
    terrain.GetSplattingManager()->update();
}

void CTerrain::Paint(float x, float z, ITerrainBrush* brush, const std::string& texture, float intensity)
{
    const ET::Brush& kitBrush = TerrainBrushOf(brush, "Paint");
    Prismane::CTerrain_& terrain = *GetEngineObject();
    const Ogre::Vector3 node = NodeWorldPosition();
    const Ogre::Real localX = terrain.GetScale().x * TerrainReal(x, "Paint") - node.x / 2;
    const Ogre::Real localZ = terrain.GetScale().y * TerrainReal(z, "Paint") - node.z / 2;
    terrain.GetSplattingManager()->paint(localX, localZ, kitBrush, texture, TerrainReal(intensity, "Paint"));
    terrain.GetSplattingManager()->update();
}

void CTerrain::SetDecalSize(const TorvaneMath::CVector2& size)
{
    // Both sides must be positive. Changing the size does not rebuild the material, unlike
    // changing the texture.
    GetEngineObject()->GetDecal().SetSize(
        Ogre::Vector2(TerrainReal(size.x, "SetDecalSize", Core::ValueGuard::Positive()),
                      TerrainReal(size.y, "SetDecalSize", Core::ValueGuard::Positive())));
}

void CTerrain::SetDecalPosition(const TorvaneMath::CVector3& position)
{
    // The position is handed to the decal as given, relative to the terrain; SetDecalWorldPosition
    // is the form for world positions.
    GetEngineObject()->GetDecal().SetPosition(TerrainVector(position, "SetDecalPosition"));
}

void CTerrain::SetDecalRotation(const TorvaneMath::CRadian& angle)
{
    GetEngineObject()->GetDecal().SetRotation(Ogre::Radian(TerrainReal(angle.valueRadians(), "SetDecalRotation")));
}

void CTerrain::SetDecalWorldPosition(const TorvaneMath::CVector3& position)
{
    // Takes off the node's position as it is now. With the node at (100, 0, 50), the world
    // position (120, 0, 60) is stored as (20, 0, 10).
    GetEngineObject()->GetDecal().SetPosition(TerrainVector(position, "SetDecalWorldPosition") - NodeWorldPosition());
}

void CTerrain::SetDecalTexture(const std::string& name)
{
    Prismane::CTerrain_& terrain = *GetEngineObject();
    terrain.GetDecal().SetTextureName(name);
    // The name must be set first, because the rebuild is what brings the new texture into the
    // material.
    terrain.GetDecal().BuildMaterial(terrain.GetName());
}

void CTerrain::ComputeLightmap(const TorvaneMath::CVector3& direction, const CColourValue& lightColour,
                               const CColourValue& ambient)
{
    // The three values are checked before the computation starts, so a refused one leaves the
    // present lightmap alone. The direction is not normalised here.
    GetEngineObject()->ComputeLightmap(TerrainVector(direction, "ComputeLightmap"),
                                       TerrainColour(lightColour, "ComputeLightmap"),
                                       TerrainColour(ambient, "ComputeLightmap"));
}

// Passes no light at all and leaves the choice of direction and colours to the engine terrain.
void CTerrain::ComputeLightmap() { GetEngineObject()->ComputeLightmap(); }

void CTerrain::SetColourMap(IImage* image) { GetEngineObject()->SetColourMap(TerrainImageOf(image, "SetColourMap")); }

void CTerrain::SetLightMap(IImage* image) { GetEngineObject()->SetLightMap(TerrainImageOf(image, "SetLightMap")); }

void CTerrain::SetHeightmap(IImage* image) { GetEngineObject()->SetHeightmap(TerrainImageOf(image, "SetHeightmap")); }

// The image is the target: the map is written into the caller's object, which must already exist
// and belong to this module. The same holds for GetLightMap and GetHeightmap.
void CTerrain::GetColourMap(IImage* image) { GetEngineObject()->GetColourMap(TerrainImageOf(image, "GetColourMap")); }

void CTerrain::GetLightMap(IImage* image) { GetEngineObject()->GetLightMap(TerrainImageOf(image, "GetLightMap")); }

void CTerrain::GetHeightmap(IImage* image) { GetEngineObject()->GetHeightmap(TerrainImageOf(image, "GetHeightmap")); }

void CTerrain::SetSplattingMaps(const std::vector<IImage*>& images)
{
    std::vector<Ogre::Image> copies;
    // Room for all images is taken up front, so that growing the vector does not copy images
    // already in it.
    copies.reserve(images.size());
    for (IImage* image : images)
        copies.push_back(TerrainImageOf(image, "SetSplattingMaps"));
    // Reached only when each image in the list was accepted, so one foreign or null entry leaves
    // all the present maps in place.
    GetEngineObject()->SetSplattingMaps(copies);
}

void CTerrain::GetSplattingMaps(std::vector<IImage*>& images)
{
    // A list of the wrong length is ignored without an error and its images stay untouched. With
    // three maps and two images, nothing is written, so callers should size the list by
    // GetSplattingMapCount.
    if (images.size() != static_cast<std::size_t>(GetSplattingMapCount()))
        return;
    // The targets are gathered as pointers because the results must land in the caller's images,
    // not in copies. Resolving them all first means a foreign image throws before any image has
    // been overwritten.
    std::vector<Ogre::Image*> targets;
    for (IImage* image : images)
        targets.push_back(&TerrainImageOf(image, "GetSplattingMaps"));
    std::vector<Ogre::Image> maps(images.size());
    GetEngineObject()->GetSplattingMaps(maps);
    // The maps come in the manager's order, map 0 going to the first image. An image listed twice
    // ends up with the later of its two maps.
    for (std::size_t i = 0; i < maps.size(); ++i)
        *targets[i] = maps[i];
}

int CTerrain::GetSplattingMapCount()
{
    // Counts the coverage maps, not the textures. The number can change when SetSplattingTextures
    // is called, so it should be asked for again afterwards.
    return static_cast<int>(GetEngineObject()->GetSplattingManager()->getImpl()->getMaps().size());
}

std::vector<std::string> CTerrain::GetSplattingTextures()
{
    // Read from the splatting material, which the manager keeps informed, rather than from the
    // manager itself. The caller gets its own list, and changing that does not change the terrain.
    return GetEngineObject()->GetDecal().GetSplattingMaterial().getTextures();
}

} // namespace TorvaneApi
