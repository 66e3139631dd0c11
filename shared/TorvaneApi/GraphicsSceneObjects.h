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
    virtual void SetFontName(const std::string& fontName) = 0;
    /// Shows this caption; the same caption again changes nothing.
    virtual void SetCaption(const std::string& caption) = 0;
    /// Shows this wide caption; true when it differed from the current one and was taken.
    virtual bool SetCaption(std::wstring caption) = 0;
    /// Sets the colour of the text.
    virtual void SetColor(CColourValue colour) = 0;
    /// Sets the height of a character.
    virtual void SetCharacterHeight(float height) = 0;
    /// Sets the width of a space.
    virtual void SetSpaceWidth(float width) = 0;
    /// Aligns the text about its anchor: left or centred, and raised by nothing, half or one character height.
    virtual void SetTextAlignment(HORIZONTAL_ALLIGNEMENT horizontal, VERTICAL_ALLIGNEMENT vertical) = 0;
    /// Lifts the text by this height above its anchor.
    virtual void SetAdditionalHeight(float height) = 0;
    /// Draws the text over everything else, or depth-tested like the scene.
    virtual void ShowOnTop(bool onTop) = 0;
    /// The font the text is drawn with.
    virtual const std::string& GetFontName() = 0;
    /// The caption last set as narrow text.
    virtual const std::string& GetCaption() = 0;
    /// The colour of the text.
    virtual CColourValue GetColor() = 0;
    /// The height of a character, truncated to a whole number.
    virtual unsigned int GetCharacterHeight() = 0;
    /// The width of a space, truncated to a whole number.
    virtual unsigned int GetSpaceWidth() = 0;
    /// The height the text is lifted above its anchor.
    virtual float GetAdditionalHeight() = 0;
    /// Whether the text is drawn over everything else.
    virtual bool GetShowOnTop() = 0;
    /// The scene node the text is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the text is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the text is attached to a node.
    virtual bool IsAttached() = 0;
    /// Whether the text is part of the scene graph.
    virtual bool IsInScene() = 0;
    /// Shows or hides the text.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the text is set visible.
    virtual bool GetVisible() = 0;
    /// Whether the text is effectively visible.
    virtual bool IsVisible() = 0;
    /// Sets the distance from the camera beyond which the text is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance from the camera beyond which the text is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// Puts the text into the render queue group given by the low 8 bits.
    virtual void SetRenderQueueGroup(std::int64_t group) = 0;
    /// The render queue group of the text (0 to 255).
    virtual std::int64_t GetRenderQueueGroup() = 0;
    /// Sets the flags viewports select the text by.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// Adds flags to the text's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from the text's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The flags viewports select the text by.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Always false.
    virtual bool GetNormaliseNormals() = 0;
    /// Whether the text's renderable casts shadows.
    virtual bool GetCastsShadows() = 0;
    /// Sets a shader parameter of the text's renderable.
    virtual void SetCustomParameter(unsigned int index, TorvaneMath::CVector4 value) = 0;
    /// A shader parameter of the text's renderable.
    virtual TorvaneMath::CVector4 GetCustomParameter(unsigned int index) = 0;
    /// Sets whether the camera's detail level may override the text's polygon mode.
    virtual void SetPolygonModeOverrideable(bool overrideable) = 0;
    /// Whether the camera's detail level may override the text's polygon mode.
    virtual bool GetPolygonModeOverrideable() = 0;
    /// Sets whether the text casts shadows.
    virtual void SetCastsShadows(bool cast) = 0;
    /// The material the text is drawn with.
    virtual IMaterial* GetMaterial() = 0;
    /// Stores a flag of the caller's with the text; drawing ignores it.
    virtual void SetTextFlag(bool flag) = 0;
    /// The flag last stored by SetTextFlag (true for a new text).
    virtual bool GetTextFlag() = 0;
    /// The caption last set as wide text.
    virtual const std::wstring& GetWideCaption() = 0;
};

/// Geometry built at run time in sections of vertices and indices.
class IManualObject : public Core::CBase
{
public:
    /// Removes every section.
    virtual void Clear() = 0;
    /// Reserves room for this many vertices.
    virtual void EstimateVertexCount(unsigned int count) = 0;
    /// Reserves room for this many indices.
    virtual void EstimateIndexCount(unsigned int count) = 0;
    /// Opens a new section drawn with the material and the operation type.
    virtual void Begin(std::string materialName, RENDER_OPERATION_TYPE operationType) = 0;
    /// Sets whether sections are built for frequent updates.
    virtual void SetDynamic(bool dynamic) = 0;
    /// Whether sections are built for frequent updates.
    virtual bool GetDynamic() = 0;
    /// Reopens the section for rewriting.
    virtual void BeginUpdate(unsigned int sectionIndex) = 0;
    /// Starts a new vertex at the position.
    virtual void Position(float x, float y, float z) = 0;
    /// Starts a new vertex at the position.
    virtual void Position(TorvaneMath::CVector3 position) = 0;
    /// Gives the current vertex a normal.
    virtual void Normal(float x, float y, float z) = 0;
    /// Gives the current vertex a normal.
    virtual void Normal(TorvaneMath::CVector3 normal) = 0;
    /// Gives the current vertex a three-component texture coordinate.
    virtual void TextureCoord(TorvaneMath::CVector3 coordinate) = 0;
    /// Gives the current vertex a two-component texture coordinate.
    virtual void TextureCoord(TorvaneMath::CVector2 coordinate) = 0;
    /// Gives the current vertex a three-component texture coordinate.
    virtual void TextureCoord(float u, float v, float w) = 0;
    /// Gives the current vertex a two-component texture coordinate.
    virtual void TextureCoord(float u, float v) = 0;
    /// Gives the current vertex a one-component texture coordinate.
    virtual void TextureCoord(float u) = 0;
    /// Gives the current vertex a colour.
    virtual void Colour(float red, float green, float blue, float alpha) = 0;
    /// Gives the current vertex a colour.
    virtual void Colour(CColourValue colour) = 0;
    /// Adds a vertex index to the section.
    virtual void Index(unsigned int index) = 0;
    /// Adds a triangle of three vertex indices.
    virtual void Triangle(unsigned int i1, unsigned int i2, unsigned int i3) = 0;
    /// Adds a quad of four vertex indices.
    virtual void Quad(unsigned int i1, unsigned int i2, unsigned int i3, unsigned int i4) = 0;
    /// Closes the open section.
    virtual void End() = 0;
    /// Draws the section with another material.
    virtual void SetMaterialName(unsigned int sectionIndex, std::string materialName) = 0;
    /// Turns the object into a new mesh of that name in that resource group.
    virtual IMesh* ConvertToMesh(std::string meshName, std::string groupName) = 0;
    /// Sets whether the object ignores the projection matrix.
    virtual void SetUseIdentityProjection(bool use) = 0;
    /// Whether the object ignores the projection matrix.
    virtual bool GetUseIdentityProjection() = 0;
    /// Sets whether the object ignores the view matrix.
    virtual void SetUseIdentityView(bool use) = 0;
    /// Whether the object ignores the view matrix.
    virtual bool GetUseIdentityView() = 0;
    /// The number of sections.
    virtual unsigned int GetNumSections() = 0;
    /// The renderer's type name of the object.
    virtual const std::string& GetMovableType() = 0;
    /// The radius of the object's bounding sphere.
    virtual float GetBoundingRadius() = 0;
    /// Whether the object has an edge list for stencil shadows.
    virtual bool HasEdgeList() = 0;
    /// Sets the flags viewports select the object by.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The flags viewports select the object by.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds flags to the object's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from the object's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The scene node the object is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the object is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the object is attached to a node.
    virtual bool IsAttached() = 0;
    /// Whether the object is part of the scene graph.
    virtual bool IsInScene() = 0;
    /// Shows or hides the object.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the object is set visible.
    virtual bool GetVisible() = 0;
    /// Whether the object is effectively visible.
    virtual bool IsVisible() = 0;
    /// Sets the distance from the camera beyond which the object is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance from the camera beyond which the object is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// Puts the object into the render queue group.
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue group of the object (0 to 255).
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// Sets the flags scene queries select the object by.
    virtual void SetQueryFlags(unsigned int flags) = 0;
    /// Adds flags to the object's query flags.
    virtual void AddQueryFlags(unsigned int flags) = 0;
    /// Removes flags from the object's query flags.
    virtual void RemoveQueryFlags(unsigned int flags) = 0;
    /// The flags scene queries select the object by.
    virtual unsigned int GetQueryFlags() = 0;
    /// Sets the query flags every new movable object starts with.
    virtual void SetDefaultQueryFlags(unsigned int flags) = 0;
    /// The query flags every new movable object starts with.
    virtual unsigned int GetDefaultQueryFlags() = 0;
    /// Whether the object casts shadows.
    virtual bool GetCastsShadows() = 0;
    /// Sets whether the object casts shadows.
    virtual void SetCastsShadows(bool cast) = 0;
    /// The mask of lights that affect the object.
    virtual unsigned int GetLightMask() = 0;
    /// Sets the mask of lights that affect the object.
    virtual void SetLightMask(unsigned int mask) = 0;
    /// Sets the object's bounds to the box between the two corners, or to infinite bounds.
    virtual void SetBoundingBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, bool infinite) = 0;
};

/// A polyline or point set drawn from a list of points.
class IRenderableLine : public Core::CBase
{
public:
    /// Appends a point to the line.
    virtual void AddPoint(float x, float y, float z) = 0;
    /// Appends a point to the line.
    virtual void AddPoint(TorvaneMath::CVector3 point) = 0;
    /// The point at the index, which must be below GetNumPoints.
    virtual TorvaneMath::CVector3 GetPoint(unsigned short index) = 0;
    /// The number of points.
    virtual unsigned short GetNumPoints() = 0;
    /// Removes every point.
    virtual void Clear() = 0;
    /// Rebuilds the drawn geometry from the points when they changed.
    virtual void Update() = 0;
    /// Sets the flags viewports select the line by.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The flags viewports select the line by.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds flags to the line's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from the line's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
    /// The scene node the line is attached to, or null.
    virtual INode* GetParentNode() = 0;
    /// The tag point the line is attached to, or null when unattached or attached to a plain node.
    virtual ITagPoint* GetParentTagPoint() = 0;
    /// Whether the line is attached to a node.
    virtual bool IsAttached() = 0;
    /// Whether the line is part of the scene graph.
    virtual bool IsInScene() = 0;
    /// Shows or hides the line.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the line is set visible.
    virtual bool GetVisible() = 0;
    /// Whether the line is effectively visible.
    virtual bool IsVisible() = 0;
    /// Sets the distance from the camera beyond which the line is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance from the camera beyond which the line is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// Puts the line into the render queue group.
    virtual void SetRenderQueueGroup(unsigned short group) = 0;
    /// The render queue group of the line (0 to 255).
    virtual unsigned short GetRenderQueueGroup() = 0;
    /// Sets the flags scene queries select the line by.
    virtual void SetQueryFlags(unsigned int flags) = 0;
    /// Adds flags to the line's query flags.
    virtual void AddQueryFlags(unsigned int flags) = 0;
    /// Removes flags from the line's query flags.
    virtual void RemoveQueryFlags(unsigned int flags) = 0;
    /// The flags scene queries select the line by.
    virtual unsigned int GetQueryFlags() = 0;
    /// Sets the query flags every new movable object starts with.
    virtual void SetDefaultQueryFlags(unsigned int flags) = 0;
    /// The query flags every new movable object starts with.
    virtual unsigned int GetDefaultQueryFlags() = 0;
    /// The material the line is drawn with, or null.
    virtual IMaterial* GetMaterial() = 0;
    /// Always false.
    virtual bool GetNormaliseNormals() = 0;
    /// Whether the line casts shadows.
    virtual bool GetCastsShadows() = 0;
    /// Sets whether the line casts shadows.
    virtual void SetCastsShadows(bool cast) = 0;
    /// Sets a shader parameter of the line.
    virtual void SetCustomParameter(int index, TorvaneMath::CVector4 value) = 0;
    /// A shader parameter of the line.
    virtual TorvaneMath::CVector4 GetCustomParameter(int index) = 0;
    /// The mask of lights that affect the line.
    virtual unsigned int GetLightMask() = 0;
    /// Sets the mask of lights that affect the line.
    virtual void SetLightMask(unsigned int mask) = 0;
};

/// Mesh instances batched into regions of a cell grid, drawn in few calls.
class IStaticGeometry : public Core::CBase
{
public:
    // GetName and Clone: Core::CBase's
    /// Queues the mesh instance's geometry at that place, orientation and scale.
    virtual void AddMeshInstance(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) = 0;
    /// Queues every mesh instance under the scene node.
    virtual void AddSceneNode(const INode* node) = 0;
    /// Builds the batched geometry from what was queued.
    virtual void Build() = 0;
    /// Drops the built geometry and keeps what was queued.
    virtual void Destroy() = 0;
    /// Drops the built geometry and everything queued.
    virtual void Reset() = 0;
    /// Sets the distance from the camera beyond which the regions are not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance from the camera beyond which the regions are not drawn.
    virtual float GetRenderingDistance() = 0;
    /// The square of the rendering distance.
    virtual float GetSquaredRenderingDistance() = 0;
    /// Shows or hides the geometry.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the geometry is visible.
    virtual bool IsVisible() = 0;
    /// Sets whether the geometry casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the geometry casts shadows.
    virtual bool GetCastShadows() = 0;
    /// Sets the size of the grid cells geometry is grouped by.
    virtual void SetRegionDimensions(const TorvaneMath::CVector3& dimensions) = 0;
    /// The size of the grid cells geometry is grouped by.
    virtual TorvaneMath::CVector3 GetRegionDimensions() = 0;
    /// Sets where the cell grid starts.
    virtual void SetOrigin(const TorvaneMath::CVector3& origin) = 0;
    /// Where the cell grid starts.
    virtual TorvaneMath::CVector3 GetOrigin() = 0;
    /// Writes a description of the geometry to the file.
    virtual void Dump(std::string fileName) = 0;
    /// Sets the visibility flags of every built region.
    virtual void SetVisibilityFlags(unsigned int flags) = 0;
    /// The visibility flags of the first built region; 0 before building.
    virtual unsigned int GetVisibilityFlags() = 0;
    /// Adds flags to every built region's visibility flags.
    virtual void AddVisibilityFlags(unsigned int flags) = 0;
    /// Removes flags from every built region's visibility flags.
    virtual void RemoveVisibilityFlags(unsigned int flags) = 0;
};

/// Mesh instances batched into hardware-instanced batch instances.
class IInstancedGeometry : public Core::CBase
{
public:
    // GetName and Clone: Core::CBase's (a clone is a static geometry)
    /// Queues the mesh instance's geometry at that place, orientation and scale.
    virtual void AddEntity(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale) = 0;
    /// Queues every mesh instance under the scene node.
    virtual void AddSceneNode(const INode* node) = 0;
    /// Builds the batch from what was queued.
    virtual void Build() = 0;
    /// Drops the built batch and keeps what was queued.
    virtual void Destroy() = 0;
    /// Drops the built batch and everything queued.
    virtual void Reset() = 0;
    /// Sets the distance from the camera beyond which the batch is not drawn.
    virtual void SetRenderingDistance(float distance) = 0;
    /// The distance from the camera beyond which the batch is not drawn.
    virtual float GetRenderingDistance() = 0;
    /// The square of the rendering distance.
    virtual float GetSquaredRenderingDistance() = 0;
    /// Shows or hides the geometry.
    virtual void SetVisible(bool visible) = 0;
    /// Whether the geometry is visible.
    virtual bool IsVisible() = 0;
    /// Sets whether the geometry casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the geometry casts shadows.
    virtual bool GetCastShadows() = 0;
    /// Sets the size of the cells geometry is grouped into batch instances by.
    virtual void SetBatchInstanceDimensions(TorvaneMath::CVector3 dimensions) = 0;
    /// The size of the cells geometry is grouped into batch instances by.
    virtual TorvaneMath::CVector3 GetBatchInstanceDimensions() = 0;
    /// Sets where the cell grid starts.
    virtual void SetOrigin(TorvaneMath::CVector3 origin) = 0;
    /// Where the cell grid starts.
    virtual TorvaneMath::CVector3 GetOrigin() = 0;
    /// Writes a description of the geometry to the file.
    virtual void Dump(std::string fileName) = 0;
    /// Adds one more instance of the built batch.
    virtual void AddBatchInstance() = 0;
};

/// A mathematical plane: a normal and a distance.
class IPlane : public Core::CBase
{
public:
    /// Redefines the plane through the three points.
    virtual void Set(const TorvaneMath::CVector3& a, const TorvaneMath::CVector3& b, const TorvaneMath::CVector3& c) = 0;
    /// Replaces the plane's distance term.
    virtual void SetDistance(float distance) = 0;
    /// Replaces the normal, without normalising it.
    virtual void SetNormal(TorvaneMath::CVector3 normal) = 0;
    /// The signed distance of the point: normal . point + distance.
    virtual float GetDistance(TorvaneMath::CVector3 point) = 0;
    /// The side of the point: 0 on the plane, 1 where the normal points, -1 behind.
    virtual int GetSide(TorvaneMath::CVector3 point) = 0;
    /// The vector projected onto the plane.
    virtual TorvaneMath::CVector3 ProjectVector(TorvaneMath::CVector3 vector) = 0;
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
    virtual void SetShape(AREATRIGGER_SHAPE shape) = 0;
    /// Stores the area's type; detection does not use it.
    virtual void SetType(AREATRIGGER_TYPE type) = 0;
    /// Sets the size of the area.
    virtual void SetSize(const TorvaneMath::CVector3& size) = 0;
    /// The shape of the area.
    virtual AREATRIGGER_SHAPE GetShape() = 0;
    /// The type of the area.
    virtual AREATRIGGER_TYPE GetType() = 0;
    /// The size of the area.
    virtual TorvaneMath::CVector3 GetSize() = 0;
    /// Places the area, in world space.
    virtual void SetPosition(const TorvaneMath::CVector3& position) = 0;
    /// The position of the area.
    virtual TorvaneMath::CVector3 GetPosition() = 0;
    /// Watches the node with the volume given (sphere of radius bounds.x, or box bounds); a watched node keeps its first volume.
    virtual void AddNodeToCheck(INode* node, OBJECT_BOUNDINGAREA_TYPE boundingType, const TorvaneMath::CVector3& bounds) = 0;
    /// Stops watching the node; an unwatched node changes nothing.
    virtual void RemoveNodeFromChecking(INode* node) = 0;
    /// Stops watching every node.
    virtual void RemoveAllNodesFromChecking() = 0;
    /// Whether the area watches the node.
    virtual bool IsNodeRegisteredToCheck(INode* node) = 0;
    /// Whether the last check of the node found it inside.
    virtual bool IsNodeInTriggerArea(INode* node) = 0;
    /// Reports to this callback (not owned; null reports to none).
    virtual void SetCallback(ITriggeredAreaCallback* callback) = 0;
    /// The callback the area reports to, or null.
    virtual ITriggeredAreaCallback* GetCallback() = 0;
    /// Raises the area's events on this receiver (not owned; null raises none).
    virtual void SetEventableInterface(Core::IEventable* eventable) = 0;
    /// The receiver of the area's events, or null.
    virtual Core::IEventable* GetEventable() = 0;
    /// Sets the event raised when a node enters.
    virtual void SetObjectEnterEventId(short id) = 0;
    /// Sets the event raised while a node is outside.
    virtual void SetObjectLeaveEventId(short id) = 0;
    /// Sets the event raised while a node stays inside.
    virtual void SetObjectInEventId(short id) = 0;
    /// The event raised when a node enters.
    virtual short GetObjectEnterEventId() = 0;
    /// The event raised while a node is outside.
    virtual short GetObjectLeaveEventId() = 0;
    /// The event raised while a node stays inside.
    virtual short GetObjectInEventId() = 0;
};

/// A portal of the portal-connected-zone scene manager: an opening from its
/// home zone into a target zone.
class IPortal : public Core::CBase
{
public:
    /// The graphics interface that owns the portal.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Attaches the portal to the scene node.
    virtual void SetNode(INode* node) = 0;
    /// Sets the zone the portal leads to (an anti-portal ignores it).
    virtual void SetTargetZone(IZone* zone) = 0;
    /// Sets the zone the portal is in now.
    virtual void SetCurrentHomeZone(IZone* zone) = 0;
    /// Sets the zone the portal moves to.
    virtual void SetNewHomeZone(IZone* zone) = 0;
    /// Sets the portal this one connects to (an anti-portal ignores it).
    virtual void SetTargetPortal(IPortal* portal) = 0;
    /// Sets one corner, in the coordinates of the portal's node.
    virtual void SetCorner(int index, TorvaneMath::CVector3 corner) = 0;
    /// Sets the corners from an array of four: all four for a quad portal, the first two for a box or sphere portal.
    virtual void SetCorners(const TorvaneMath::CVector3* corners) = 0;
    /// Sets the portal's direction, in the coordinates of its node.
    virtual void SetDirection(TorvaneMath::CVector3 direction) = 0;
    /// Recomputes the direction and the radius from the corners.
    virtual void CalcDirectionAndRadius() = 0;
    /// The portal's kind: 0 quad, 1 axis-aligned box, 2 sphere.
    virtual int GetType() = 0;
    /// The scene node the portal is attached to; throws when there is none.
    virtual INode* GetNode() = 0;
    /// The radius of the sphere enclosing the portal.
    virtual float GetRadius() = 0;
    /// The zone the portal leads to (null for an anti-portal).
    virtual IZone* GetTargetZone() = 0;
    /// The zone the portal is in now.
    virtual IZone* GetCurrentHomeZone() = 0;
    /// The zone the portal moves to.
    virtual IZone* GetNewHomeZone() = 0;
    /// The portal this one connects to (null for an anti-portal).
    virtual IPortal* GetTargetPortal() = 0;
    /// A corner, in the coordinates of the portal's node.
    virtual TorvaneMath::CVector3 GetCorner(int index) = 0;
    /// The portal's direction, in the coordinates of its node.
    virtual TorvaneMath::CVector3 GetDirection() = 0;
    /// A corner in world space.
    virtual TorvaneMath::CVector3 GetDerivedCorner(int index) = 0;
    /// The portal's direction in world space.
    virtual TorvaneMath::CVector3 GetDerivedDirection() = 0;
    /// The portal's centre point in world space.
    virtual TorvaneMath::CVector3 GetDerivedCP() = 0;
    /// Moves and turns the node to match the portal.
    virtual void AdjustNodeToMatch(INode* node) = 0;
    /// Opens the portal.
    virtual void Open() = 0;
    /// Closes the portal.
    virtual void Close() = 0;
    /// Whether the portal is open.
    virtual bool IsOpen() = 0;
    /// Whether this portal crossed the other since the last update.
    virtual bool CrossedPortal(IPortal* portal) = 0;
    /// Whether this portal is close to the other.
    virtual bool CloseTo(IPortal* portal) = 0;
    /// Recomputes the portal's world-space values.
    virtual void UpdateDerivedValues() = 0;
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
    virtual IGraphicsInterface* GetParent() = 0;
    /// The name of the zone's type.
    virtual const std::string& GetZoneTypeName() = 0;
    /// The scene node that encloses the zone.
    virtual INode* GetEnclosureNode() = 0;
    /// Sets whether the sky is seen from the zone.
    virtual void SetHasSky(bool hasSky) = 0;
    /// Whether the sky is seen from the zone.
    virtual bool HasSky() = 0;
    /// Sets the frame at which the zone was last visible.
    virtual void SetLastVisibleFrame(unsigned int frame) = 0;
    /// The frame at which the zone was last visible.
    virtual unsigned int GetLastVisibleFrame() = 0;
    /// Makes the scene node the one that encloses the zone.
    virtual void SetEnclosureNode(INode* node) = 0;
    /// The zone's portal that matches the given portal.
    virtual IPortal* FindMatchingPortal(IPortal* portal) = 0;
    /// Adds the portal to the zone.
    virtual void AddPortal(IPortal* portal) = 0;
    /// Takes the portal out of the zone.
    virtual void RemovePortal(IPortal* portal) = 0;
    /// Adds the anti-portal to the zone.
    virtual void AddAntiPortal(IAntiPortal* antiPortal) = 0;
    /// Takes the anti-portal out of the zone.
    virtual void RemoveAntiPortal(IAntiPortal* antiPortal) = 0;
    /// Checks the node against the zone's portals, skipping the portal given.
    virtual void CheckNodeAgainstPortals(INode* node, IPortal* ignorePortal) = 0;
    /// Updates the spatial data of the zone's portals.
    virtual void UpdatePortalsSpatially() = 0;
    /// The zone the node now belongs to, as this zone works it out.
    virtual IZone* UpdateNodeHomeZone(INode* node, bool allowBackTouches) = 0;
    /// The corners of the zone's world-space bounding box.
    virtual void GetAABB(TorvaneMath::CVector3& minimum, TorvaneMath::CVector3& maximum) = 0;
    /// Sets whether the zone's portals have been updated.
    virtual void SetPortalsUpdated(bool updated) = 0;
    /// Whether the zone's portals have been updated.
    virtual bool GetPortalsUpdated() = 0;
    /// Tells the zone that the camera was created.
    virtual void NotifyCameraCreated(ICamera* camera) = 0;
};

}

#endif
