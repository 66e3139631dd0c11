/*
 * Turns the API's geometry-building calls into calls on an Ogre manual object, refusing bad order,
 * bad indices and non-finite numbers before Ogre sees them. Begin or BeginUpdate opens a section,
 * Position starts its vertices, Normal, Colour and TextureCoord fill in the current one, and
 * Index, Triangle and Quad refer to those already started. End or Clear closes the section, after
 * which ConvertToMesh can make a mesh. The checks rest on a few counters that OpenSection resets,
 * so they must stay in step with Ogre's own state.
 */
#include "graphics/objects/ManualObject.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Mesh.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreRenderQueue.h>

#include <cmath>
#include <initializer_list>

namespace TorvaneApi
{

namespace
{

/// The operation's full name in a refusal ("TorvaneApi::CManualObject::Position").
std::string ManualObjectFunction(const char* operation) { return Core::ApiFunction("TorvaneApi::CManualObject", operation); }

/// Refuses, through the value guard, the first of the numbers that is not
/// finite. Out of line: only a refusal comes here.
[[noreturn]] __attribute__((noinline, cold)) void RefuseManualNumbers(std::initializer_list<float> numbers,
                                                                        const char* operation)
{
    // Finite numbers pass and the loop goes on; the first one that is not finite ends the call by
    // throwing. For (1, NaN, infinity) that is the second.
    for (float number : numbers)
        Core::ValueGuard::CheckFinite(number, ManualObjectFunction(operation));
    // Unreached: the caller found one that is not finite.
    Core::ValueGuard::Refuse("Not a finite number", ManualObjectFunction(operation));
}

/// Refuses the numbers unless every one is finite. Vertices come by the ten
/// thousand: the test is inline and builds no text, only a refusal does.
template <class... Numbers>
inline void CheckManualNumbers(const char* operation, Numbers... numbers)
{
    // The fold stops at the first number that is not finite. The braced list holds floats, so a
    // caller passing a double variable would not compile.
    if (!(std::isfinite(numbers) && ...))
        RefuseManualNumbers({numbers...}, operation);
}

}

// The mesh exists in Ogre before the facade is looked up, so a null result does not mean that
// nothing was made: a second call with the same name then fails as a name in use.
IMesh* CManualObject::ConvertToMesh(std::string meshName, std::string groupName)
{
    RequireNoOpenSection("ConvertToMesh");
    Ogre::MeshPtr mesh = GetOgreObject()->convertToMesh(meshName, groupName);
    auto* graphics = GetFacadeLinks();
    // Without a facade there is no table to link through; the mesh stays
    // with Ogre's mesh manager under its name.
    if (graphics == nullptr)
        return nullptr;
    // The API object gets a raw pointer; the local shared pointer keeps the mesh alive until it is
    // handed to the link table.
    auto* made = new CMesh(mesh.get(), GetFacadeRef());
    graphics->GetSideLinks().SetLink(mesh.get(), made, mesh);
    return made;
}

void CManualObject::Clear()
{
    // Ogre's clear drops an open section too.
    GetOgreObject()->clear();
    // The vertex counters may stay stale here: every check that reads them asks for an open
    // section first, and opening one resets them.
    sectionOpen = false;
}

void CManualObject::EstimateVertexCount(unsigned int count)
{
    // The limit is tested before Ogre reserves any memory for the estimate. The operation's name
    // goes in as a callable, so no text is built here.
    Core::ValueGuard::CheckCount(count, Prismane::Limits::kMaxManualObjectEstimate,
                                 [&] { return ManualObjectFunction("EstimateVertexCount"); });
    GetOgreObject()->estimateVertexCount(count);
}

void CManualObject::EstimateIndexCount(unsigned int count)
{
    Core::ValueGuard::CheckCount(count, Prismane::Limits::kMaxManualObjectEstimate,
                                 [&] { return ManualObjectFunction("EstimateIndexCount"); });
    GetOgreObject()->estimateIndexCount(count);
}

void CManualObject::Begin(std::string materialName, RENDER_OPERATION_TYPE operationType)
{
    RequireNoOpenSection("Begin");
    // The operation types are Ogre's of the same numbers.
    Core::ValueGuard::CheckCount(static_cast<int>(operationType), GOT_TRIANGLE_FAN, [&] { return ManualObjectFunction("Begin"); },
                                 GOT_POINT_LIST);
    // The cast is sound only after the range check above, which keeps the value between the point
    // list and the triangle fan.
    const auto type = static_cast<Ogre::RenderOperation::OperationType>(operationType);
    // A project's materials live in groups of their own, not only in Ogre's default.
    GetOgreObject()->begin(materialName, type, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    // Marked open only once Ogre's begin has returned: if it throws, this object still counts no
    // section as open and Begin can be called again.
    OpenSection(type);
}

void CManualObject::BeginUpdate(unsigned int sectionIndex)
{
    RequireNoOpenSection("BeginUpdate");
    RequireSection(sectionIndex, "BeginUpdate");
    GetOgreObject()->beginUpdate(sectionIndex);
    // The type comes from the section itself, since an update takes none. The vertex count
    // restarts at zero, so indices are refused until Position has been called again, even if the
    // section held those vertices before.
    OpenSection(GetOgreObject()->getSections()[sectionIndex]->getRenderOperation()->operationType);
}

void CManualObject::Position(float x, float y, float z)
{
    RequireOpenSection("Position");
    CheckManualNumbers("Position", x, y, z);
    GetOgreObject()->position(x, y, z);
    // Counted after Ogre has taken the vertex, so a refused position leaves the count alone. The
    // new vertex starts with no texture coordinates, whatever the last one had.
    ++openVertices;
    vertexTextureCoords = 0;
}

void CManualObject::Normal(float x, float y, float z)
{
    RequireVertex("Normal");
    CheckManualNumbers("Normal", x, y, z);
    GetOgreObject()->normal(x, y, z);
}

void CManualObject::TextureCoord(TorvaneMath::CVector3 coordinate)
{
    TextureCoord(coordinate.x, coordinate.y, coordinate.z);
}

void CManualObject::TextureCoord(TorvaneMath::CVector2 coordinate) { TextureCoord(coordinate.x, coordinate.y); }

void CManualObject::TextureCoord(float u, float v, float w)
{
    RequireTextureCoordSlot("TextureCoord");
    CheckManualNumbers("TextureCoord", u, v, w);
    GetOgreObject()->textureCoord(u, v, w);
    // All overloads share this count, as each call takes one coordinate set whatever its number of
    // components.
    ++vertexTextureCoords;
}

void CManualObject::TextureCoord(float u, float v)
{
    RequireTextureCoordSlot("TextureCoord");
    CheckManualNumbers("TextureCoord", u, v);
    GetOgreObject()->textureCoord(u, v);
    ++vertexTextureCoords;
}

void CManualObject::TextureCoord(float u)
{
    RequireTextureCoordSlot("TextureCoord");
    CheckManualNumbers("TextureCoord", u);
    GetOgreObject()->textureCoord(u);
    ++vertexTextureCoords;
}

void CManualObject::Colour(float red, float green, float blue, float alpha)
{
    RequireVertex("Colour");
    CheckManualNumbers("Colour", red, green, blue, alpha);
    GetOgreObject()->colour(red, green, blue, alpha);
}

// A vertex must be started before an index names it: after three Position calls 0 to 2 are taken,
// while 3 is refused until a fourth.
void CManualObject::Index(unsigned int index)
{
    RequireStartedVertex(index, "Index");
    GetOgreObject()->index(index);
}

void CManualObject::Triangle(unsigned int i1, unsigned int i2, unsigned int i3)
{
    RequireStartedVertex(i1, "Triangle");
    RequireStartedVertex(i2, "Triangle");
    RequireStartedVertex(i3, "Triangle");
    // The index checks above have already made sure that a section is open, so openType is that of
    // the current section and not left over from an earlier one.
    if (openType != Ogre::RenderOperation::OT_TRIANGLE_LIST)
        RefuseOutOfOrder("Triangles are only for a triangle list section", "Triangle");
    GetOgreObject()->triangle(i1, i2, i3);
}

void CManualObject::Quad(unsigned int i1, unsigned int i2, unsigned int i3, unsigned int i4)
{
    // All four corners are checked before Ogre is called, so a bad last index cannot leave half a
    // quad behind.
    for (unsigned int index : {i1, i2, i3, i4})
        RequireStartedVertex(index, "Quad");
    if (openType != Ogre::RenderOperation::OT_TRIANGLE_LIST)
        RefuseOutOfOrder("Quads are only for a triangle list section", "Quad");
    GetOgreObject()->quad(i1, i2, i3, i4);
}

void CManualObject::End()
{
    RequireOpenSection("End");
    GetOgreObject()->end();
    // Reached only if Ogre's end returns; if it throws, the section still counts as open here and
    // Clear can drop it.
    sectionOpen = false;
}

// Only the index is checked, so the material can be changed whether or not a section is open.
void CManualObject::SetMaterialName(unsigned int sectionIndex, std::string materialName)
{
    RequireSection(sectionIndex, "SetMaterialName");
    GetOgreObject()->setMaterialName(sectionIndex, materialName);
}

unsigned int CManualObject::GetNumSections()
{
    return static_cast<unsigned int>(GetOgreObject()->getSections().size());
}

void CManualObject::SetRenderQueueGroup(unsigned short group)
{
    // Ogre keeps a fixed array of groups: one past the last is out of bounds.
    Core::ValueGuard::CheckCount(group, Ogre::RENDER_QUEUE_MAX, [&] { return ManualObjectFunction("SetRenderQueueGroup"); });
    // The range check must come before this narrowing to eight bits: a group of 300 would
    // otherwise wrap to 44 and be taken as valid.
    GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(group));
}

void CManualObject::SetBoundingBox(float minX, float minY, float minZ, float maxX, float maxY, float maxZ,
                                   bool infinite)
{
    Ogre::AxisAlignedBox box;
    if (infinite)
    {
        box.setInfinite();
    }
    else
    {
        // Finiteness comes first because comparisons with NaN are false, so a NaN corner would
        // slip through the order test below. Equal corners pass and give a flat or point-sized
        // box.
        CheckManualNumbers("SetBoundingBox", minX, minY, minZ, maxX, maxY, maxZ);
        if (minX > maxX || minY > maxY || minZ > maxZ)
            Core::ValueGuard::Refuse("The minimum corner lies beyond the maximum corner",
                                     ManualObjectFunction("SetBoundingBox"));
        box.setExtents(minX, minY, minZ, maxX, maxY, maxZ);
    }
    GetOgreObject()->setBoundingBox(box);
}

void CManualObject::RefuseOutOfOrder(const char* description, const char* operation)
{
    // The line number recorded is that of this shared throw, so it is the operation's name that
    // tells which call was refused.
    Core::ThrowApiError(Core::E_INVALID_OPERATION, description, ManualObjectFunction(operation),
                        Core::kGraphicsApiSource, __LINE__);
}

void CManualObject::RefuseMissing(const char* description, const char* operation)
{
    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, description, ManualObjectFunction(operation),
                        Core::kGraphicsApiSource, __LINE__);
}

// Both ways of opening a section end here, so the counters cannot carry over from the section
// before.
void CManualObject::OpenSection(Ogre::RenderOperation::OperationType type)
{
    sectionOpen = true;
    openType = type;
    openVertices = 0;
    vertexTextureCoords = 0;
}

}
