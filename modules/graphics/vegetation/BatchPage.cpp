/*
 * Merges entities into one batched geometry and gives each sub-batch a material copy that can fade
 * with camera distance. The order is init, addEntity for each entity, then build, which records
 * the original materials and applies the current fade state; removeEntities empties the page for
 * another round. Copies are always cloned from the recorded originals, so switching the fade never
 * stacks one copy on another. The recorded list and the batch's sub-batches are matched by
 * position and must keep the same order.
 */
#include "graphics/vegetation/BatchPage.h"

#include "graphics/bridge/ValueLimits.h"
#include "graphics/vegetation/BatchPageProgram.h"
#include "graphics/vegetation/BatchedGeometry.h"
#include "graphics/vegetation/BatchedGeometrySubBatch.h"
#include "graphics/vegetation/PagedGeometry.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreGpuProgramParams.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Forests
{

namespace
{

const char* const kShaderSource = "BatchPage::_updateShaders()";
const char* const kShaderError =
    "Error configuring batched geometry transitions. If you're using materials with custom vertex shaders, they "
    "will need to implement fade transitions to be compatible with BatchPage.";

// Without a render system or its capabilities the answer is no, and the page then keeps its
// original materials and ignores setFade.
bool vertexProgramsRun()
{
    const Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem();
    const Ogre::RenderSystemCapabilities* capabilities =
        renderSystem != nullptr ? renderSystem->getCapabilities() : nullptr;
    return capabilities != nullptr && capabilities->hasCapability(Ogre::RSC_VERTEX_PROGRAM);
}

// Visits the passes of all techniques, not just the one in use, so whichever technique is chosen
// for drawing has been prepared.
template <class Visit>
void forEachPass(Ogre::Material& material, const Visit& visit)
{
    for (Ogre::Technique* technique : material.getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
            visit(*pass);
}

// One lit pass is enough: the result selects a single generated program for the whole material.
bool anyPassLit(Ogre::Material& material)
{
    for (Ogre::Technique* technique : material.getTechniques())
        for (Ogre::Pass* pass : technique->getPasses())
            if (pass->getLightingEnabled())
                return true;
    return false;
}

// "BatchMat|material|" and, fading, "visible|invisible|" as a stream writes floats.
std::string fadeMaterialName(const Ogre::MaterialPtr& unfaded, bool fade, Ogre::Real visible, Ogre::Real invisible)
{
    std::ostringstream name;
    // Material "Oak" fading from 100 to 120 becomes "BatchMat|Oak|100|120|", and unfaded
    // "BatchMat|Oak|". The distances belong in the name because they are stored in the copy's
    // parameters.
    name << "BatchMat|" << unfaded->getName() << "|";
    if (fade)
        name << visible << "|" << invisible << "|";
    return name.str();
}

}  // namespace

// Defined here rather than in the header, as the destructor is, because the unique_ptr member
// needs the complete BatchedGeometry type.
BatchPage::BatchPage() = default;

BatchPage::~BatchPage()
{
    batch.reset();
    unfadedMaterials.clear();
}

void BatchPage::init(PagedGeometry* geom, const Ogre::Any& data)
{
    setUp(geom, data, std::make_unique<BatchedGeometry>(geom->getSceneManager(), geom->getSceneNode()));
}

void BatchPage::setUp(PagedGeometry* geom, const Ogre::Any& data, std::unique_ptr<BatchedGeometry> made)
{
    // The level picks a manual LOD level of Ogre's entity: no negative index.
    mLODLevel = data.has_value() ? Core::ValueGuard::CheckCount(Ogre::any_cast<int>(data),
                                                                Prismane::Limits::kMaxBatchPageLodLevel,
                                                                "Forests::BatchPage::init")
                                 : 0;
    sceneMgr = geom->getSceneManager();
    batch = std::move(made);
    fadeEnabled = false;
    // Read once and relied on by setFade and updateShaders; until this has run the flag is false
    // and both return at once.
    shadersSupported = vertexProgramsRun();
}

void BatchPage::addEntity(Ogre::Entity* ent, const Ogre::Vector3& position, const Ogre::Quaternion& rotation,
                          const Ogre::Vector3& scale, const Ogre::ColourValue& color)
{
    // Level 0 batches the entity itself, as does an entity without manual levels. Level n takes
    // index n - 1, held to the last one: level 3 with two manual levels takes index min(2, 1) = 1.
    const std::size_t lods = ent->getNumManualLodLevels();
    if (mLODLevel != 0 && lods > 0)
        ent = ent->getManualLodLevel(std::min<std::size_t>(static_cast<std::size_t>(mLODLevel - 1), lods - 1));
    batch->addEntity(ent, position, rotation, scale, color);
}

void BatchPage::build()
{
    batch->build();
    for (const auto& entry : batch->getSubBatches())
    {
        const Ogre::MaterialPtr& material = entry.second->getMaterial();
        // Without a program of its own a pass is drawn by the generated one,
        // which lights no specular term: black keeps the two looks alike.
        forEachPass(*material, [](Ogre::Pass& pass) {
            if (!pass.hasVertexProgram())
                pass.setSpecular(0, 0, 0, 1);
        });
        // Recorded before _updateShaders puts copies in their place, one entry per sub-batch in
        // map order, which is how updateShaders pairs them again.
        unfadedMaterials.push_back(material);
    }
    _updateShaders();
}

void BatchPage::removeEntities()
{
    batch->clear();
    // Dropped together with the sub-batches they are paired with; entries left over would be
    // matched to the wrong sub-batches after the next build.
    unfadedMaterials.clear();
    // With the flag off, the next build makes unfaded materials and a later request to fade is not
    // taken for a repeat.
    fadeEnabled = false;
}

void BatchPage::setFade(bool enabled, Ogre::Real visibleDistance, Ogre::Real invisibleDistance)
{
    // Only a change of state gets through: new distances given while fading is already on are
    // ignored, so they take effect by switching it off and on again.
    if (!shadersSupported || enabled == fadeEnabled)
        return;
    fadeEnabled = enabled;
    // Faded geometry draws after the opaque scene, and stays there once
    // unfaded so that the page does not jump between queues.
    batch->setRenderQueueGroup(Ogre::RENDER_QUEUE_8);
    // Stored before the update, which reads them for both the material names and the program
    // parameters. Before build there are no sub-batches to update, and build applies the stored
    // state.
    visibleDist = visibleDistance;
    invisibleDist = invisibleDistance;
    _updateShaders();
}

void BatchPage::setVisible(bool shown) { batch->setVisible(shown); }

const Ogre::AxisAlignedBox& BatchPage::getBoundingBox()
{
    // Stands in until init has made the batch; static, so that the returned reference stays valid.
    static const Ogre::AxisAlignedBox none;
    return batch ? batch->getBoundingBox() : none;
}

void BatchPage::clearBoundingBox() {}

void BatchPage::_updateShaders() { updateShaders(Kind::plain); }

void BatchPage::updateShaders(Kind kind)
{
    if (!shadersSupported)
        return;
    auto unfaded = unfadedMaterials.begin();
    // Steps through both sequences together and stops at the shorter one.
    for (auto entry = batch->getSubBatches().begin();
         entry != batch->getSubBatches().end() && unfaded != unfadedMaterials.end(); ++entry, ++unfaded)
    {
        BatchedGeometry::SubBatch& subBatch = *entry->second;
        // Lighting is read from the original material, and the vertex format from the sub-batch;
        // together with the fade state and page kind they determine the program, which make
        // creates only if its name is new.
        const bool lit = anyPassLit(**unfaded);
        const std::string programName = BatchPageProgram::make(BatchPageProgram::describe(
            *subBatch.getVertexData()->vertexDeclaration, fadeEnabled, lit, kind == Kind::wind));
        subBatch.setMaterial(fadeMaterialOf(*unfaded, programName, lit, kind));
    }
}

Ogre::MaterialPtr BatchPage::fadeMaterialOf(const Ogre::MaterialPtr& unfaded, const std::string& programName,
                                            bool lit, Kind kind) const
{
    const std::string name = fadeMaterialName(unfaded, fadeEnabled, visibleDist, invisibleDist);
    // A copy that already exists is returned as it stands, with the program and parameters set
    // when it was made.
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name);
    if (material)
        return material;
    material = unfaded->clone(name);
    forEachPass(*material, [&](Ogre::Pass& pass) {
        // A pass with its own vertex program keeps it, so that program must declare the parameter
        // names set below.
        if (!pass.hasVertexProgram())
            pass.setVertexProgram(programName);
        // Ogre throws when a program lacks a named parameter. For a plain page that ends the
        // update with the explanatory error.
        try
        {
            setPassParameters(pass, lit, kind);
        }
        catch (const Ogre::Exception& error)
        {
            // Wind materials keep the passes that do take the parameters.
            if (kind != Kind::wind)
                OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, kShaderError, kShaderSource);
            // Opening the file this way truncates it, so it holds only the latest error.
            std::ofstream("exception.log") << error.getDescription();
        }
        catch (...)
        {
            OGRE_EXCEPT(Ogre::Exception::ERR_INTERNAL_ERROR, kShaderError, kShaderSource);
        }
    });
    return material;
}

void BatchPage::setPassParameters(Ogre::Pass& pass, bool lit, Kind kind) const
{
    typedef Ogre::GpuProgramParameters Params;
    // These belong to the pass's vertex program, which must therefore be assigned before this
    // call.
    const Ogre::GpuProgramParametersSharedPtr params = pass.getVertexProgramParameters();
    if (lit)
    {
        // Light position and camera position are taken in object space because the generated
        // program compares them with untransformed vertex positions.
        params->setNamedAutoConstant("objSpaceLight", Params::ACT_LIGHT_POSITION_OBJECT_SPACE, 0);
        params->setNamedAutoConstant("lightDiffuse", Params::ACT_DERIVED_LIGHT_DIFFUSE_COLOUR, 0);
        params->setNamedAutoConstant("lightAmbient", Params::ACT_DERIVED_AMBIENT_LIGHT_COLOUR, 0);
    }
    if (kind == Kind::wind)
        params->setNamedConstantFromTime("time", 1);
    params->setNamedAutoConstant("worldViewProj", Params::ACT_WORLDVIEWPROJ_MATRIX);
    // The generated program declares camPos only when fading, so setting it on an unfaded one
    // would fail.
    if (!fadeEnabled)
        return;
    params->setNamedAutoConstant("camPos", Params::ACT_CAMERA_POSITION_OBJECT_SPACE);
    // Custom constants that no renderable overrides: they keep these values.
    params->setNamedAutoConstant("invisibleDist", Params::ACT_CUSTOM);
    params->setNamedConstant("invisibleDist", invisibleDist);
    params->setNamedAutoConstant("fadeGap", Params::ACT_CUSTOM);
    // Alpha is multiplied by (invisibleDist - dist) / fadeGap. Visible at 100 and invisible at 120
    // gives a gap of 20, and at distance 110 a factor of 10 / 20 = 0.5. Swapped distances give
    // -20, and the geometry fades in with distance instead.
    params->setNamedConstant("fadeGap", invisibleDist - visibleDist);
    // Without alpha rejection the falling alpha would have no visible effect unless blended; a
    // pass that does reject by alpha keeps the blending it has.
    if (pass.getAlphaRejectFunction() == Ogre::CMPF_ALWAYS_PASS)
        pass.setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
}

}  // namespace Forests
