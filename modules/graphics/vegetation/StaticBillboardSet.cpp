/*
 * Draws many still billboards, either as one static mesh that a vertex program turns to the camera
 * or, without vertex programs, through an Ogre billboard set. On the accelerated path
 * createBillboard() only collects; build() turns the collection into a mesh and entity and empties
 * it. Each corner holds its billboard's centre, and updateAll() writes the turned corner offsets
 * into the materials, so the buffers stay untouched as the camera moves. Materials in use are
 * counted in a table shared by all accelerated sets, which updateAll() walks once per call,
 * whatever the number of sets.
 */
#include "graphics/vegetation/StaticBillboardSet.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/vegetation/VertexColour.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreBillboard.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreHighLevelGpuProgram.h>
#include <OGRE/OgreHighLevelGpuProgramManager.h>
#include <OGRE/OgreLogManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>

#include <cstring>
#include <sstream>

namespace Forests
{

// Counts accelerated sets only. The step from 0 to 1 makes the programs, the step back to 0
// empties the fade cache, and updateAll() does nothing while it is 0.
int StaticBillboardSet::selfInstances = 0;
// Keyed by the raw material pointer. The entry also holds the material itself, so a key cannot
// dangle while its entry exists.
StaticBillboardSet::TMaterialRefs StaticBillboardSet::materialRefs;
// Fade clones by signature, so that asking for the same fade range again finds the earlier clone
// instead of making another.
std::map<Ogre::String, Ogre::MaterialPtr> StaticBillboardSet::fadedMaterialMap;
// One counter behind every generated name, whatever the prefix; it only goes up, so a name is not
// handed out twice.
unsigned long StaticBillboardSet::GUID = 0;

namespace
{

/// The corner offsets come from preRotatedQuad, picked by the corner number
/// in normal.z and scaled by the half width (also the depth) and half height.
const char* const kSpriteSource =
    "#version 120\n"
    "uniform mat4 worldViewProj;\n"
    "uniform float uScroll;\n"
    "uniform float vScroll;\n"
    "uniform vec4 preRotatedQuad[4];\n"
    "void main()\n"
    "{\n"
    "\tvec4 vCenter = vec4(gl_Vertex.xyz, 1.0);\n"
    "\tvec4 vScale = vec4(gl_Normal.x, gl_Normal.y, gl_Normal.x, 1.0);\n"
    "\tgl_Position = worldViewProj * (vCenter + preRotatedQuad[int(gl_Normal.z)] * vScale);\n"
    "\tgl_FrontColor = gl_Color;\n"
    "\tgl_TexCoord[0] = vec4(gl_MultiTexCoord0.x + uScroll, gl_MultiTexCoord0.y + vScroll, 0.0, 1.0);\n"
    "\tgl_FogFragCoord = gl_Position.z;\n"
    "}\n";

/// As the sprite program, with the alpha falling from 1 at invisibleDist -
/// fadeGap to 0 at invisibleDist (ground-plane distance from the camera).
const char* const kSpriteFadeSource =
    "#version 120\n"
    "uniform mat4 worldViewProj;\n"
    "uniform vec3 camPos;\n"
    "uniform float fadeGap;\n"
    "uniform float invisibleDist;\n"
    "uniform float uScroll;\n"
    "uniform float vScroll;\n"
    "uniform vec4 preRotatedQuad[4];\n"
    "void main()\n"
    "{\n"
    "\tvec4 vCenter = vec4(gl_Vertex.xyz, 1.0);\n"
    "\tvec4 vScale = vec4(gl_Normal.x, gl_Normal.y, gl_Normal.x, 1.0);\n"
    "\tgl_Position = worldViewProj * (vCenter + preRotatedQuad[int(gl_Normal.z)] * vScale);\n"
    "\tfloat dist = distance(camPos.xz, gl_Vertex.xz);\n"
    "\tgl_FrontColor = vec4(gl_Color.rgb, (invisibleDist - dist) / fadeGap);\n"
    "\tgl_TexCoord[0] = vec4(gl_MultiTexCoord0.x + uScroll, gl_MultiTexCoord0.y + vScroll, 0.0, 1.0);\n"
    "\tgl_FogFragCoord = gl_Position.z;\n"
    "}\n";

/// The quad and scroll constants both programs take.
const char* const kSpriteCustomConstants[] = { "uScroll", "vScroll", "preRotatedQuad[0]", "preRotatedQuad[1]",
                                               "preRotatedQuad[2]", "preRotatedQuad[3]" };

/// The buffer's vertex: centre, half sizes and corner, colour, texture coordinates.
struct SSpriteVertex
{
    float position[3];
    // Not a surface normal: x is the half width, y the half height and z the corner number 0 to 3,
    // which the programs use as an index into preRotatedQuad.
    float normal[3];
    // Packed in the format vertexColourType() names; fillVertices() declares the element with that
    // same type, and the two must agree.
    Ogre::uint32 colour;
    float uv[2];
};

/// The camera-facing corner offsets of a quad of `origin`, as 4 x 4 floats.
void spriteQuad(int origin, const Ogre::Vector3& right, const Ogre::Vector3& up, float quad[16])
{
    // An origin other than the two handled below leaves all corners at zero, which would collapse
    // the quad to a point; setBillboardOrigin() refuses such origins.
    Ogre::Vector3 corners[4] = { Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO };
    if (origin == Ogre::BBO_CENTER)
    {
        // Corner order is upper left, upper right, lower left, lower right. The texture
        // coordinates in fillVertices() and the triangles in fillIndices() rely on it.
        corners[0] = -right + up;
        corners[1] = right + up;
        corners[2] = -right - up;
        corners[3] = right - up;
    }
    else if (origin == Ogre::BBO_BOTTOM_CENTER)
    {
        // The program multiplies by the half height, so 2 * up reaches the full height: with
        // yScale 6 the half height is 3, the top lies 2 * 3 = 6 above the position and the bottom
        // edge passes through it.
        corners[0] = -right + 2 * up;
        corners[1] = right + 2 * up;
        corners[2] = -right;
        corners[3] = right;
    }
    for (int i = 0; i < 4; ++i)
    {
        quad[i * 4] = corners[i].x;
        quad[i * 4 + 1] = corners[i].y;
        quad[i * 4 + 2] = corners[i].z;
        // The fourth component must be 0: the program adds the offset to a centre whose w is 1,
        // and the sum has to keep w at 1.
        quad[i * 4 + 3] = 0;
    }
}

/// The float as the standard stream writes it by default.
std::string signatureNumber(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

}

// The requested method is only a wish: renderMethod is settled here, before anything is created,
// and every later method branches on it. An accelerated set has no fallbackSet, and a compatible
// one never gets an entity or mesh.
StaticBillboardSet::StaticBillboardSet(Ogre::SceneManager* mgr, Ogre::SceneNode* rootSceneNode, int method)
    : sceneMgr(mgr), visible(true), node(nullptr), entity(nullptr), subMesh(nullptr), uFactor(0), vFactor(0),
      renderMethod(method), fallbackSet(nullptr), bbOrigin(Ogre::BBO_CENTER), fadeEnabled(false),
      fadeVisibleDist(0), fadeInvisibleDist(0)
{
    const Ogre::RenderSystemCapabilities* caps = Ogre::Root::getSingleton().getRenderSystem()->getCapabilities();
    if (renderMethod == BB_METHOD_ACCELERATED && (caps == nullptr || !caps->hasCapability(Ogre::RSC_VERTEX_PROGRAM)))
        renderMethod = BB_METHOD_COMPATIBLE;
    node = rootSceneNode->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    // Drawn once and reused by every build(), which works because destroyEntity() removes the
    // previous entity first. It also opens the fade signatures, which keeps one set's clones apart
    // from another's.
    entityName = uniqueName("SBSentity");
    if (renderMethod == BB_METHOD_ACCELERATED)
    {
        // Until setTextureStacksAndSlices() is called the whole texture counts as one cell, so
        // cell (0, 0) spans 0 to 1 both ways.
        uFactor = 1;
        vFactor = 1;
        if (selfInstances++ == 0)
            createPrograms();
        return;
    }
    fallbackSet = sceneMgr->createBillboardSet(uniqueName("SBS"), 100);
    node->attachObject(fallbackSet);
}

StaticBillboardSet::~StaticBillboardSet()
{
    if (renderMethod == BB_METHOD_ACCELERATED)
    {
        // Goes before the node is destroyed, because destroyEntity() still detaches the entity
        // from it.
        clear();
        sceneMgr->destroySceneNode(node);
        if (materialPtr)
            removeMaterialRef(materialPtr);
        if (fadeMaterialPtr)
            removeMaterialRef(fadeMaterialPtr);
        if (--selfInstances == 0)
            fadedMaterialMap.clear();
    }
    else
    {
        sceneMgr->destroySceneNode(node);
        sceneMgr->destroyBillboardSet(fallbackSet);
    }
    ReleaseTorvaneAPIInterface();
}

Ogre::String StaticBillboardSet::uniqueName(const Ogre::String& prefix)
{
    // The first accelerated set gets SBSentity1 and its first mesh SBSmesh2, as the number runs on
    // across prefixes.
    return prefix + std::to_string(++GUID);
}

void StaticBillboardSet::createPrograms()
{
    // No Cg here: both programs are GLSL under the names materials ask for.
    const std::pair<const char*, const char*> programs[] = { { "Sprite_vp", kSpriteSource },
                                                             { "SpriteFade_vp", kSpriteFadeSource } };
    Ogre::HighLevelGpuProgramManager& manager = Ogre::HighLevelGpuProgramManager::getSingleton();
    for (const auto& program : programs)
    {
        // The programs are not removed when the last set goes, so a later first set finds them
        // here; creating one again under the same name would fail.
        if (manager.getByName(program.first, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
            continue;
        Ogre::HighLevelGpuProgramPtr made = manager.createProgram(
            program.first, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, "glsl", Ogre::GPT_VERTEX_PROGRAM);
        made->setSource(program.second);
        made->load();
    }
}

// The two paths differ in timing. The accelerated one stores the billboard, which stays unseen
// until build(); the compatible one hands it to Ogre at once and needs no build(). The texture
// indices name a cell of the stacks and slices grid, not a coordinate.
void StaticBillboardSet::createBillboard(const Ogre::Vector3& position, float xScale, float yScale,
                                         const Ogre::ColourValue& color, Ogre::uint16 texcoordIndexU,
                                         Ogre::uint16 texcoordIndexV)
{
    if (renderMethod == BB_METHOD_ACCELERATED)
    {
        // Indices are 16-bit: one mesh holds at most 65536 corners.
        Core::ValueGuard::CheckCount(billboardBuffer.size() + 1, Prismane::Limits::kMaxStaticBillboards,
                                     "StaticBillboardSet::createBillboard");
        // Full sizes and cell indices are stored as given; fillVertices() halves the sizes and
        // applies uFactor and vFactor, so the grid in force at build() counts, not the one at this
        // call.
        billboardBuffer.push_back({ position, packVertexColour(color, vertexColourType()), xScale, yScale,
                                    texcoordIndexU, texcoordIndexV });
        return;
    }
    Ogre::Billboard* billboard = fallbackSet->createBillboard(position, Ogre::ColourValue::White);
    if (billboard == nullptr)
        return;  // the pool is full and does not grow
    billboard->setDimensions(xScale, yScale);
    // Here the grid is applied immediately, so on this path the stacks and slices must be set
    // before the billboards are created.
    billboard->setTexcoordRect(texcoordIndexU * uFactor, texcoordIndexV * vFactor, (texcoordIndexU + 1) * uFactor,
                               (texcoordIndexV + 1) * vFactor);
    billboard->setColour(color);
}

// Undoes build(): entity first, then the mesh it was drawn from. Without an entity it returns at
// once, so it may be called repeatedly. The collected billboards are left alone, which lets
// build() call it before reading them.
void StaticBillboardSet::destroyEntity()
{
    if (entity == nullptr)
        return;
    node->detachAllObjects();
    sceneMgr->destroyEntity(entity);
    entity = nullptr;
    subMesh = nullptr;
    // The mesh manager may already be gone during shutdown; then only the set's own reference is
    // dropped. Otherwise the mesh must be removed by name, since the manager holds a reference too
    // and each build() makes a new mesh.
    if (Ogre::MeshManager::getSingletonPtr() != nullptr)
        Ogre::MeshManager::getSingleton().remove(mesh->getName(), mesh->getGroup());
    mesh.reset();
}

// Declares the vertex layout, writes four vertices for each collected billboard and returns the
// box merged from them. The caller must have set vertexCount to four times the number of
// billboards, as the buffer is sized from it.
Ogre::AxisAlignedBox StaticBillboardSet::fillVertices()
{
    Ogre::VertexData* data = subMesh->vertexData;
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    // Each element starts where the previous one ended: position at 0, normal at 12, colour at 24,
    // texture coordinates at 28. Order and sizes must follow SSpriteVertex, because the vertices
    // are copied as raw bytes; 12 + 12 + 4 + 8 gives the 36 asserted below.
    std::size_t offset = declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    offset += declaration->addElement(0, offset, vertexColourType(), Ogre::VES_DIFFUSE).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    static_assert(sizeof(SSpriteVertex) == 36, "the vertex is packed as the declaration says");

    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        sizeof(SSpriteVertex), data->vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    data->vertexBufferBinding->setBinding(0, buffer);
    std::vector<SSpriteVertex> vertices;
    vertices.reserve(data->vertexCount);
    Ogre::AxisAlignedBox bounds;
    for (const StaticBillboard& b : billboardBuffer)
    {
        const float hx = b.xScale / 2;
        const float hy = b.yScale / 2;
        // With 4 slices and 2 stacks the factors are 0.25 and 0.5, so cell (3, 1) runs from 0.75
        // to 1 in u and from 0.5 to 1 in v.
        const float u0 = b.texcoordIndexU * uFactor;
        const float v0 = b.texcoordIndexV * vFactor;
        const float u1 = (b.texcoordIndexU + 1) * uFactor;
        const float v1 = (b.texcoordIndexV + 1) * vFactor;
        const float uvs[4][2] = { { u0, v0 }, { u1, v0 }, { u0, v1 }, { u1, v1 } };
        // All four vertices share the centre position and differ only in corner number and texture
        // coordinate; the program spreads them apart when drawing.
        for (int corner = 0; corner < 4; ++corner)
            vertices.push_back({ { b.position.x, b.position.y, b.position.z },
                                 { hx, hy, static_cast<float>(corner) },
                                 b.color,
                                 { uvs[corner][0], uvs[corner][1] } });
        bounds.merge(b.position - Ogre::Vector3(hx, hy, hx));
        bounds.merge(b.position + Ogre::Vector3(hx, hy, hx));
    }
    buffer->writeData(0, vertices.size() * sizeof(SSpriteVertex), vertices.data(), true);
    return bounds;
}

// Writes two triangles, six indices, for each of count quads. The vertices must lie in groups of
// four in billboard order, as fillVertices() leaves them.
void StaticBillboardSet::fillIndices(std::size_t count)
{
    Ogre::IndexData* data = subMesh->indexData;
    data->indexStart = 0;
    data->indexCount = count * 6;
    data->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, data->indexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    std::vector<Ogre::uint16> indices;
    indices.reserve(data->indexCount);
    // Both triangles run counter-clockwise as seen by the camera, which Ogre's default culling
    // keeps. Quad 2 gets 8, 10, 9 and 9, 10, 11. The last quad that fits 16 bits is number 16383,
    // whose highest index is 16383 * 4 + 3 = 65535.
    for (std::size_t i = 0; i < count; ++i)
        for (int corner : { 0, 2, 1, 1, 2, 3 })
            indices.push_back(static_cast<Ogre::uint16>(i * 4 + corner));
    data->indexBuffer->writeData(0, indices.size() * sizeof(Ogre::uint16), indices.data(), true);
}

// Replaces whatever was built before with the billboards collected since; it does not add to it.
// As the collection is emptied at the end, a second call with nothing new collected removes the
// entity and leaves nothing drawn. Does nothing on the compatible path.
void StaticBillboardSet::build()
{
    if (renderMethod != BB_METHOD_ACCELERATED)
        return;
    destroyEntity();
    if (billboardBuffer.empty())
        return;
    mesh = Ogre::MeshManager::getSingleton().createManual(uniqueName("SBSmesh"),
                                                          Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    subMesh = mesh->createSubMesh();
    // The geometry sits in the submesh's own vertex data; with shared vertices Ogre would look for
    // it on the mesh instead.
    subMesh->useSharedVertices = false;
    subMesh->vertexData = OGRE_NEW Ogre::VertexData();
    subMesh->vertexData->vertexStart = 0;
    subMesh->vertexData->vertexCount = billboardBuffer.size() * 4;
    const Ogre::AxisAlignedBox bounds = fillVertices();
    fillIndices(billboardBuffer.size());
    // Ogre does not work out bounds for a mesh filled by hand, and without them the entity could
    // not be culled properly.
    mesh->_setBounds(bounds, true);
    mesh->_setBoundingSphereRadius(bounds.getSize().length() / 2);
    // Loading a manual mesh only logs that it has no file: keep that out of
    // the log for every page that builds one.
    Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
    const Ogre::LoggingLevel level = log != nullptr ? log->getLogDetail() : Ogre::LL_NORMAL;
    if (log != nullptr)
        log->setLogDetail(Ogre::LL_LOW);
    mesh->load();
    if (log != nullptr)
        log->setLogDetail(level);
    billboardBuffer.clear();

    entity = sceneMgr->createEntity(entityName, mesh->getName(), mesh->getGroup());
    entity->setCastShadows(false);
    if (drawnMaterial())
        entity->setMaterial(drawnMaterial());
    node->attachObject(entity);
    // The node's setVisible() reaches only objects attached at that moment, so a set hidden before
    // build() has to pass its state on to the new entity here.
    entity->setVisible(visible);
}

// Drops the built mesh as well as billboards collected but not yet built. Material, fade and grid
// settings stay for the next round.
void StaticBillboardSet::clear()
{
    if (renderMethod != BB_METHOD_ACCELERATED)
    {
        fallbackSet->clear();
        return;
    }
    destroyEntity();
    billboardBuffer.clear();
}

// Counts one more user of the material, entering it on first use so that updateAll() starts
// feeding it. The origin is recorded only with that first reference: sets sharing a material share
// one quad, and later references just raise the count.
void StaticBillboardSet::addMaterialRef(const Ogre::MaterialPtr& material, int origin)
{
    TMaterialRefs::iterator found = materialRefs.find(material.get());
    if (found != materialRefs.end())
        ++found->second.refCount;
    else
        materialRefs[material.get()] = { 1, material, origin };
}

// The last reference takes the material out of the table, after which updateAll() no longer
// touches it. A material without an entry is ignored.
void StaticBillboardSet::removeMaterialRef(const Ogre::MaterialPtr& material)
{
    TMaterialRefs::iterator found = materialRefs.find(material.get());
    if (found != materialRefs.end() && --found->second.refCount == 0)
        materialRefs.erase(found);
}

int StaticBillboardSet::getMaterialReferenceCount(const Ogre::MaterialPtr& material)
{
    // Looks up with find() because operator[] would insert an entry with an empty material, which
    // updateAll() would then dereference.
    TMaterialRefs::const_iterator found = materialRefs.find(material.get());
    return found != materialRefs.end() ? found->second.refCount : 0;
}

// Only names are compared to detect an unchanged material. On the accelerated path the reference
// moves from the old drawn material to the new one, and an existing entity is switched at once;
// before build() the choice is kept and applied there. The compatible path takes no part in the
// counting.
void StaticBillboardSet::setMaterial(const Ogre::String& materialName)
{
    const bool same = renderMethod == BB_METHOD_ACCELERATED ? materialPtr && materialPtr->getName() == materialName
                                                            : fallbackSet->getMaterialName() == materialName;
    if (same)
        return;
    // An unknown name would leave the shared update holding a null material.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(materialName);
    if (!material)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Cannot find material " + materialName,
                    "StaticBillboardSet::setMaterial()");
    if (renderMethod != BB_METHOD_ACCELERATED)
    {
        materialPtr = material;
        fallbackSet->setMaterialName(material->getName(), material->getGroup());
        return;
    }
    // Must run before materialPtr and fadeMaterialPtr change, since drawnMaterial() would then no
    // longer give the material that was counted. On the first call there is none to release.
    if (drawnMaterial())
        removeMaterialRef(drawnMaterial());
    materialPtr = material;
    if (fadeEnabled)
        fadeMaterialPtr = getFadeMaterial(fadeVisibleDist, fadeInvisibleDist);
    addMaterialRef(drawnMaterial(), bbOrigin);
    if (entity != nullptr)
        entity->setMaterial(drawnMaterial());
}

// Switches between the plain material and a fading clone. Ignored on the compatible path, and when
// turning off a fade that is not on. Enabling needs a material first, because the clone is made
// from it.
void StaticBillboardSet::setFade(bool enabled, float visibleDist, float invisibleDist)
{
    if (renderMethod != BB_METHOD_ACCELERATED || (!enabled && !fadeEnabled))
        return;
    if (enabled && !materialPtr)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    "Billboard fading cannot be enabled without a material applied first",
                    "StaticBillboardSet::setFade()");
    // Made before the old reference goes, so a refusal changes nothing.
    Ogre::MaterialPtr faded = enabled ? getFadeMaterial(visibleDist, invisibleDist) : Ogre::MaterialPtr();
    removeMaterialRef(drawnMaterial());
    fadeEnabled = enabled;
    fadeMaterialPtr = enabled ? faded : fadeMaterialPtr;
    addMaterialRef(drawnMaterial(), bbOrigin);
    if (entity != nullptr)
        entity->setMaterial(drawnMaterial());
    // Kept so that setMaterial() can ask for a fade over the same range when the material changes.
    fadeVisibleDist = visibleDist;
    fadeInvisibleDist = invisibleDist;
}

void StaticBillboardSet::setBillboardOrigin(Ogre::BillboardOrigin origin)
{
    if (origin != Ogre::BBO_CENTER && origin != Ogre::BBO_BOTTOM_CENTER)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "Invalid origin - only BBO_CENTER and BBO_BOTTOM_CENTER is supported",
                    "StaticBillboardSet::setBillboardOrigin()");
    bbOrigin = origin;
    // The compatible set takes the origin at once; on the accelerated path it reaches the table
    // through the next addMaterialRef(), so it belongs before setMaterial().
    if (renderMethod != BB_METHOD_ACCELERATED)
        fallbackSet->setBillboardOrigin(origin);
}

void StaticBillboardSet::setVisible(bool value)
{
    if (visible == value)
        return;
    visible = value;
    node->setVisible(value, true);
}

// Slices divide the texture across (u) and stacks divide it downwards (v). Vertices already built
// keep the coordinates they were given.
void StaticBillboardSet::setTextureStacksAndSlices(Ogre::uint16 stacks, Ogre::uint16 slices)
{
    // No cells would make every texture coordinate infinite.
    Core::ValueGuard::CheckCount(stacks, 65535, "StaticBillboardSet::setTextureStacksAndSlices", 1);
    Core::ValueGuard::CheckCount(slices, 65535, "StaticBillboardSet::setTextureStacksAndSlices", 1);
    uFactor = 1.0f / slices;
    vFactor = 1.0f / stacks;
}

// Reads the scroll of the first texture unit of the first pass. The sprite programs work out the
// texture coordinates themselves, so the scroll reaches them only as constants. A material without
// technique, pass or texture unit counts as not scrolling.
Ogre::Vector2 StaticBillboardSet::scrollOf(const Ogre::MaterialPtr& material)
{
    if (material->getNumTechniques() == 0 || material->getTechnique(0)->getNumPasses() == 0)
        return Ogre::Vector2::ZERO;
    const Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    if (pass->getNumTextureUnitStates() == 0)
        return Ogre::Vector2::ZERO;
    const Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
    return Ogre::Vector2(unit->getTextureUScroll(), unit->getTextureVScroll());
}

void StaticBillboardSet::bindSpriteConstants(Ogre::Pass* pass)
{
    Ogre::GpuProgramParametersSharedPtr params = pass->getVertexProgramParameters();
    // Has to precede the bindings: from here on a constant the program does not have is skipped
    // instead of raising an exception.
    params->setIgnoreMissingParams(true);
    params->setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
    for (const char* name : kSpriteCustomConstants)
        params->setNamedAutoConstant(name, Ogre::GpuProgramParameters::ACT_CUSTOM, 0);
}

// Returns the clone for this set, range and scroll, making it on first request. materialPtr must
// be set. The clone is not counted here; the caller adds the reference.
Ogre::MaterialPtr StaticBillboardSet::getFadeMaterial(float visibleDist, float invisibleDist)
{
    const Ogre::Vector2 scroll = scrollOf(materialPtr);
    // For set SBSentity3 fading from 100 to 120.5 without scroll this gives
    // SBSentity3|100|120.5|0|0|. The bars keep neighbouring numbers from running together.
    const Ogre::String signature = entityName + "|" + signatureNumber(visibleDist) + "|" +
                                   signatureNumber(invisibleDist) + "|" + signatureNumber(scroll.x) + "|" +
                                   signatureNumber(scroll.y) + "|";
    std::map<Ogre::String, Ogre::MaterialPtr>::const_iterator found = fadedMaterialMap.find(signature);
    if (found != fadedMaterialMap.end())
        return found->second;

    Ogre::MaterialPtr faded = materialPtr->clone(uniqueName("ImpostorFade"));
    for (Ogre::Technique* technique : faded->getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
        {
            pass->setVertexProgram("SpriteFade_vp");
            bindSpriteConstants(pass);
            Ogre::GpuProgramParametersSharedPtr params = pass->getVertexProgramParameters();
            // The camera position is given in the node's space, the same space as the vertex
            // centres the program measures the distance to.
            params->setNamedAutoConstant("camPos", Ogre::GpuProgramParameters::ACT_CAMERA_POSITION_OBJECT_SPACE);
            params->setNamedAutoConstant("fadeGap", Ogre::GpuProgramParameters::ACT_CUSTOM);
            params->setNamedAutoConstant("invisibleDist", Ogre::GpuProgramParameters::ACT_CUSTOM);
            params->setNamedConstant("invisibleDist", invisibleDist);
            // With a range of 100 to 120 the gap is 20, so a billboard 110 away gets alpha (120 -
            // 110) / 20 = 0.5.
            params->setNamedConstant("fadeGap", invisibleDist - visibleDist);
            // The program's falling alpha only shows if the pass blends by it.
            pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        }
    fadedMaterialMap[signature] = faded;
    return faded;
}

// Turns every counted material to the camera direction, so it must be called again whenever that
// direction changes. One direction serves all billboards, which therefore stand parallel rather
// than each facing the camera's position.
void StaticBillboardSet::updateAll(const Ogre::Vector3& cameraDirection)
{
    if (selfInstances == 0)
        return;
    // Looking along (0, 0, -1), right becomes (1, 0, 0) and the second product (0, -1, 0); the
    // sign test below turns that into (0, 1, 0).
    Ogre::Vector3 right = cameraDirection.crossProduct(Ogre::Vector3::UNIT_Y);
    Ogre::Vector3 up = cameraDirection.crossProduct(right);
    right.normalise();
    up.normalise();
    // Billboards stay upright even with the camera upside down.
    if (up.y < 0)
        up = -up;
    for (const TMaterialRefs::value_type& entry : materialRefs)
    {
        float quad[16];
        spriteQuad(entry.second.origin, right, up, quad);
        Ogre::Pass* pass = entry.second.material->getTechnique(0)->getPass(0);
        // Plain materials get the sprite program on their first update. Fade clones already carry
        // SpriteFade_vp, which this test keeps from being replaced.
        if (!pass->hasVertexProgram())
        {
            pass->setVertexProgram("Sprite_vp");
            bindSpriteConstants(pass);
        }
        Ogre::GpuProgramParametersSharedPtr params = pass->getVertexProgramParameters();
        // Writes four constants of four floats each, the whole quad, starting at the first array
        // element.
        params->setNamedConstant("preRotatedQuad[0]", quad, 4);
        // Read afresh on each update, so a scroll changed on the material shows without a rebuild.
        const Ogre::Vector2 scroll = scrollOf(entry.second.material);
        params->setNamedConstant("uScroll", scroll.x);
        params->setNamedConstant("vScroll", scroll.y);
    }
}

}
