/*
 * Blurs a viewport's picture according to depth. The viewport's camera is rendered a second time
 * into a depth texture, with each queued object switched to the depth material's technique; a
 * compositor then captures the scene, makes a quarter-size blurred copy and blends the two using
 * that texture. The object listens to the depth target, the render queue and the compositor, and
 * so supplies shader constants and the texture when Ogre asks. Everything is registered with Ogre
 * under fixed names, so only one instance can exist at a time, and Release must give the names
 * back while Ogre's root is still alive.
 */
#include "graphics/effects/DepthOfFieldEffect.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreCompositionPass.h>
#include <OGRE/OgreCompositionTargetPass.h>
#include <OGRE/OgreCompositionTechnique.h>
#include <OGRE/OgreCompositor.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderQueueInvocation.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreViewport.h>

namespace Prismane
{

namespace
{
const char* const DEPTH_NAME = "DoF_Depth"; // texture, material and invocation sequence
const char* const DOF_COMPOSITOR_NAME = "DoF_Compositor";
const char* const BLUR_MATERIAL = "DoF_Gaussian3x3";
const char* const BLEND_MATERIAL = "DoF_DepthOfField";
// These identifiers are set on the compositor's passes and come back in notifyMaterialSetup, which
// uses them to tell the two materials apart.
const Ogre::uint32 BLUR_PASS = 0;
const Ogre::uint32 BLEND_PASS = 1;
// The blend material samples the depth texture on this unit, between the
// sharp scene (0) and the blurred copy (2).
const unsigned short DEPTH_UNIT = 1;

Ogre::GpuProgramParametersSharedPtr DepthOfFieldParameters(const Ogre::MaterialPtr& material)
{
    return material->getBestTechnique()->getPass(0)->getFragmentProgramParameters();
}
}

DepthOfFieldEffect::DepthOfFieldEffect(Ogre::Viewport* targetViewport)
    : viewport(targetViewport),
      depthTechnique(nullptr),
      compositor(nullptr),
      dofParams{10.0f, 100.0f, 190.0f, 1.0f},
      depthTarget(nullptr),
      depthViewport(nullptr),
      sequenceCreated(false),
      compositorCreated(false)
{
    // The destructor does not run for an object whose constructor throws, so a partial build has
    // to be undone here.
    try
    {
        CreateDepthTarget();
        CreateCompositor();
        AddCompositor();
    }
    catch (...)
    {
        // The names stay taken otherwise, and a later effect could not be built.
        Release();
        throw;
    }
}

DepthOfFieldEffect::~DepthOfFieldEffect()
{
    Release();
}

// Only stores the values; preViewportUpdate hands them to the shader the next time the depth
// texture is drawn.
void DepthOfFieldEffect::SetDepths(float nearDepth, float focalDepth, float farDepth)
{
    dofParams[0] = nearDepth;
    dofParams[1] = focalDepth;
    dofParams[2] = farDepth;
}

void DepthOfFieldEffect::SetBlurCutoff(float cutoff)
{
    dofParams[3] = cutoff;
}

// The constructor only adds the compositor; the owner switches it on through this call.
void DepthOfFieldEffect::SetEnabled(bool enabled)
{
    compositor->setEnabled(enabled);
}

bool DepthOfFieldEffect::GetEnabled() const
{
    return compositor->getEnabled();
}

void DepthOfFieldEffect::CreateDepthTarget()
{
    const int width = viewport->getActualWidth();
    const int height = viewport->getActualHeight();
    // One 8-bit channel holds the result, so depth is kept in 256 levels. The size is taken from
    // the viewport now and is not adjusted later.
    depthTexture = Ogre::TextureManager::getSingleton().createManual(
        DEPTH_NAME, Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, width, height, 0, Ogre::PF_L8, Ogre::TU_RENDERTARGET);
    depthTarget = depthTexture->getBuffer()->getRenderTarget();
    // Sharing the main viewport's camera makes the depth picture match the scene point for point.
    depthViewport = depthTarget->addViewport(viewport->getCamera(), 0, 0.0f, 0.0f, 1.0f, 1.0f);
    depthViewport->setOverlaysEnabled(false);
    // Where nothing is drawn the scene is as far as it goes: fully blurred.
    depthViewport->setBackgroundColour(Ogre::ColourValue::White);
    depthTarget->addListener(this);

    depthMaterial = Ogre::MaterialManager::getSingleton().getByName(DEPTH_NAME);
    if (!depthMaterial)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "no material named 'DoF_Depth'",
                    "DepthOfFieldEffect::CreateDepthTarget");
    // Loading compiles the material, and the best technique can be chosen only among compiled
    // ones.
    depthMaterial->load();
    depthTechnique = depthMaterial->getBestTechnique();

    Ogre::RenderQueueInvocationSequence* sequence =
        Ogre::Root::getSingleton().createRenderQueueInvocationSequence(DEPTH_NAME);
    // Set directly after the creation, so that Release removes the sequence even when a later step
    // throws.
    sequenceCreated = true;
    // Only the main queue is drawn into the depth texture. Objects in other queues, such as a sky
    // kept in its own, leave the white background standing and so count as far away.
    sequence->add(Ogre::RENDER_QUEUE_MAIN, "main")->setSuppressShadows(true);
    depthViewport->setShadowsEnabled(false);
    depthViewport->setRenderQueueInvocationSequenceName(DEPTH_NAME);
}

void DepthOfFieldEffect::CreateCompositor()
{
    Ogre::CompositorPtr definition =
        Ogre::CompositorManager::getSingleton().create(DOF_COMPOSITOR_NAME, Ogre::RGN_DEFAULT);
    compositorCreated = true;
    Ogre::CompositionTechnique* technique = definition->createTechnique();

    Ogre::CompositionTechnique::TextureDefinition* scene = technique->createTextureDefinition("scene");
    scene->width = 0; // the viewport's size
    scene->height = 0;
    scene->formatList.push_back(Ogre::PF_X8R8G8B8);
    Ogre::CompositionTechnique::TextureDefinition* blur = technique->createTextureDefinition("blur");
    // A quarter in each direction: a 1024 by 768 viewport gives 256 by 192, a sixteenth of the
    // pixels to blur. notifyMaterialSetup repeats this integer division and has to stay in step
    // with it.
    blur->width = viewport->getActualWidth() / 4;
    blur->height = viewport->getActualHeight() / 4;
    blur->formatList.push_back(Ogre::PF_X8R8G8B8);

    Ogre::CompositionTargetPass* sceneTarget = technique->createTargetPass();
    sceneTarget->setOutputName("scene");
    // Takes the output of whatever comes before in the chain, or the rendered scene itself when
    // this compositor is the first.
    sceneTarget->setInputMode(Ogre::CompositionTargetPass::IM_PREVIOUS);

    Ogre::CompositionTargetPass* blurTarget = technique->createTargetPass();
    blurTarget->setOutputName("blur");
    blurTarget->setInputMode(Ogre::CompositionTargetPass::IM_NONE);
    Ogre::CompositionPass* blurPass = blurTarget->createPass(Ogre::CompositionPass::PT_RENDERQUAD);
    blurPass->setIdentifier(BLUR_PASS);
    blurPass->setMaterialName(BLUR_MATERIAL);
    blurPass->setInput(0, "scene");

    Ogre::CompositionTargetPass* output = technique->getOutputTargetPass();
    output->setInputMode(Ogre::CompositionTargetPass::IM_NONE);
    Ogre::CompositionPass* blendPass = output->createPass(Ogre::CompositionPass::PT_RENDERQUAD);
    blendPass->setIdentifier(BLEND_PASS);
    blendPass->setMaterialName(BLEND_MATERIAL);
    // Input 1 is left out on purpose: it is the depth texture, which notifyMaterialSetup binds.
    blendPass->setInput(0, "scene");
    blendPass->setInput(2, "blur");
}

void DepthOfFieldEffect::AddCompositor()
{
    // Position -1 appends to the end of the viewport's chain. Ogre returns null when the hardware
    // supports none of the techniques.
    compositor = Ogre::CompositorManager::getSingleton().addCompositor(viewport, DOF_COMPOSITOR_NAME, -1);
    if (compositor == nullptr)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "'DoF_Compositor' has no supported technique",
                    "DepthOfFieldEffect::AddCompositor");
    compositor->addListener(this);
}

// Undoes whatever exists, each part behind its own check, so it works after a constructor that
// stopped halfway and does nothing when called again.
void DepthOfFieldEffect::Release()
{
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    if (compositor != nullptr)
    {
        compositor->removeListener(this);
        // The instance on the viewport goes before the definition it was made from, which is
        // removed next.
        compositors.removeCompositor(viewport, DOF_COMPOSITOR_NAME);
        compositor = nullptr;
    }
    if (compositorCreated)
    {
        compositors.remove(DOF_COMPOSITOR_NAME, Ogre::RGN_DEFAULT);
        compositorCreated = false;
    }
    if (depthTarget != nullptr)
    {
        // The target belongs to the texture, so it is only detached here and the pointers cleared;
        // this must happen before the texture is removed below.
        depthTarget->removeListener(this);
        depthTarget->removeAllViewports();
        depthTarget = nullptr;
        depthViewport = nullptr;
    }
    if (depthTexture)
    {
        // Removing it from the manager frees the name for a later effect; the reset drops this
        // object's own reference.
        Ogre::TextureManager::getSingleton().remove(depthTexture);
        depthTexture.reset();
    }
    if (sequenceCreated)
    {
        // Destroyed only after the depth viewport that refers to it is gone.
        Ogre::Root::getSingleton().destroyRenderQueueInvocationSequence(DEPTH_NAME);
        sequenceCreated = false;
    }
    depthTechnique = nullptr;
    depthMaterial.reset();
}

// Ogre calls this when it sets up a pass's material, not for every frame, so only values that
// depend on the viewport's size are set here; the changing depths go through preViewportUpdate.
// For 1024 by 768 the blur pass gets steps of 1/256 and 1/192, and the blend pass 1/1024, 1/768
// and the blurred height 192.
void DepthOfFieldEffect::notifyMaterialSetup(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    const int width = viewport->getActualWidth();
    const int height = viewport->getActualHeight();
    if (passId == BLUR_PASS)
    {
        DepthOfFieldParameters(material)->setNamedConstant(
            "pixelSize", Ogre::Vector4(1.0f / (width / 4), 1.0f / (height / 4), 1.0f, 1.0f));
    }
    else if (passId == BLEND_PASS)
    {
        Ogre::Pass* pass = material->getBestTechnique()->getPass(0);
        pass->getFragmentProgramParameters()->setNamedConstant(
            "pixelSizeScene", Ogre::Vector4(1.0f / width, 1.0f / height, float(height / 4), 0.0f));
        // The texture was made in code, after the script was parsed, and in
        // another resource group: bind it directly rather than by name.
        if (pass->getNumTextureUnitStates() > DEPTH_UNIT)
            pass->getTextureUnitState(DEPTH_UNIT)->setTexture(depthTexture);
    }
}

void DepthOfFieldEffect::preViewportUpdate(const Ogre::RenderTargetViewportEvent& event)
{
    // The last two arguments mean one constant of four floats: near, focal and far depth, then the
    // blur cutoff.
    depthTechnique->getPass(0)->getFragmentProgramParameters()->setNamedConstant("dofParams", dofParams, 1, 4);
    // The render queue belongs to the scene manager and also serves the main view, so the listener
    // is installed just for the depth viewport's update. If postViewportUpdate did not remove it,
    // the visible scene would be drawn with the depth material too.
    QueueOfDepthCamera()->setRenderableListener(this);
}

void DepthOfFieldEffect::postViewportUpdate(const Ogre::RenderTargetViewportEvent& event)
{
    QueueOfDepthCamera()->setRenderableListener(nullptr);
}

bool DepthOfFieldEffect::renderableQueued(Ogre::Renderable* renderable, Ogre::uint8 groupId, Ogre::ushort priority,
                                          Ogre::Technique** technique, Ogre::RenderQueue* queue)
{
    *technique = depthTechnique;
    // True keeps the object in the queue, now with the depth technique; false would leave it out
    // of the depth texture.
    return true;
}

// Looked up on each call through the camera, so both viewport callbacks reach the queue of the
// scene that camera belongs to.
Ogre::RenderQueue* DepthOfFieldEffect::QueueOfDepthCamera() const
{
    return depthViewport->getCamera()->getSceneManager()->getRenderQueue();
}

}
