/*
 * Decides at construction whether the render system can run the blur, and afterwards switches the
 * chosen compositor and keeps a list of entities. currentSupport gathers the facts from Ogre's
 * singletons and testSupport judges them without touching Ogre's state, so the rules can be run on
 * made-up facts too. The constructor joins the two and stores the names picked. setEnabled later
 * looks for that compositor name in the chain of viewport 0; it does not add the compositor
 * itself.
 */
#include "graphics/effects/PixelMotionBlur.h"

#include <OGRE/OgreCompositorChain.h>
#include <OGRE/OgreCompositorManager.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreGpuProgramManager.h>
#include <OGRE/OgreRenderSystem.h>
#include <OGRE/OgreRenderSystemCapabilities.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreRoot.h>

#include <algorithm>

namespace Ogre
{

namespace
{
/// The refusals of the support test, all of one kind and source.
[[noreturn]] void refuse(const char* description, long line)
{
    // The line number is a fixed value from the caller and is only recorded in the exception.
    throw InvalidStateException(Exception::ERR_INVALID_STATE, description, "PixelMotionBlur::PixelMotionBlur",
                                ".\\PixelMotionBlur", line);
}
}

PixelMotionBlur::PixelMotionBlur(RenderWindow* renderWindow, Camera* ogreCamera, const String& theName)
    : window(renderWindow), camera(ogreCamera), name(theName)
{
    // When testSupport throws, the constructor is left early, so no object exists and the
    // destructor does not run.
    const Choice choice = testSupport(currentSupport());
    compositorName = choice.compositorName;
    postProcessMaterialName = choice.postProcessMaterialName;
}

PixelMotionBlur::~PixelMotionBlur() = default;

PixelMotionBlur::Choice PixelMotionBlur::testSupport(const Support& support)
{
    // This check comes before the first use of syntaxSupported. A default-constructed Support is
    // therefore refused here, before its empty function could be called.
    if (!support.vertexPrograms || !support.fragmentPrograms)
        refuse("Your card does not support vertex and fragment programs, so cannot run this demo. Sorry!", 38);
    if (!support.syntaxSupported("arbfp1") && !support.syntaxSupported("ps_2_0") &&
        !support.syntaxSupported("ps_1_4"))
        refuse("Your card does not support advanced fragment programs, so cannot run this demo. Sorry!", 49);
    // The effect's programs exist for Direct3D only.
    if (support.renderSystemName.find("GL") != String::npos)
        refuse("sorry need to convert those shader to glsl before, try Ati's HLSL2GLSL ;)so cannot run this demo "
               "in GL until. Sorry!",
               56);
    // A Direct3D system reporting both ps_2_0 and ps_3_0 gets the PS3 pair; with ps_2_0 alone it
    // gets the PS2 pair.
    if (support.syntaxSupported("ps_3_0"))
        return {"PixelMotionBlur/Compositor_PS3", "PixelMotionBlur/PostProcess3"};
    return {"PixelMotionBlur/Compositor_PS2", "PixelMotionBlur/PostProcess2"};
}

PixelMotionBlur::Support PixelMotionBlur::currentSupport()
{
    // Root must exist and have a render system with known capabilities, as the pointers are used
    // unchecked.
    const RenderSystem* const renderSystem = Root::getSingleton().getRenderSystem();
    const RenderSystemCapabilities* const capabilities = renderSystem->getCapabilities();
    Support support;
    support.renderSystemName = renderSystem->getName();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    support.vertexPrograms = capabilities->hasCapability(RSC_VERTEX_PROGRAM);
    support.fragmentPrograms = capabilities->hasCapability(RSC_FRAGMENT_PROGRAM);
#pragma GCC diagnostic pop
    // The lambda captures nothing and looks the manager up at each call, so it must be called
    // while that singleton exists.
    support.syntaxSupported = [](const String& syntax) {
        return GpuProgramManager::getSingleton().isSyntaxSupported(syntax);
    };
    return support;
}

void PixelMotionBlur::setEnabled(bool value)
{
    enabled = value;
    if (window == nullptr || window->getNumViewports() == 0)
        return;
    Viewport* const viewport = window->getViewport(0);
    CompositorManager& compositors = CompositorManager::getSingleton();
    // Asking the manager for the chain would make one; a viewport without a
    // chain holds no compositor to switch.
    if (!compositors.hasCompositorChain(viewport))
        return;
    CompositorChain* const chain = compositors.getCompositorChain(viewport);
    const size_t position = chain->getCompositorPosition(compositorName);
    // NPOS means that the chain lacks the compositor and is no valid index. The flag stays stored,
    // but reaches the chain only through another call.
    if (position != CompositorChain::NPOS)
        chain->setCompositorEnabled(position, value);
}

void PixelMotionBlur::registerEntity(Entity* entity)
{
    // The list holds plain pointers and owns nothing, so an entity should be unregistered before
    // it is destroyed.
    entities.push_back(entity);
}

void PixelMotionBlur::unregisterEntity(Entity* entity)
{
    // Only one listing goes per call: A, B, A becomes B, A, and a second call is needed to drop A
    // entirely.
    const std::vector<Entity*>::iterator found = std::find(entities.begin(), entities.end(), entity);
    if (found != entities.end())
        entities.erase(found);
}

void PixelMotionBlur::unregisterAllEntities()
{
    entities.clear();
}

}
