#ifndef TORVANEAPI_GRAPHICSTERRAIN_H
#define TORVANEAPI_GRAPHICSTERRAIN_H

// Terrain, terrain brushes and paged vegetation (paged geometries, their
// grass and tree page loaders, grass layers).

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>

#include <string>
#include <utility>
#include <vector>

namespace TorvaneApi
{

class ITerrainBrush;

/// An editable height-field terrain. Positions are world points converted
/// into the terrain's own frame; x and z are terrain coordinates in world
/// units; columns and rows are vertex indices of the heightmap.
class ITerrain : public Core::CBase
{
public:
    /// (last column x spacing X, vertical scale, last row x spacing Z).
    virtual TorvaneMath::CVector3 GetExtents() = 0;
    /// The stored height value (0 to 1) of a vertex.
    virtual float GetHeightValue(int column, int row) = 0;
    /// Stores a vertex's value unclamped; the mesh shows it after Update.
    virtual void SetHeightValue(int column, int row, float value) = 0;
    /// Whether the point lies over the terrain (edges included).
    virtual bool IsOnTerrain(const TorvaneMath::CVector3& position) = 0;
    /// Whether terrain coordinates lie within the extents (edges included).
    virtual bool IsOnTerrain(float x, float z) = 0;
    /// The point with its height replaced by the terrain's there.
    virtual TorvaneMath::CVector3 GetSurfacePoint(const TorvaneMath::CVector3& position) = 0;
    /// The terrain height at terrain coordinates, in world units.
    virtual float GetHeightAt(float x, float z) = 0;
    /// The face normal under the point, in world space.
    virtual TorvaneMath::CVector3 GetNormalAt(const TorvaneMath::CVector3& position) = 0;
    /// The face normal at terrain coordinates.
    virtual TorvaneMath::CVector3 GetNormalAt(float x, float z) = 0;
    /// The vertex normals around terrain coordinates, blended and normalised.
    virtual TorvaneMath::CVector3 GetSmoothNormalAt(float x, float z) = 0;
    /// The tangent (along X) under the point, in world space.
    virtual TorvaneMath::CVector3 GetTangentAt(const TorvaneMath::CVector3& position) = 0;
    /// The tangent at terrain coordinates.
    virtual TorvaneMath::CVector3 GetTangentAt(float x, float z) = 0;
    /// Normal x tangent under the point, in world space.
    virtual TorvaneMath::CVector3 GetBinormalAt(const TorvaneMath::CVector3& position) = 0;
    /// Normal x tangent at terrain coordinates.
    virtual TorvaneMath::CVector3 GetBinormalAt(float x, float z) = 0;
    /// The first point where the ray from origin along direction meets the
    /// terrain, in world space; first is false when the ray misses.
    virtual std::pair<bool, TorvaneMath::CVector3> RayIntersects(const TorvaneMath::CVector3& origin,
                                                                const TorvaneMath::CVector3& direction) = 0;
    /// Raises (or lowers) the heights under the brush at the point, shown at once.
    virtual void Deform(const TorvaneMath::CVector3& position, ITerrainBrush* brush, float intensity) = 0;
    /// The same at terrain coordinates less the node's world position.
    virtual void Deform(float x, float z, ITerrainBrush* brush, float intensity) = 0;
    /// Shows the heights changed since the last update.
    virtual void Update() = 0;
    /// Vertex spacing (X, Z) and vertical scale; every vertex changes.
    virtual void SetScale(const TorvaneMath::CVector2& horizontal, float vertical) = 0;
    /// The scale of the terrain's own transform.
    virtual TorvaneMath::CVector3 GetScale() = 0;
    /// (column x spacing X, value x vertical scale, row x spacing Z).
    virtual TorvaneMath::CVector3 GetVertexPosition(int column, int row) = 0;
    /// The face normal at the vertex.
    virtual TorvaneMath::CVector3 GetVertexNormal(int column, int row) = 0;
    /// The tangent at the vertex.
    virtual TorvaneMath::CVector3 GetVertexTangent(int column, int row) = 0;
    /// The binormal at the vertex.
    virtual TorvaneMath::CVector3 GetVertexBinormal(int column, int row) = 0;
    /// (column / (width - 1), row / (height - 1)).
    virtual TorvaneMath::CVector2 GetVertexTextureCoordinates(int column, int row) = 0;
    /// The same as the first set.
    virtual TorvaneMath::CVector2 GetVertexSecondTextureCoordinates(int column, int row) = 0;
    /// (width - 1) x (height - 1) x 6.
    virtual int GetIndexCount() = 0;
    /// The vertex index at that place of the triangle list.
    virtual int GetIndex(unsigned int number) = 0;
    /// Whether coverage maps use the vertices' second texture coordinates.
    virtual void SetSecondTextureCoordinates(bool use) = 0;
    /// Whether the splatting programs apply the detail morph.
    virtual void SetLodMorphing(bool morph) = 0;
    /// The material whose details the splatting material copies first.
    virtual void SetSplattingBaseMaterial(const std::string& name) = 0;
    /// The coverage-map texture names; the material is not rebuilt.
    virtual void SetSplattingMapNames(const std::vector<std::string>& names) = 0;
    /// The ground textures, one coverage channel each in order (the number
    /// of coverage maps follows); the terrain material is rebuilt.
    virtual void SetSplattingTextures(const std::vector<std::string>& names) = 0;
    /// The old texture's channel goes on under the new name; unknown: nothing.
    virtual void RenameSplattingTexture(const std::string& oldName, const std::string& newName) = 0;
    /// Frees the texture's channel; unknown: nothing.
    virtual void RemoveSplattingTexture(const std::string& name) = 0;
    /// How often a ground texture repeats along X and Z.
    virtual void SetSplattingRepeat(float x, float z) = 0;
    /// 0.
    virtual int ReservedA() = 0;
    /// 0.
    virtual int ReservedB() = 0;
    /// (0, 0).
    virtual TorvaneMath::CVector2 ReservedC() = 0;
    /// Nothing.
    virtual void ReservedD(int unused) = 0;
    /// Nothing.
    virtual void ReservedE(int unused) = 0;
    /// Paints the ground texture under the brush at the point, shown at once.
    virtual void Paint(const TorvaneMath::CVector3& position, ITerrainBrush* brush, const std::string& texture,
                       float intensity) = 0;
    /// The same at terrain coordinates.
    virtual void Paint(float x, float z, ITerrainBrush* brush, const std::string& texture, float intensity) = 0;
    /// 0.
    virtual int ReservedF() = 0;
    /// 0.
    virtual int ReservedG() = 0;
    /// The projected cursor's orthographic window (X by Y).
    virtual void SetDecalSize(const TorvaneMath::CVector2& size) = 0;
    /// The cursor's position relative to the terrain's node.
    virtual void SetDecalPosition(const TorvaneMath::CVector3& position) = 0;
    /// The cursor's turn about the vertical.
    virtual void SetDecalRotation(const TorvaneMath::CRadian& angle) = 0;
    /// The cursor's position in world space.
    virtual void SetDecalWorldPosition(const TorvaneMath::CVector3& position) = 0;
    /// The cursor's texture; the terrain material is rebuilt.
    virtual void SetDecalTexture(const std::string& name) = 0;
    /// Computes, blurs and sets the light map for that light.
    virtual void ComputeLightmap(const TorvaneMath::CVector3& direction, const CColourValue& lightColour,
                                 const CColourValue& ambient) = 0;
    /// The same for the default light, (1, -1, 1), white on grey 0.4.
    virtual void ComputeLightmap() = 0;
    /// The colour map takes the image's colours (same size).
    virtual void SetColourMap(IImage* image) = 0;
    /// The light map takes the image's colours (same size).
    virtual void SetLightMap(IImage* image) = 0;
    /// The heights come from the image (same size); shown after Update.
    virtual void SetHeightmap(IImage* image) = 0;
    /// The image receives the colour map.
    virtual void GetColourMap(IImage* image) = 0;
    /// The image receives the light map.
    virtual void GetLightMap(IImage* image) = 0;
    /// The image receives the heights, 8-bit grey.
    virtual void GetHeightmap(IImage* image) = 0;
    /// The coverage maps take the images, one each in order; another count changes nothing.
    virtual void SetSplattingMaps(const std::vector<IImage*>& images) = 0;
    /// The images receive the coverage maps; another count receives nothing.
    virtual void GetSplattingMaps(std::vector<IImage*>& images) = 0;
    /// The number of coverage maps.
    virtual int GetSplattingMapCount() = 0;
    /// A copy of the ground texture list.
    virtual std::vector<std::string> GetSplattingTextures() = 0;
};

/// A brush that paints heights or textures onto a terrain: a rotated
/// rectangle around its centre whose intensities come from an image.
class ITerrainBrush : public Core::CBase
{
public:
    /// Width = size X, height = size Y.
    virtual void SetSize(const TorvaneMath::CVector2& size) = 0;
    /// The width, in world units.
    virtual void SetWidth(float width) = 0;
    /// The height, in world units.
    virtual void SetHeight(float height) = 0;
    /// The width.
    virtual float GetWidth() = 0;
    /// The height.
    virtual float GetHeight() = 0;
    /// The turn of the rectangle.
    virtual void SetRotation(const TorvaneMath::CRadian& angle) = 0;
    /// The turn of the rectangle.
    virtual TorvaneMath::CRadian GetRotation() = 0;
    /// Whether the point lies under the brush placed at the centre (edges
    /// included), and its brush coordinates (0 to 1 each).
    virtual std::pair<bool, TorvaneMath::CVector2> TestPoint(const TorvaneMath::CVector2& centre,
                                                            const TorvaneMath::CVector2& point) = 0;
    /// The intensity at brush coordinates.
    virtual float GetIntensity(const TorvaneMath::CVector2& coordinates) = 0;
    /// The rotated rectangle's bounds around its centre (left, top = min X, Z).
    virtual TorvaneMath::CRectangle GetBounds() = 0;
    /// The image the intensities came from.
    virtual std::string GetImageName() = 0;
    /// Loads the intensities from the image file (group "Custom"); the size stays.
    virtual void SetImage(const std::string& name) = 0;
};

/// The page kinds of a detail level of paged vegetation.
enum PAGED_GEOMETRY_DETAIL_LEVEL_TYPE : int
{
    PGDLT_BATCH = 0,
    PGDLT_GRASS = 1,
    PGDLT_IMPOSTOR = 2,
    PGDLT_WIND_BATCH = 3
};

/// The channel of a density or colour map that is read.
enum PAGED_GEOMETRY_CHANNEL_TYPE : int
{
    PGCT_RED = 0,
    PGCT_GREEN = 1,
    PGCT_BLUE = 2,
    PGCT_ALPHA = 3,
    PGCT_COLOR = 4
};

/// How a density or colour map is sampled.
enum PAGED_GEOMETRY_FILTER_TYPE : int
{
    PGFT_NONE = 0,
    PGFT_BILINEAR = 1
};

/// How grass blades are drawn.
enum PAGED_GEOMETRY_GRASS_TECHNIQUE_TYPE : int
{
    PGGT_QUAD = 0,
    PGGT_CROSS_QUADS = 1,
    PGGT_SPRITE = 2
};

/// How grass blades vanish toward the far edge of their band.
enum PAGED_GEOMETRY_FADE_TECHNIQUE_TYPE : int
{
    PGFDT_ALPHA = 0,
    PGFDT_GROW = 1,
    PGFDT_ALPHA_GROW = 2
};

/// The ground height at (x, z) given the user data (always null from the API objects).
typedef float (*PAGED_GEOMETRY_HEIGHT_FUNCTION)(float x, float z, void* userData);

/// One tree of a tree loader, copied out.
struct CTreeLoaderTreeInstance
{
    /// Where it stands.
    TorvaneMath::CVector3 position;
    /// Its turn about the Y axis, in degrees.
    float yaw = 0.0f;
    /// Its uniform scale.
    float scale = 1.0f;
    /// The turn by the yaw about the Y axis.
    TorvaneMath::CQuaternion orientation;
    /// The template mesh instance of its kind.
    IMeshInstance* meshInstance = nullptr;
};

class IGrassLoader;
class ITreeLoader2D;
class ITreeLoader3D;

/// Paged vegetation: grass and trees loaded page by page around the camera.
class IPagedGeometry : public Core::CBase
{
public:
    /// The camera the pages follow; a camera of another scene is refused by the kit.
    virtual void SetCamera(ICamera* camera) = 0;
    /// The camera the pages follow; null when there is none.
    virtual ICamera* GetCamera() = 0;
    /// The square area pages are laid out over; only before detail levels.
    virtual void SetBounds(const TorvaneMath::CRectangle& bounds) = 0;
    /// Pages everywhere; only before detail levels.
    virtual void SetInfinite() = 0;
    /// The area pages are laid out over; all zero when infinite.
    virtual TorvaneMath::CRectangle GetBounds() = 0;
    /// The side of a page; only before detail levels.
    virtual void SetPageSize(float size) = 0;
    /// The side of a page.
    virtual float GetPageSize() = 0;
    /// A farther band of pages of that kind; the cache values (ms) are not
    /// used for grass, and a type outside the list adds nothing.
    virtual void AddDetailLevel(PAGED_GEOMETRY_DETAIL_LEVEL_TYPE type, float maxRange, float transitionLength,
                                unsigned long maxCacheInterval, unsigned long inactivePageLife) = 0;
    /// Removes every band and its pages.
    virtual void RemoveDetailLevels() = 0;
    /// Fills the pages with that loader's grass.
    virtual void SetGrassPageLoader(IGrassLoader* loader) = 0;
    /// Fills the pages with that loader's trees.
    virtual void SetTree2DPageLoader(ITreeLoader2D* loader) = 0;
    /// Fills the pages with that loader's trees.
    virtual void SetTree3DPageLoader(ITreeLoader3D* loader) = 0;
    /// The page loader when it is a grass loader; null otherwise.
    virtual IGrassLoader* GetGrassPageLoader() = 0;
    /// The page loader when it is a 2-D tree loader; null otherwise.
    virtual ITreeLoader2D* GetTree2DPageLoader() = 0;
    /// The page loader when it is a 3-D tree loader; null otherwise.
    virtual ITreeLoader3D* GetTree3DPageLoader() = 0;
    /// Loads every loaded page afresh.
    virtual void ReloadGeometry() = 0;
    /// Loads the page under the point afresh.
    virtual void ReloadGeometryPage(const TorvaneMath::CVector3& point) = 0;
    /// Loads the pages over the area afresh.
    virtual void ReloadGeometryPages(const TorvaneMath::CRectangle& area) = 0;
    /// Loads the pages within the radius of the centre afresh.
    virtual void ReloadGeometryPages(const TorvaneMath::CVector3& centre, float radius) = 0;
    /// Loads the pages over the area now and keeps them.
    virtual void PreloadGeometry(const TorvaneMath::CRectangle& area) = 0;
    /// Lets the preloaded pages go.
    virtual void ResetPreloadedGeometry() = 0;
    /// Whether the pages may show.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the pages may show.
    virtual bool GetVisible() = 0;
    /// A number the page kinds read by name.
    virtual void SetCustomParam(const std::string& name, float value) = 0;
    /// A number the page kinds read by entity and name (the wind's "windFactorX", "windFactorY").
    virtual void SetCustomParam(const std::string& entity, const std::string& parameter, float value) = 0;
    /// The number of that name, or the default.
    virtual float GetCustomParam(const std::string& name, float defaultValue) = 0;
    /// The number of that entity and name, or the default.
    virtual float GetCustomParam(const std::string& entity, const std::string& parameter, float defaultValue) = 0;
};

/// One layer of grass: a material, blade sizes, density and maps.
class IGrassLayer : public Core::CBase
{
public:
    /// The blades' material; an unknown one is refused by the kit.
    virtual void SetMaterialName(const std::string& name) = 0;
    /// The smallest blade.
    virtual void SetMinimumSize(float width, float height) = 0;
    /// The largest blade.
    virtual void SetMaximumSize(float width, float height) = 0;
    /// Blades per square world unit.
    virtual void SetDensity(float density) = 0;
    /// The density map: that channel of the texture.
    virtual void SetDensityMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// The density map: that channel of the named texture file.
    virtual void SetDensityMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// How the density map is sampled.
    virtual void SetDensityMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) = 0;
    /// The colour map: that channel of the texture.
    virtual void SetColorMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// The colour map: that channel of the named texture file.
    virtual void SetColorMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// How the colour map is sampled.
    virtual void SetColorMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) = 0;
    /// The ground area both maps span.
    virtual void SetMapBounds(const TorvaneMath::CRectangle& bounds) = 0;
    /// How blades are drawn, and whether their bases blend into the ground.
    virtual void SetRenderTechnique(PAGED_GEOMETRY_GRASS_TECHNIQUE_TYPE technique, bool blendWithGround) = 0;
    /// How blades fade.
    virtual void SetFadeTechnique(PAGED_GEOMETRY_FADE_TECHNIQUE_TYPE technique) = 0;
    /// Whether the blades sway.
    virtual void SetAnimationEnabled(bool enabled) = 0;
    /// How far blade tips sway.
    virtual void SetSwayLength(float length) = 0;
    /// How fast blade tips sway.
    virtual void SetSwaySpeed(float speed) = 0;
    /// How quickly the sway's phase changes along x.
    virtual void SetSwayDistribution(float distribution) = 0;
};

/// The loader that places grass layers of paged vegetation.
class IGrassLoader : public Core::CBase
{
public:
    /// A new layer drawn with the material, last in the list.
    virtual IGrassLayer* AddLayer(const std::string& materialName) = 0;
    /// The layers in the order they were added.
    virtual std::vector<IGrassLayer*> GetLayerList() = 0;
    /// The direction blade tips sway in.
    virtual void SetWindDirection(const TorvaneMath::CVector3& direction) = 0;
    /// The direction blade tips sway in.
    virtual TorvaneMath::CVector3 GetWindDirection() = 0;
    /// The factor every layer's density is multiplied by.
    virtual void SetDensityFactor(float factor) = 0;
    /// The factor every layer's density is multiplied by.
    virtual float GetDensityFactor() = 0;
    /// The ground under the grass (null: flat at 0); called with null user data.
    virtual void SetHeightFunction(PAGED_GEOMETRY_HEIGHT_FUNCTION function) = 0;
};

/// The loader that places trees of paged vegetation on the ground plane.
class ITreeLoader2D : public Core::CBase
{
public:
    /// A tree of the mesh instance's kind, clamped into the bounds.
    virtual void AddTree(IMeshInstance* entity, const TorvaneMath::CVector3& position, const TorvaneMath::CDegree& yaw,
                         float scale) = 0;
    /// Removes the trees within the radius of (x, 0, z) of that kind (null: every kind).
    virtual void DeleteTrees(float x, float z, float radius, IMeshInstance* entity) = 0;
    /// The ground under the trees (null: at 0); called with null user data.
    virtual void SetHeightFunction(PAGED_GEOMETRY_HEIGHT_FUNCTION function) = 0;
    /// Every tree, copied.
    virtual std::vector<CTreeLoaderTreeInstance> GetTrees() = 0;
    /// Tints the trees from that channel of the texture.
    virtual void SetColorMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// Tints the trees from that channel of the named texture file.
    virtual void SetColorMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// How the colour map is sampled.
    virtual void SetColorMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) = 0;
    /// The largest scale a tree keeps.
    virtual void SetMaximumScale(float scale) = 0;
    /// The largest scale a tree keeps.
    virtual float GetMaximumScale() = 0;
    /// The smallest scale a tree keeps.
    virtual void SetMinimumScale(float scale) = 0;
    /// The smallest scale a tree keeps.
    virtual float GetMinimumScale() = 0;
    /// The area trees are clamped into.
    virtual TorvaneMath::CRectangle GetBounds() = 0;
};

/// The loader that places trees of paged vegetation at full 3-D positions.
class ITreeLoader3D : public Core::CBase
{
public:
    /// A tree of the mesh instance's kind, clamped into the bounds.
    virtual void AddTree(IMeshInstance* entity, const TorvaneMath::CVector3& position, const TorvaneMath::CDegree& yaw,
                         float scale) = 0;
    /// Removes the trees within the radius of (x, 0, z) of that kind (null: every kind).
    virtual void DeleteTrees(float x, float z, float radius, IMeshInstance* entity) = 0;
    /// Every tree, copied.
    virtual std::vector<CTreeLoaderTreeInstance> GetTrees() = 0;
    /// Tints the trees from that channel of the texture.
    virtual void SetColorMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// Tints the trees from that channel of the named texture file.
    virtual void SetColorMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) = 0;
    /// How the colour map is sampled.
    virtual void SetColorMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) = 0;
    /// The largest scale a tree keeps.
    virtual void SetMaximumScale(float scale) = 0;
    /// The largest scale a tree keeps.
    virtual float GetMaximumScale() = 0;
    /// The smallest scale a tree keeps.
    virtual void SetMinimumScale(float scale) = 0;
    /// The smallest scale a tree keeps.
    virtual float GetMinimumScale() = 0;
    /// The area trees are clamped into.
    virtual TorvaneMath::CRectangle GetBounds() = 0;
};

}

#endif
