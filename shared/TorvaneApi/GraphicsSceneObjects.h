#ifndef TORVANEAPI_GRAPHICSSCENEOBJECTS_H
#define TORVANEAPI_GRAPHICSSCENEOBJECTS_H

// Movable text, manual objects, renderable lines, static and instanced geometry, planes, triggered areas, portals, anti-portals and zones.

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GraphicsOverlays.h>
#include <TorvaneApi/GraphicsTypes.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Core
{
class IEventable;
}

namespace TorvaneApi
{

// The enumerations below have a fixed underlying type so that a value
// outside the list (a script passes plain numbers) reaches the operation
// unchanged instead of being undefined.

/// How vertices are put together; the renderer's operation-type numbers.
enum RENDER_OPERATION_TYPE : int
{
    GOT_POINT_LIST = 1,
    GOT_LINE_LIST = 2,
    GOT_LINE_STRIP = 3,
    GOT_TRIANGLE_LIST = 4,
    GOT_TRIANGLE_STRIP = 5,
    GOT_TRIANGLE_FAN = 6
};

/// The shape of a triggered area; any other value is never entered.
enum AREATRIGGER_SHAPE : int
{
    GATS_SPHERE = 0,    ///< radius: the size's x
    GATS_BOX = 1        ///< full size: the size
};

/// The type of a triggered area: stored for the caller, not used by the
/// detection; a new area has GATT_DEFAULT.
enum AREATRIGGER_TYPE : int
{
    GATT_DEFAULT = 0
};

/// The volume a triggered area gives a watched node; any other value gives
/// a box of no size.
enum OBJECT_BOUNDINGAREA_TYPE : int
{
    GOBAT_SPHERE = 0,   ///< radius: the vector's x
    GOBAT_BOX = 1       ///< size: the vector
};

/// A line of text drawn in the scene at its node, always facing the camera.
/// The wrapper stays allocated after its text is removed and must not be
/// used then.
class IMovableText : public Core::CBase
{
public:
    /// Sets the font the text is drawn with.
    virtual void SetFontName(const std::string& fontName) { NotYetImplemented("TorvaneApi::IMovableText::SetFontName"); }
    /// Shows this caption; the same caption again changes nothing.
    virtual void SetCaption(const std::string& caption) { NotYetImplemented("TorvaneApi::IMovableText::SetCaption"); }
    /// Shows this wide caption; true when it differed from the current one and was taken.
    virtual bool SetCaption(std::wstring caption) { NotYetImplemented("TorvaneApi::IMovableText::SetCaption"); }
    /// Sets the colour of the text.
    virtual void SetColor(CColourValue colour) { NotYetImplemented("TorvaneApi::IMovableText::SetColor"); }
    /// Sets the height of a character.
    virtual void SetCharacterHeight(float height) { NotYetImplemented("TorvaneApi::IMovableText::SetCharacterHeight"); }
    /// Sets the width of a space.
    virtual void SetSpaceWidth(float width) { NotYetImplemented("TorvaneApi::IMovableText::SetSpaceWidth"); }
    /// Aligns the text about its anchor: left or centred, and raised by nothing, half or one character height.
    virtual void SetTextAlignment(HORIZONTAL_ALLIGNEMENT horizontal, VERTICAL_ALLIGNEMENT vertical) { NotYetImplemented("TorvaneApi::IMovableText::SetTextAlignment"); }
    /// Lifts the text by this height above its anchor.
    virtual void SetAdditionalHeight(float height) { NotYetImplemented("TorvaneApi::IMovableText::SetAdditionalHeight"); }
    /// Draws the text over everything else, or depth-tested like the scene.
    virtual void ShowOnTop(bool onTop) { NotYetImplemented("TorvaneApi::IMovableText::ShowOnTop"); }
    /// The font the text is drawn with.
    virtual const std::string& GetFontName() { NotYetImplemented("TorvaneApi::IMovableText::GetFontName"); }
    /// The caption last set as narrow text.
    virtual const std::string& GetCaption() { NotYetImplemented("TorvaneApi::IMovableText::GetCaption"); }
    /// The colour of the text.
    virtual CColourValue GetColor() { NotYetImplemented("TorvaneApi::IMovableText::GetColor"); }
    /// The height of a character, truncated to a whole number.
    virtual unsigned int GetCharacterHeight() { NotYetImplemented("TorvaneApi::IMovableText::GetCharacterHeight"); }
    /// The width of a space, truncated to a whole number.
    virtual unsigned int GetSpaceWidth() { NotYetImplemented("TorvaneApi::IMovableText::GetSpaceWidth"); }
    /// The height the text is lifted above its anchor.
    virtual float GetAdditionalHeight() { NotYetImplemented("TorvaneApi::IMovableText::GetAdditionalHeight"); }
    /// Whether the text is drawn over everything else.
    virtual bool GetShowOnTop() { NotYetImplemented("TorvaneApi::IMovableText::GetShowOnTop"); }
    /// The scene node the text is attached to, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::IMovableText::GetParentNode"); }
    /// The tag point the text is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::IMovableText::GetParentTagPoint"); }
    /// Whether the text is attached to a node.
    virtual bool IsAttached() { NotYetImplemented("TorvaneApi::IMovableText::IsAttached"); }
    /// Whether the text is part of the scene graph.
    virtual bool IsInScene() { NotYetImplemented("TorvaneApi::IMovableText::IsInScene"); }
    /// Shows or hides the text.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IMovableText::SetVisible"); }
    /// Whether the text is set visible.
    virtual bool GetVisible() { NotYetImplemented("TorvaneApi::IMovableText::GetVisible"); }
    /// Whether the text is effectively visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IMovableText::IsVisible"); }
    /// Sets the distance from the camera beyond which the text is not drawn.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::IMovableText::SetRenderingDistance"); }
    /// The distance from the camera beyond which the text is not drawn.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::IMovableText::GetRenderingDistance"); }
    /// Puts the text into the render queue group given by the low 8 bits.
    virtual void SetRenderQueueGroup(std::int64_t group) { NotYetImplemented("TorvaneApi::IMovableText::SetRenderQueueGroup"); }
    /// The render queue group of the text (0 to 255).
    virtual std::int64_t GetRenderQueueGroup() { NotYetImplemented("TorvaneApi::IMovableText::GetRenderQueueGroup"); }
    /// Sets the flags viewports select the text by.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IMovableText::SetVisibilityFlags"); }
    /// Adds flags to the text's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IMovableText::AddVisibilityFlags"); }
    /// Removes flags from the text's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IMovableText::RemoveVisibilityFlags"); }
    /// The flags viewports select the text by.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::IMovableText::GetVisibilityFlags"); }
    /// Always false.
    virtual bool GetNormaliseNormals() { NotYetImplemented("TorvaneApi::IMovableText::GetNormaliseNormals"); }
    /// Whether the text's renderable casts shadows.
    virtual bool GetCastsShadows() { NotYetImplemented("TorvaneApi::IMovableText::GetCastsShadows"); }
    /// Sets a shader parameter of the text's renderable.
    virtual void SetCustomParameter(unsigned int index, TorvaneMath::CVector4 value) { NotYetImplemented("TorvaneApi::IMovableText::SetCustomParameter"); }
    /// A shader parameter of the text's renderable.
    virtual TorvaneMath::CVector4 GetCustomParameter(unsigned int index) { NotYetImplemented("TorvaneApi::IMovableText::GetCustomParameter"); }
    /// Sets whether the camera's detail level may override the text's polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) { NotYetImplemented("TorvaneApi::IMovableText::SetPolygonModeOverrideable"); }
    /// Whether the camera's detail level may override the text's polygon mode.
    virtual bool GetPolygonModeOverrideable() { NotYetImplemented("TorvaneApi::IMovableText::GetPolygonModeOverrideable"); }
    /// Sets whether the text casts shadows.
    virtual void SetCastsShadows(bool cast) { NotYetImplemented("TorvaneApi::IMovableText::SetCastsShadows"); }
    /// The material the text is drawn with.
    virtual IMaterial* GetMaterial() { NotYetImplemented("TorvaneApi::IMovableText::GetMaterial"); }
    /// Stores a flag of the caller's with the text; drawing ignores it.
    virtual void SetTextFlag(bool flag) { NotYetImplemented("TorvaneApi::IMovableText::SetTextFlag"); }
    /// The flag last stored by SetTextFlag (true for a new text).
    virtual bool GetTextFlag() { NotYetImplemented("TorvaneApi::IMovableText::GetTextFlag"); }
    /// The caption last set as wide text.
    virtual const std::wstring& GetWideCaption() { NotYetImplemented("TorvaneApi::IMovableText::GetWideCaption"); }
};

/// Geometry built at run time in sections of vertices and indices.
class IManualObject : public Core::CBase
{
public:
    /// Removes every section.
    virtual void Clear() { NotYetImplemented("TorvaneApi::IManualObject::Clear"); }
    /// Reserves room for this many vertices.
    virtual void EstimateVertexCount(unsigned int count) { NotYetImplemented("TorvaneApi::IManualObject::EstimateVertexCount"); }
    /// Reserves room for this many indices.
    virtual void EstimateIndexCount(unsigned int count) { NotYetImplemented("TorvaneApi::IManualObject::EstimateIndexCount"); }
    /// Opens a new section drawn with the material and the operation type.
    virtual void Begin(std::string materialName, RENDER_OPERATION_TYPE operationType) { NotYetImplemented("TorvaneApi::IManualObject::Begin"); }
    /// Sets whether sections are built for frequent updates.
    virtual void SetDynamic(bool dynamic) { NotYetImplemented("TorvaneApi::IManualObject::SetDynamic"); }
    /// Whether sections are built for frequent updates.
    virtual bool GetDynamic() { NotYetImplemented("TorvaneApi::IManualObject::GetDynamic"); }
    /// Reopens the section for rewriting.
    virtual void BeginUpdate(unsigned int sectionIndex) { NotYetImplemented("TorvaneApi::IManualObject::BeginUpdate"); }
    /// Starts a new vertex at the position.
    virtual void Position(float x, float y, float z) { NotYetImplemented("TorvaneApi::IManualObject::Position"); }
    /// Starts a new vertex at the position.
    virtual void Position(TorvaneMath::CVector3 position) { NotYetImplemented("TorvaneApi::IManualObject::Position"); }
    /// Gives the current vertex a normal.
    virtual void Normal(float x, float y, float z) { NotYetImplemented("TorvaneApi::IManualObject::Normal"); }
    /// Gives the current vertex a normal.
    virtual void Normal(TorvaneMath::CVector3 normal) { NotYetImplemented("TorvaneApi::IManualObject::Normal"); }
    /// Gives the current vertex a three-component texture coordinate.
    virtual void TextureCoord(TorvaneMath::CVector3 coordinate) { NotYetImplemented("TorvaneApi::IManualObject::TextureCoord"); }
    /// Gives the current vertex a two-component texture coordinate.
    virtual void TextureCoord(TorvaneMath::CVector2 coordinate) { NotYetImplemented("TorvaneApi::IManualObject::TextureCoord"); }
    /// Gives the current vertex a three-component texture coordinate.
    virtual void TextureCoord(float u, float v, float w) { NotYetImplemented("TorvaneApi::IManualObject::TextureCoord"); }
    /// Gives the current vertex a two-component texture coordinate.
    virtual void TextureCoord(float u, float v) { NotYetImplemented("TorvaneApi::IManualObject::TextureCoord"); }
    /// Gives the current vertex a one-component texture coordinate.
    virtual void TextureCoord(float u) { NotYetImplemented("TorvaneApi::IManualObject::TextureCoord"); }
    /// Gives the current vertex a colour.
    virtual void Colour(float red, float green, float blue, float alpha) { NotYetImplemented("TorvaneApi::IManualObject::Colour"); }
    /// Gives the current vertex a colour.
    virtual void Colour(CColourValue colour) { NotYetImplemented("TorvaneApi::IManualObject::Colour"); }
    /// Adds a vertex index to the section.
    virtual void Index(unsigned int index) { NotYetImplemented("TorvaneApi::IManualObject::Index"); }
    /// Adds a triangle of three vertex indices.
    virtual void Triangle(unsigned int i1, unsigned int i2, unsigned int i3) { NotYetImplemented("TorvaneApi::IManualObject::Triangle"); }
    /// Adds a quad of four vertex indices.
    virtual void Quad(unsigned int i1, unsigned int i2, unsigned int i3, unsigned int i4) { NotYetImplemented("TorvaneApi::IManualObject::Quad"); }
    /// Closes the open section.
    virtual void End() { NotYetImplemented("TorvaneApi::IManualObject::End"); }
    /// Draws the section with another material.
    virtual void SetMaterialName(unsigned int sectionIndex, std::string materialName) { NotYetImplemented("TorvaneApi::IManualObject::SetMaterialName"); }
    /// Turns the object into a new mesh of that name in that resource group.
    virtual IMesh* ConvertToMesh(std::string meshName, std::string groupName) { NotYetImplemented("TorvaneApi::IManualObject::ConvertToMesh"); }
    /// Sets whether the object ignores the projection matrix.
    virtual void SetUseIdentityProjection(bool use) { NotYetImplemented("TorvaneApi::IManualObject::SetUseIdentityProjection"); }
    /// Whether the object ignores the projection matrix.
    virtual bool GetUseIdentityProjection() { NotYetImplemented("TorvaneApi::IManualObject::GetUseIdentityProjection"); }
    /// Sets whether the object ignores the view matrix.
    virtual void SetUseIdentityView(bool use) { NotYetImplemented("TorvaneApi::IManualObject::SetUseIdentityView"); }
    /// Whether the object ignores the view matrix.
    virtual bool GetUseIdentityView() { NotYetImplemented("TorvaneApi::IManualObject::GetUseIdentityView"); }
    /// The number of sections.
    virtual unsigned int GetNumSections() { NotYetImplemented("TorvaneApi::IManualObject::GetNumSections"); }
    /// The renderer's type name of the object.
    virtual const std::string& GetMovableType() { NotYetImplemented("TorvaneApi::IManualObject::GetMovableType"); }
    /// The radius of the object's bounding sphere.
    virtual float GetBoundingRadius() { NotYetImplemented("TorvaneApi::IManualObject::GetBoundingRadius"); }
    /// Whether the object has an edge list for stencil shadows.
    virtual bool HasEdgeList() { NotYetImplemented("TorvaneApi::IManualObject::HasEdgeList"); }
    /// Sets the flags viewports select the object by.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::SetVisibilityFlags"); }
    /// The flags viewports select the object by.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::IManualObject::GetVisibilityFlags"); }
    /// Adds flags to the object's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::AddVisibilityFlags"); }
    /// Removes flags from the object's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::RemoveVisibilityFlags"); }
    /// The scene node the object is attached to, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::IManualObject::GetParentNode"); }
    /// The tag point the object is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::IManualObject::GetParentTagPoint"); }
    /// Whether the object is attached to a node.
    virtual bool IsAttached() { NotYetImplemented("TorvaneApi::IManualObject::IsAttached"); }
    /// Whether the object is part of the scene graph.
    virtual bool IsInScene() { NotYetImplemented("TorvaneApi::IManualObject::IsInScene"); }
    /// Shows or hides the object.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IManualObject::SetVisible"); }
    /// Whether the object is set visible.
    virtual bool GetVisible() { NotYetImplemented("TorvaneApi::IManualObject::GetVisible"); }
    /// Whether the object is effectively visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IManualObject::IsVisible"); }
    /// Sets the distance from the camera beyond which the object is not drawn.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::IManualObject::SetRenderingDistance"); }
    /// The distance from the camera beyond which the object is not drawn.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::IManualObject::GetRenderingDistance"); }
    /// Puts the object into the render queue group.
    virtual void SetRenderQueueGroup(unsigned short group) { NotYetImplemented("TorvaneApi::IManualObject::SetRenderQueueGroup"); }
    /// The render queue group of the object (0 to 255).
    virtual unsigned short GetRenderQueueGroup() { NotYetImplemented("TorvaneApi::IManualObject::GetRenderQueueGroup"); }
    /// Sets the flags scene queries select the object by.
    virtual void SetQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::SetQueryFlags"); }
    /// Adds flags to the object's query flags.
    virtual void AddQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::AddQueryFlags"); }
    /// Removes flags from the object's query flags.
    virtual void RemoveQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::RemoveQueryFlags"); }
    /// The flags scene queries select the object by.
    virtual unsigned int GetQueryFlags() { NotYetImplemented("TorvaneApi::IManualObject::GetQueryFlags"); }
    /// Sets the query flags every new movable object starts with.
    virtual void SetDefaultQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IManualObject::SetDefaultQueryFlags"); }
    /// The query flags every new movable object starts with.
    virtual unsigned int GetDefaultQueryFlags() { NotYetImplemented("TorvaneApi::IManualObject::GetDefaultQueryFlags"); }
    /// Whether the object casts shadows.
    virtual bool GetCastsShadows() { NotYetImplemented("TorvaneApi::IManualObject::GetCastsShadows"); }
    /// Sets whether the object casts shadows.
    virtual void SetCastsShadows(bool cast) { NotYetImplemented("TorvaneApi::IManualObject::SetCastsShadows"); }
    /// The mask of lights that affect the object.
    virtual unsigned int GetLightMask() { NotYetImplemented("TorvaneApi::IManualObject::GetLightMask"); }
    /// Sets the mask of lights that affect the object.
    virtual void SetLightMask(unsigned int mask) { NotYetImplemented("TorvaneApi::IManualObject::SetLightMask"); }
    /// Sets the object's bounds to the box between the two corners, or to infinite bounds.
    virtual void SetBoundingBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, bool infinite) { NotYetImplemented("TorvaneApi::IManualObject::SetBoundingBox"); }
};

/// A polyline or point set drawn from a list of points.
class IRenderableLine : public Core::CBase
{
public:
    /// Appends a point to the line.
    virtual void AddPoint(float x, float y, float z) { NotYetImplemented("TorvaneApi::IRenderableLine::AddPoint"); }
    /// Appends a point to the line.
    virtual void AddPoint(TorvaneMath::CVector3 point) { NotYetImplemented("TorvaneApi::IRenderableLine::AddPoint"); }
    /// The point at the index, which must be below GetNumPoints.
    virtual TorvaneMath::CVector3 GetPoint(unsigned short index) { NotYetImplemented("TorvaneApi::IRenderableLine::GetPoint"); }
    /// The number of points.
    virtual unsigned short GetNumPoints() { NotYetImplemented("TorvaneApi::IRenderableLine::GetNumPoints"); }
    /// Removes every point.
    virtual void Clear() { NotYetImplemented("TorvaneApi::IRenderableLine::Clear"); }
    /// Rebuilds the drawn geometry from the points when they changed.
    virtual void Update() { NotYetImplemented("TorvaneApi::IRenderableLine::Update"); }
    /// Sets the flags viewports select the line by.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::SetVisibilityFlags"); }
    /// The flags viewports select the line by.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::IRenderableLine::GetVisibilityFlags"); }
    /// Adds flags to the line's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::AddVisibilityFlags"); }
    /// Removes flags from the line's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::RemoveVisibilityFlags"); }
    /// The scene node the line is attached to, or null.
    virtual INode* GetParentNode() { NotYetImplemented("TorvaneApi::IRenderableLine::GetParentNode"); }
    /// The tag point the line is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() { NotYetImplemented("TorvaneApi::IRenderableLine::GetParentTagPoint"); }
    /// Whether the line is attached to a node.
    virtual bool IsAttached() { NotYetImplemented("TorvaneApi::IRenderableLine::IsAttached"); }
    /// Whether the line is part of the scene graph.
    virtual bool IsInScene() { NotYetImplemented("TorvaneApi::IRenderableLine::IsInScene"); }
    /// Shows or hides the line.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IRenderableLine::SetVisible"); }
    /// Whether the line is set visible.
    virtual bool GetVisible() { NotYetImplemented("TorvaneApi::IRenderableLine::GetVisible"); }
    /// Whether the line is effectively visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IRenderableLine::IsVisible"); }
    /// Sets the distance from the camera beyond which the line is not drawn.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::IRenderableLine::SetRenderingDistance"); }
    /// The distance from the camera beyond which the line is not drawn.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::IRenderableLine::GetRenderingDistance"); }
    /// Puts the line into the render queue group.
    virtual void SetRenderQueueGroup(unsigned short group) { NotYetImplemented("TorvaneApi::IRenderableLine::SetRenderQueueGroup"); }
    /// The render queue group of the line (0 to 255).
    virtual unsigned short GetRenderQueueGroup() { NotYetImplemented("TorvaneApi::IRenderableLine::GetRenderQueueGroup"); }
    /// Sets the flags scene queries select the line by.
    virtual void SetQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::SetQueryFlags"); }
    /// Adds flags to the line's query flags.
    virtual void AddQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::AddQueryFlags"); }
    /// Removes flags from the line's query flags.
    virtual void RemoveQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::RemoveQueryFlags"); }
    /// The flags scene queries select the line by.
    virtual unsigned int GetQueryFlags() { NotYetImplemented("TorvaneApi::IRenderableLine::GetQueryFlags"); }
    /// Sets the query flags every new movable object starts with.
    virtual void SetDefaultQueryFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IRenderableLine::SetDefaultQueryFlags"); }
    /// The query flags every new movable object starts with.
    virtual unsigned int GetDefaultQueryFlags() { NotYetImplemented("TorvaneApi::IRenderableLine::GetDefaultQueryFlags"); }
    /// The material the line is drawn with, or null.
    virtual IMaterial* GetMaterial() { NotYetImplemented("TorvaneApi::IRenderableLine::GetMaterial"); }
    /// Always false.
    virtual bool GetNormaliseNormals() { NotYetImplemented("TorvaneApi::IRenderableLine::GetNormaliseNormals"); }
    /// Whether the line casts shadows.
    virtual bool GetCastsShadows() { NotYetImplemented("TorvaneApi::IRenderableLine::GetCastsShadows"); }
    /// Sets whether the line casts shadows.
    virtual void SetCastsShadows(bool cast) { NotYetImplemented("TorvaneApi::IRenderableLine::SetCastsShadows"); }
    /// Sets a shader parameter of the line.
    virtual void SetCustomParameter(int index, TorvaneMath::CVector4 value) { NotYetImplemented("TorvaneApi::IRenderableLine::SetCustomParameter"); }
    /// A shader parameter of the line.
    virtual TorvaneMath::CVector4 GetCustomParameter(int index) { NotYetImplemented("TorvaneApi::IRenderableLine::GetCustomParameter"); }
    /// The mask of lights that affect the line.
    virtual unsigned int GetLightMask() { NotYetImplemented("TorvaneApi::IRenderableLine::GetLightMask"); }
    /// Sets the mask of lights that affect the line.
    virtual void SetLightMask(unsigned int mask) { NotYetImplemented("TorvaneApi::IRenderableLine::SetLightMask"); }
};

/// Mesh instances batched into regions of a cell grid, drawn in few calls.
class IStaticGeometry : public Core::CBase
{
public:
    // GetName and Clone: Core::CBase's
    /// Queues the mesh instance's geometry at that place, orientation and scale.
    virtual void AddMeshInstance(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::IStaticGeometry::AddMeshInstance"); }
    /// Queues every mesh instance under the scene node.
    virtual void AddSceneNode(const INode* node) { NotYetImplemented("TorvaneApi::IStaticGeometry::AddSceneNode"); }
    /// Builds the batched geometry from what was queued.
    virtual void Build() { NotYetImplemented("TorvaneApi::IStaticGeometry::Build"); }
    /// Drops the built geometry and keeps what was queued.
    virtual void Destroy() { NotYetImplemented("TorvaneApi::IStaticGeometry::Destroy"); }
    /// Drops the built geometry and everything queued.
    virtual void Reset() { NotYetImplemented("TorvaneApi::IStaticGeometry::Reset"); }
    /// Sets the distance from the camera beyond which the regions are not drawn.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::IStaticGeometry::SetRenderingDistance"); }
    /// The distance from the camera beyond which the regions are not drawn.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::IStaticGeometry::GetRenderingDistance"); }
    /// The square of the rendering distance.
    virtual float GetSquaredRenderingDistance() { NotYetImplemented("TorvaneApi::IStaticGeometry::GetSquaredRenderingDistance"); }
    /// Shows or hides the geometry.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IStaticGeometry::SetVisible"); }
    /// Whether the geometry is visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IStaticGeometry::IsVisible"); }
    /// Sets whether the geometry casts shadows.
    virtual void SetCastShadows(bool cast) { NotYetImplemented("TorvaneApi::IStaticGeometry::SetCastShadows"); }
    /// Whether the geometry casts shadows.
    virtual bool GetCastShadows() { NotYetImplemented("TorvaneApi::IStaticGeometry::GetCastShadows"); }
    /// Sets the size of the grid cells geometry is grouped by.
    virtual void SetRegionDimensions(const TorvaneMath::CVector3& dimensions) { NotYetImplemented("TorvaneApi::IStaticGeometry::SetRegionDimensions"); }
    /// The size of the grid cells geometry is grouped by.
    virtual TorvaneMath::CVector3 GetRegionDimensions() { NotYetImplemented("TorvaneApi::IStaticGeometry::GetRegionDimensions"); }
    /// Sets where the cell grid starts.
    virtual void SetOrigin(const TorvaneMath::CVector3& origin) { NotYetImplemented("TorvaneApi::IStaticGeometry::SetOrigin"); }
    /// Where the cell grid starts.
    virtual TorvaneMath::CVector3 GetOrigin() { NotYetImplemented("TorvaneApi::IStaticGeometry::GetOrigin"); }
    /// Writes a description of the geometry to the file.
    virtual void Dump(std::string fileName) { NotYetImplemented("TorvaneApi::IStaticGeometry::Dump"); }
    /// Sets the visibility flags of every built region.
    virtual void SetVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IStaticGeometry::SetVisibilityFlags"); }
    /// The visibility flags of the first built region; 0 before building.
    virtual unsigned int GetVisibilityFlags() { NotYetImplemented("TorvaneApi::IStaticGeometry::GetVisibilityFlags"); }
    /// Adds flags to every built region's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IStaticGeometry::AddVisibilityFlags"); }
    /// Removes flags from every built region's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) { NotYetImplemented("TorvaneApi::IStaticGeometry::RemoveVisibilityFlags"); }
};

/// Mesh instances batched into hardware-instanced batch instances.
class IInstancedGeometry : public Core::CBase
{
public:
    // GetName and Clone: Core::CBase's (a clone is a static geometry)
    /// Queues the mesh instance's geometry at that place, orientation and scale.
    virtual void AddEntity(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) { NotYetImplemented("TorvaneApi::IInstancedGeometry::AddEntity"); }
    /// Queues every mesh instance under the scene node.
    virtual void AddSceneNode(const INode* node) { NotYetImplemented("TorvaneApi::IInstancedGeometry::AddSceneNode"); }
    /// Builds the batch from what was queued.
    virtual void Build() { NotYetImplemented("TorvaneApi::IInstancedGeometry::Build"); }
    /// Drops the built batch and keeps what was queued.
    virtual void Destroy() { NotYetImplemented("TorvaneApi::IInstancedGeometry::Destroy"); }
    /// Drops the built batch and everything queued.
    virtual void Reset() { NotYetImplemented("TorvaneApi::IInstancedGeometry::Reset"); }
    /// Sets the distance from the camera beyond which the batch is not drawn.
    virtual void SetRenderingDistance(float distance) { NotYetImplemented("TorvaneApi::IInstancedGeometry::SetRenderingDistance"); }
    /// The distance from the camera beyond which the batch is not drawn.
    virtual float GetRenderingDistance() { NotYetImplemented("TorvaneApi::IInstancedGeometry::GetRenderingDistance"); }
    /// The square of the rendering distance.
    virtual float GetSquaredRenderingDistance() { NotYetImplemented("TorvaneApi::IInstancedGeometry::GetSquaredRenderingDistance"); }
    /// Shows or hides the geometry.
    virtual void SetVisible(bool visible) { NotYetImplemented("TorvaneApi::IInstancedGeometry::SetVisible"); }
    /// Whether the geometry is visible.
    virtual bool IsVisible() { NotYetImplemented("TorvaneApi::IInstancedGeometry::IsVisible"); }
    /// Sets whether the geometry casts shadows.
    virtual void SetCastShadows(bool cast) { NotYetImplemented("TorvaneApi::IInstancedGeometry::SetCastShadows"); }
    /// Whether the geometry casts shadows.
    virtual bool GetCastShadows() { NotYetImplemented("TorvaneApi::IInstancedGeometry::GetCastShadows"); }
    /// Sets the size of the cells geometry is grouped into batch instances by.
    virtual void SetBatchInstanceDimensions(TorvaneMath::CVector3 dimensions) { NotYetImplemented("TorvaneApi::IInstancedGeometry::SetBatchInstanceDimensions"); }
    /// The size of the cells geometry is grouped into batch instances by.
    virtual TorvaneMath::CVector3 GetBatchInstanceDimensions() { NotYetImplemented("TorvaneApi::IInstancedGeometry::GetBatchInstanceDimensions"); }
    /// Sets where the cell grid starts.
    virtual void SetOrigin(TorvaneMath::CVector3 origin) { NotYetImplemented("TorvaneApi::IInstancedGeometry::SetOrigin"); }
    /// Where the cell grid starts.
    virtual TorvaneMath::CVector3 GetOrigin() { NotYetImplemented("TorvaneApi::IInstancedGeometry::GetOrigin"); }
    /// Writes a description of the geometry to the file.
    virtual void Dump(std::string fileName) { NotYetImplemented("TorvaneApi::IInstancedGeometry::Dump"); }
    /// Adds one more instance of the built batch.
    virtual void AddBatchInstance() { NotYetImplemented("TorvaneApi::IInstancedGeometry::AddBatchInstance"); }
};

/// A mathematical plane: a normal and a distance.
class IPlane : public Core::CBase
{
public:
    /// Redefines the plane through the three points.
    virtual void Set(const TorvaneMath::CVector3& a, const TorvaneMath::CVector3& b, const TorvaneMath::CVector3& c) { NotYetImplemented("TorvaneApi::IPlane::Set"); }
    /// Replaces the plane's distance term.
    virtual void SetDistance(float distance) { NotYetImplemented("TorvaneApi::IPlane::SetDistance"); }
    /// Replaces the normal, without normalising it.
    virtual void SetNormal(TorvaneMath::CVector3 normal) { NotYetImplemented("TorvaneApi::IPlane::SetNormal"); }
    /// The signed distance of the point: normal . point + distance.
    virtual float GetDistance(TorvaneMath::CVector3 point) { NotYetImplemented("TorvaneApi::IPlane::GetDistance"); }
    /// The side of the point: 0 on the plane, 1 where the normal points, -1 behind.
    virtual int GetSide(TorvaneMath::CVector3 point) { NotYetImplemented("TorvaneApi::IPlane::GetSide"); }
    /// The vector projected onto the plane.
    virtual TorvaneMath::CVector3 ProjectVector(TorvaneMath::CVector3 vector) { NotYetImplemented("TorvaneApi::IPlane::ProjectVector"); }
};

/// What a triggered area reports to, on the render thread at the end of
/// every frame. Callers implement it; the area does not own it. Each call
/// gets the node (null when it has no API object) and its distance from the
/// area's position.
class ITriggeredAreaCallback
{
public:
    virtual ~ITriggeredAreaCallback() {}

    /// A watched node has entered the area.
    virtual void OnObjectEnterTrigger(INode* node, float distance) = 0;
    /// A watched node stays inside the area.
    virtual void OnObjectInTrigger(INode* node, float distance) = 0;
    /// A watched node is outside the area.
    virtual void OnObjectLeaveTrigger(INode* node, float distance) = 0;
};

/// A volume of the scene that watches scene nodes every frame and reports
/// which enter it, stay in it or are outside it. The wrapper stays
/// allocated after its area is removed and must not be used then.
class ITriggeredArea : public Core::CBase
{
public:
    /// Makes the area a sphere (radius: the size's x) or a box (full size: the size).
    virtual void SetShape(AREATRIGGER_SHAPE shape) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetShape"); }
    /// Stores the area's type; detection does not use it.
    virtual void SetType(AREATRIGGER_TYPE type) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetType"); }
    /// Sets the size of the area.
    virtual void SetSize(const TorvaneMath::CVector3& size) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetSize"); }
    /// The shape of the area.
    virtual AREATRIGGER_SHAPE GetShape() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetShape"); }
    /// The type of the area.
    virtual AREATRIGGER_TYPE GetType() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetType"); }
    /// The size of the area.
    virtual TorvaneMath::CVector3 GetSize() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetSize"); }
    /// Places the area, in world space.
    virtual void SetPosition(const TorvaneMath::CVector3& position) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetPosition"); }
    /// The position of the area.
    virtual TorvaneMath::CVector3 GetPosition() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetPosition"); }
    /// Watches the node with the volume given (sphere of radius bounds.x, or box bounds); a watched node keeps its first volume.
    virtual void AddNodeToCheck(INode* node, OBJECT_BOUNDINGAREA_TYPE boundingType, const TorvaneMath::CVector3& bounds) { NotYetImplemented("TorvaneApi::ITriggeredArea::AddNodeToCheck"); }
    /// Stops watching the node; an unwatched node changes nothing.
    virtual void RemoveNodeFromChecking(INode* node) { NotYetImplemented("TorvaneApi::ITriggeredArea::RemoveNodeFromChecking"); }
    /// Stops watching every node.
    virtual void RemoveAllNodesFromChecking() { NotYetImplemented("TorvaneApi::ITriggeredArea::RemoveAllNodesFromChecking"); }
    /// Whether the area watches the node.
    virtual bool IsNodeRegisteredToCheck(INode* node) { NotYetImplemented("TorvaneApi::ITriggeredArea::IsNodeRegisteredToCheck"); }
    /// Whether the last check of the node found it inside.
    virtual bool IsNodeInTriggerArea(INode* node) { NotYetImplemented("TorvaneApi::ITriggeredArea::IsNodeInTriggerArea"); }
    /// Reports to this callback (not owned; null reports to none).
    virtual void SetCallback(ITriggeredAreaCallback* callback) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetCallback"); }
    /// The callback the area reports to, or null.
    virtual ITriggeredAreaCallback* GetCallback() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetCallback"); }
    /// Raises the area's events on this receiver (not owned; null raises none).
    virtual void SetEventableInterface(Core::IEventable* eventable) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetEventableInterface"); }
    /// The receiver of the area's events, or null.
    virtual Core::IEventable* GetEventable() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetEventable"); }
    /// Sets the event raised when a node enters.
    virtual void SetObjectEnterEventId(short id) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetObjectEnterEventId"); }
    /// Sets the event raised while a node is outside.
    virtual void SetObjectLeaveEventId(short id) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetObjectLeaveEventId"); }
    /// Sets the event raised while a node stays inside.
    virtual void SetObjectInEventId(short id) { NotYetImplemented("TorvaneApi::ITriggeredArea::SetObjectInEventId"); }
    /// The event raised when a node enters.
    virtual short GetObjectEnterEventId() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetObjectEnterEventId"); }
    /// The event raised while a node is outside.
    virtual short GetObjectLeaveEventId() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetObjectLeaveEventId"); }
    /// The event raised while a node stays inside.
    virtual short GetObjectInEventId() { NotYetImplemented("TorvaneApi::ITriggeredArea::GetObjectInEventId"); }
};

/// A portal of the portal-connected-zone scene manager: an opening from its
/// home zone into a target zone.
class IPortal : public Core::CBase
{
public:
    /// The graphics interface that owns the portal.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IPortal::GetParent"); }
    /// Attaches the portal to the scene node.
    virtual void SetNode(INode* node) { NotYetImplemented("TorvaneApi::IPortal::SetNode"); }
    /// Sets the zone the portal leads to (an anti-portal ignores it).
    virtual void SetTargetZone(IZone* zone) { NotYetImplemented("TorvaneApi::IPortal::SetTargetZone"); }
    /// Sets the zone the portal is in now.
    virtual void SetCurrentHomeZone(IZone* zone) { NotYetImplemented("TorvaneApi::IPortal::SetCurrentHomeZone"); }
    /// Sets the zone the portal moves to.
    virtual void SetNewHomeZone(IZone* zone) { NotYetImplemented("TorvaneApi::IPortal::SetNewHomeZone"); }
    /// Sets the portal this one connects to (an anti-portal ignores it).
    virtual void SetTargetPortal(IPortal* portal) { NotYetImplemented("TorvaneApi::IPortal::SetTargetPortal"); }
    /// Sets one corner, in the coordinates of the portal's node.
    virtual void SetCorner(int index, TorvaneMath::CVector3 corner) { NotYetImplemented("TorvaneApi::IPortal::SetCorner"); }
    /// Sets the corners from an array of four: all four for a quad portal, the first two for a box or sphere portal.
    virtual void SetCorners(const TorvaneMath::CVector3* corners) { NotYetImplemented("TorvaneApi::IPortal::SetCorners"); }
    /// Sets the portal's direction, in the coordinates of its node.
    virtual void SetDirection(TorvaneMath::CVector3 direction) { NotYetImplemented("TorvaneApi::IPortal::SetDirection"); }
    /// Recomputes the direction and the radius from the corners.
    virtual void CalcDirectionAndRadius() { NotYetImplemented("TorvaneApi::IPortal::CalcDirectionAndRadius"); }
    /// The portal's kind: 0 quad, 1 axis-aligned box, 2 sphere.
    virtual int GetType() { NotYetImplemented("TorvaneApi::IPortal::GetType"); }
    /// The scene node the portal is attached to; throws when there is none.
    virtual INode* GetNode() { NotYetImplemented("TorvaneApi::IPortal::GetNode"); }
    /// The radius of the sphere enclosing the portal.
    virtual float GetRadius() { NotYetImplemented("TorvaneApi::IPortal::GetRadius"); }
    /// The zone the portal leads to (null for an anti-portal).
    virtual IZone* GetTargetZone() { NotYetImplemented("TorvaneApi::IPortal::GetTargetZone"); }
    /// The zone the portal is in now.
    virtual IZone* GetCurrentHomeZone() { NotYetImplemented("TorvaneApi::IPortal::GetCurrentHomeZone"); }
    /// The zone the portal moves to.
    virtual IZone* GetNewHomeZone() { NotYetImplemented("TorvaneApi::IPortal::GetNewHomeZone"); }
    /// The portal this one connects to (null for an anti-portal).
    virtual IPortal* GetTargetPortal() { NotYetImplemented("TorvaneApi::IPortal::GetTargetPortal"); }
    /// A corner, in the coordinates of the portal's node.
    virtual TorvaneMath::CVector3 GetCorner(int index) { NotYetImplemented("TorvaneApi::IPortal::GetCorner"); }
    /// The portal's direction, in the coordinates of its node.
    virtual TorvaneMath::CVector3 GetDirection() { NotYetImplemented("TorvaneApi::IPortal::GetDirection"); }
    /// A corner in world space.
    virtual TorvaneMath::CVector3 GetDerivedCorner(int index) { NotYetImplemented("TorvaneApi::IPortal::GetDerivedCorner"); }
    /// The portal's direction in world space.
    virtual TorvaneMath::CVector3 GetDerivedDirection() { NotYetImplemented("TorvaneApi::IPortal::GetDerivedDirection"); }
    /// The portal's centre point in world space.
    virtual TorvaneMath::CVector3 GetDerivedCP() { NotYetImplemented("TorvaneApi::IPortal::GetDerivedCP"); }
    /// Moves and turns the node to match the portal.
    virtual void AdjustNodeToMatch(INode* node) { NotYetImplemented("TorvaneApi::IPortal::AdjustNodeToMatch"); }
    /// Opens the portal.
    virtual void Open() { NotYetImplemented("TorvaneApi::IPortal::Open"); }
    /// Closes the portal.
    virtual void Close() { NotYetImplemented("TorvaneApi::IPortal::Close"); }
    /// Whether the portal is open.
    virtual bool IsOpen() { NotYetImplemented("TorvaneApi::IPortal::IsOpen"); }
    /// Whether this portal crossed the other since the last update.
    virtual bool CrossedPortal(IPortal* portal) { NotYetImplemented("TorvaneApi::IPortal::CrossedPortal"); }
    /// Whether this portal is close to the other.
    virtual bool CloseTo(IPortal* portal) { NotYetImplemented("TorvaneApi::IPortal::CloseTo"); }
    /// Recomputes the portal's world-space values.
    virtual void UpdateDerivedValues() { NotYetImplemented("TorvaneApi::IPortal::UpdateDerivedValues"); }
};

/// An anti-portal: a portal that hides what lies behind it; it has no
/// target zone or portal.
class IAntiPortal : public IPortal
{
};

/// A zone of the portal-connected-zone scene manager.
class IZone : public Core::CBase
{
public:
    /// The graphics interface that owns the zone.
    virtual IGraphicsInterface* GetParent() { NotYetImplemented("TorvaneApi::IZone::GetParent"); }
    /// The name of the zone's type.
    virtual const std::string& GetZoneTypeName() { NotYetImplemented("TorvaneApi::IZone::GetZoneTypeName"); }
    /// The scene node that encloses the zone.
    virtual INode* GetEnclosureNode() { NotYetImplemented("TorvaneApi::IZone::GetEnclosureNode"); }
    /// Sets whether the sky is seen from the zone.
    virtual void SetHasSky(bool hasSky) { NotYetImplemented("TorvaneApi::IZone::SetHasSky"); }
    /// Whether the sky is seen from the zone.
    virtual bool HasSky() { NotYetImplemented("TorvaneApi::IZone::HasSky"); }
    /// Sets the frame at which the zone was last visible.
    virtual void SetLastVisibleFrame(unsigned int frame) { NotYetImplemented("TorvaneApi::IZone::SetLastVisibleFrame"); }
    /// The frame at which the zone was last visible.
    virtual unsigned int GetLastVisibleFrame() { NotYetImplemented("TorvaneApi::IZone::GetLastVisibleFrame"); }
    /// Makes the scene node the one that encloses the zone.
    virtual void SetEnclosureNode(INode* node) { NotYetImplemented("TorvaneApi::IZone::SetEnclosureNode"); }
    /// The zone's portal that matches the given portal.
    virtual IPortal* FindMatchingPortal(IPortal* portal) { NotYetImplemented("TorvaneApi::IZone::FindMatchingPortal"); }
    /// Adds the portal to the zone.
    virtual void AddPortal(IPortal* portal) { NotYetImplemented("TorvaneApi::IZone::AddPortal"); }
    /// Takes the portal out of the zone.
    virtual void RemovePortal(IPortal* portal) { NotYetImplemented("TorvaneApi::IZone::RemovePortal"); }
    /// Adds the anti-portal to the zone.
    virtual void AddAntiPortal(IAntiPortal* antiPortal) { NotYetImplemented("TorvaneApi::IZone::AddAntiPortal"); }
    /// Takes the anti-portal out of the zone.
    virtual void RemoveAntiPortal(IAntiPortal* antiPortal) { NotYetImplemented("TorvaneApi::IZone::RemoveAntiPortal"); }
    /// Checks the node against the zone's portals, skipping the portal given.
    virtual void CheckNodeAgainstPortals(INode* node, IPortal* ignorePortal) { NotYetImplemented("TorvaneApi::IZone::CheckNodeAgainstPortals"); }
    /// Updates the spatial data of the zone's portals.
    virtual void UpdatePortalsSpatially() { NotYetImplemented("TorvaneApi::IZone::UpdatePortalsSpatially"); }
    /// The zone the node now belongs to, as this zone works it out.
    virtual IZone* UpdateNodeHomeZone(INode* node, bool allowBackTouches) { NotYetImplemented("TorvaneApi::IZone::UpdateNodeHomeZone"); }
    /// The corners of the zone's world-space bounding box.
    virtual void GetAABB(TorvaneMath::CVector3& minimum, TorvaneMath::CVector3& maximum) { NotYetImplemented("TorvaneApi::IZone::GetAABB"); }
    /// Sets whether the zone's portals have been updated.
    virtual void SetPortalsUpdated(bool updated) { NotYetImplemented("TorvaneApi::IZone::SetPortalsUpdated"); }
    /// Whether the zone's portals have been updated.
    virtual bool GetPortalsUpdated() { NotYetImplemented("TorvaneApi::IZone::GetPortalsUpdated"); }
    /// Tells the zone that the camera was created.
    virtual void NotifyCameraCreated(ICamera* camera) { NotYetImplemented("TorvaneApi::IZone::NotifyCameraCreated"); }
};

}

#endif
