#ifndef PRISMANE_MANUALOBJECT_H
#define PRISMANE_MANUALOBJECT_H

// The API object of a manual object: geometry built at run time.

#include "graphics/objects/MovableWrapper.h"

#include <Core/ApiError.h>

#include <OGRE/OgreManualObject.h>

#include <cstdint>
#include <string>

namespace TorvaneApi
{

/// IManualObject with the three operations the shared movable part forwards
/// that the manual object's interface names otherwise (its casts-shadows
/// pair) or not at all (its facade), so that the shared part serves it too.
class IManualObjectMovable : public IManualObject
{
public:
    /// The facade that handed the object out, or null.
    virtual IGraphicsInterface* GetParent() = 0;
    /// Sets whether the object casts shadows.
    virtual void SetCastShadows(bool cast) = 0;
    /// Whether the object casts shadows.
    virtual bool GetCastShadows() = 0;
};

/// A manual object of the scene. It shows no properties: every name asked
/// for is "Property not found" of this class.
///
/// Ogre's building calls are inline and check nothing a caller can recover
/// from (a vertex call outside a section fails an assertion, a ninth texture
/// coordinate writes past its array, an index past the vertices reads past
/// the buffer when drawn), so this object keeps the state of the section it
/// opened and refuses such calls first: out of order with
/// E_INVALID_OPERATION, an index or section that is not there with
/// E_ITEM_NOT_FOUND, numbers through Core::ValueGuard. The caller holds the
/// render section around building, as around every wrapper's calls.
class CManualObject : public CMovableWrapper<IManualObjectMovable, Ogre::ManualObject>
{
public:
    CManualObject(Ogre::ManualObject* theObject, const FacadeRef& theFacade) : CMovableWrapper(theObject, theFacade) {}

    /// A new mesh of that name and group made from the sections, its API
    /// object linked for this object's facade; refused while a section is
    /// open; Ogre's failures (a name in use, no sections) pass through.
    IMesh* ConvertToMesh(std::string meshName, std::string groupName) override;

    /// Removes every section, an open one included.
    void Clear() override;
    /// Reserves room for count vertices; at most Limits::kMaxManualObjectEstimate.
    void EstimateVertexCount(unsigned int count) override;
    /// Reserves room for count indices; at most Limits::kMaxManualObjectEstimate.
    void EstimateIndexCount(unsigned int count) override;
    /// Opens a new section; refused while one is open or for an unknown type.
    /// The material is looked for in every resource group.
    void Begin(std::string materialName, RENDER_OPERATION_TYPE operationType) override;
    /// Sets whether the sections built next are meant for frequent updates.
    void SetDynamic(bool dynamic) override { GetOgreObject()->setDynamic(dynamic); }
    /// Whether sections are built for frequent updates.
    bool GetDynamic() override { return GetOgreObject()->getDynamic(); }
    /// Reopens an existing section for rewriting; refused while one is open.
    void BeginUpdate(unsigned int sectionIndex) override;
    /// Starts a new vertex of the open section at a finite position.
    void Position(float x, float y, float z) override;
    /// Starts a new vertex of the open section at a finite position.
    void Position(TorvaneMath::CVector3 position) override { Position(position.x, position.y, position.z); }
    /// Gives the vertex Position started a finite normal.
    void Normal(float x, float y, float z) override;
    /// Gives the vertex Position started a finite normal.
    void Normal(TorvaneMath::CVector3 normal) override { Normal(normal.x, normal.y, normal.z); }
    /// Adds a three-component texture coordinate to the current vertex.
    void TextureCoord(TorvaneMath::CVector3 coordinate) override;
    /// Adds a two-component texture coordinate to the current vertex.
    void TextureCoord(TorvaneMath::CVector2 coordinate) override;
    /// Adds a three-component texture coordinate to the current vertex.
    void TextureCoord(float u, float v, float w) override;
    /// Adds a two-component texture coordinate to the current vertex.
    void TextureCoord(float u, float v) override;
    /// Adds a one-component texture coordinate to the current vertex.
    void TextureCoord(float u) override;
    /// Gives the current vertex a finite colour.
    void Colour(float red, float green, float blue, float alpha) override;
    /// Gives the current vertex a finite colour.
    void Colour(CColourValue colour) override { Colour(colour.r, colour.g, colour.b, colour.a); }
    /// Adds the index of a vertex already started in the open section.
    void Index(unsigned int index) override;
    /// Adds a triangle of three such indices; triangle lists only.
    void Triangle(unsigned int i1, unsigned int i2, unsigned int i3) override;
    /// Adds a quad as two triangles of such indices; triangle lists only.
    void Quad(unsigned int i1, unsigned int i2, unsigned int i3, unsigned int i4) override;
    /// Closes the open section (Ogre drops one without vertices).
    void End() override;
    /// Draws an existing section with another material.
    void SetMaterialName(unsigned int sectionIndex, std::string materialName) override;
    /// Sets whether the object ignores the projection matrix.
    void SetUseIdentityProjection(bool use) override { GetOgreObject()->setUseIdentityProjection(use); }
    /// Whether the object ignores the projection matrix.
    bool GetUseIdentityProjection() override { return GetOgreObject()->getUseIdentityProjection(); }
    /// Sets whether the object ignores the view matrix.
    void SetUseIdentityView(bool use) override { GetOgreObject()->setUseIdentityView(use); }
    /// Whether the object ignores the view matrix.
    bool GetUseIdentityView() override { return GetOgreObject()->getUseIdentityView(); }
    /// The number of closed sections with geometry.
    unsigned int GetNumSections() override;
    /// Ogre's type name of manual objects.
    const std::string& GetMovableType() override { return GetOgreObject()->getMovableType(); }
    /// The radius of the sphere about the origin holding every vertex.
    float GetBoundingRadius() override { return GetOgreObject()->getBoundingRadius(); }
    /// Whether the sections give an edge list for stencil shadows.
    bool HasEdgeList() override { return GetOgreObject()->hasEdgeList(); }
    /// Whether the object hangs from a node or tag point.
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    /// Whether the object hangs in the scene graph.
    bool IsInScene() override { return GetOgreObject()->isInScene(); }
    /// Whether the object is set visible.
    bool GetVisible() override { return GetOgreObject()->getVisible(); }
    /// Whether the object is set visible and not hidden by the scene's flags.
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    /// Puts the object into a render queue group up to Ogre's last (105).
    void SetRenderQueueGroup(unsigned short group) override;
    /// The render queue group of the object.
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }
    /// Sets the flags scene queries select the object by.
    void SetQueryFlags(unsigned int flags) override { GetOgreObject()->setQueryFlags(flags); }
    /// Adds flags to the object's query flags.
    void AddQueryFlags(unsigned int flags) override { GetOgreObject()->addQueryFlags(flags); }
    /// Removes flags from the object's query flags.
    void RemoveQueryFlags(unsigned int flags) override { GetOgreObject()->removeQueryFlags(flags); }
    /// The flags scene queries select the object by.
    unsigned int GetQueryFlags() override { return GetOgreObject()->getQueryFlags(); }
    /// Sets the query flags every new movable object starts with.
    void SetDefaultQueryFlags(unsigned int flags) override { Ogre::MovableObject::setDefaultQueryFlags(flags); }
    /// The query flags every new movable object starts with.
    unsigned int GetDefaultQueryFlags() override { return Ogre::MovableObject::getDefaultQueryFlags(); }
    /// Whether the object casts shadows.
    bool GetCastsShadows() override { return GetCastShadows(); }
    /// Sets whether the object casts shadows.
    void SetCastsShadows(bool cast) override { SetCastShadows(cast); }
    /// The object's bounds: the box between finite corners (each minimum at
    /// most its maximum), or infinite bounds whatever the corners.
    void SetBoundingBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ, bool infinite) override;

protected:
    /// The class a "Property not found" failure names.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CManualObject"; }
    /// The source file a "Property not found" failure names.
    const char* PropertySourceFile() const override { return Core::kGraphicsApiSource; }

private:
    // The checks run on every vertex and index: each test is inline here,
    // only its refusal is a call.

    /// Refuses with E_INVALID_OPERATION, naming the operation, unless a
    /// section is open.
    void RequireOpenSection(const char* operation) const
    {
        if (!sectionOpen)
            RefuseOutOfOrder("No section is open: call Begin or BeginUpdate first", operation);
    }
    /// Refuses with E_INVALID_OPERATION, naming the operation, while a
    /// section is open.
    void RequireNoOpenSection(const char* operation) const
    {
        if (sectionOpen)
            RefuseOutOfOrder("A section is open: call End first", operation);
    }
    /// RequireOpenSection, and a vertex started in it.
    void RequireVertex(const char* operation) const
    {
        RequireOpenSection(operation);
        if (openVertices == 0)
            RefuseOutOfOrder("No vertex is started: call Position first", operation);
    }
    /// Refuses an index of no vertex started in the open section.
    void RequireStartedVertex(unsigned int index, const char* operation) const
    {
        RequireOpenSection(operation);
        if (index >= openVertices)
            RefuseMissing("No vertex of the open section has that index", operation);
    }
    /// Refuses a section index at or past the number of sections.
    void RequireSection(unsigned int sectionIndex, const char* operation) const
    {
        if (sectionIndex >= GetOgreObject()->getSections().size())
            RefuseMissing("No section has that index", operation);
    }
    /// RequireVertex, and room for one more texture coordinate on it.
    void RequireTextureCoordSlot(const char* operation) const
    {
        RequireVertex(operation);
        // Ogre's vertex holds this many coordinates and writes past them unchecked.
        if (vertexTextureCoords >= OGRE_MAX_TEXTURE_COORD_SETS)
            RefuseOutOfOrder("The vertex has as many texture coordinates as it can hold", operation);
    }
    /// Throws E_INVALID_OPERATION from the operation.
    [[noreturn]] static void RefuseOutOfOrder(const char* description, const char* operation);
    /// Throws E_ITEM_NOT_FOUND from the operation.
    [[noreturn]] static void RefuseMissing(const char* description, const char* operation);
    /// Marks the object's section open, of the operation type given.
    void OpenSection(Ogre::RenderOperation::OperationType type);

    /// Whether Begin or BeginUpdate opened a section End has not closed.
    bool sectionOpen = false;
    /// The open section's operation type (Triangle and Quad need a list).
    Ogre::RenderOperation::OperationType openType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    /// The vertices Position started in the open section.
    std::uint64_t openVertices = 0;
    /// The texture coordinates given to the current vertex.
    unsigned int vertexTextureCoords = 0;
};

}

#endif
