/*
 * Puts the compositor on a viewport and keeps its occlusion pass supplied with camera values.
 * InstallSSAO adds the compositor, creates the geometry scheme and the listener, and only then
 * enables the effect; from there Ogre calls notifyMaterialRender, which reads the camera afresh
 * each time. The installation owns listener and scheme but merely points at the instance, so it
 * must live until RemoveSSAO. The camera is borrowed and must outlive the listener.
 */
#include "graphics/effects/SSAOListener.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreViewport.h>

namespace Prismane
{

namespace
{
const char* const COMPOSITOR_NAME = "SSAO";
// Ogre numbers frustum corners near first, then far, each starting top right.
const size_t FIRST_FAR_CORNER = 4;

// Ogre raises an error by default when an unknown constant is set by name, so every write asks
// here first.
bool Declares(const Ogre::GpuProgramParametersSharedPtr& parameters, const char* name)
{
    return parameters && parameters->_findNamedConstantDefinition(name) != nullptr;
}
}

SSAOListener::SSAOListener(Ogre::Camera* viewCamera) : camera(viewCamera)
{
}

void SSAOListener::notifyMaterialRender(Ogre::uint32 passId, Ogre::MaterialPtr& material)
{
    if (passId != OCCLUSION_PASS)
        return;
    Ogre::Pass* pass = material->getBestTechnique()->getPass(0);
    if (pass->hasVertexProgram())
    {
        const Ogre::GpuProgramParametersSharedPtr vertex = pass->getVertexProgramParameters();
        // The view matrix turns the world-space corner into view space. With a 90 degree square
        // frustum and far distance 100 that gives (100, 100, -100).
        if (Declares(vertex, "farCorner"))
            vertex->setNamedConstant("farCorner",
                                     camera->getViewMatrix(true) * camera->getWorldSpaceCorners()[FIRST_FAR_CORNER]);
    }
    if (!pass->hasFragmentProgram())
        return;
    const Ogre::GpuProgramParametersSharedPtr fragment = pass->getFragmentProgramParameters();
    // Projection applies first, then clip space maps to texture space with y flipped: at w = 1,
    // clip (-1, 1) becomes (0, 0).
    if (Declares(fragment, "ptMat"))
        fragment->setNamedConstant("ptMat", Ogre::Matrix4::CLIPSPACE2DTOIMAGESPACE *
                                                camera->getProjectionMatrixWithRSDepth());
    if (Declares(fragment, "far"))
        fragment->setNamedConstant("far", camera->getFarClipDistance());
}

SSAOInstallation InstallSSAO(Ogre::Viewport* viewport, Ogre::Camera* camera)
{
    SSAOInstallation installation;
    if (viewport == nullptr || camera == nullptr)
        return installation;
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    installation.instance = compositors.addCompositor(viewport, COMPOSITOR_NAME, -1);
    if (installation.instance == nullptr)
        return installation;
    // Registered before the compositor is enabled, so the geometry pass finds its scheme answered
    // from the first frame.
    installation.scheme.reset(new SSAOGeometryScheme());
    installation.listener.reset(new SSAOListener(camera));
    compositors.setCompositorEnabled(viewport, COMPOSITOR_NAME, true);
    installation.instance->addListener(installation.listener.get());
    return installation;
}

void RemoveSSAO(Ogre::Viewport* viewport, SSAOInstallation& installation)
{
    if (installation.instance != nullptr)
    {
        // Detach first: removing the compositor destroys the instance, and this pointer would
        // dangle.
        if (installation.listener)
            installation.instance->removeListener(installation.listener.get());
        Ogre::CompositorManager::getSingleton().removeCompositor(viewport, COMPOSITOR_NAME);
        installation.instance = nullptr;
    }
    installation.listener.reset();
    installation.scheme.reset();
}

}
