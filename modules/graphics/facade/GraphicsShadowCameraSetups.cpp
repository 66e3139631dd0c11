#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/objects/Light.h"
#include "graphics/objects/Plane.h"
#include "graphics/objects/ShadowCameraSetup.h"

#include <OGRE/OgreSceneManager.h>

// Installing shadow camera setups. The facade keeps no reference: once the
// scene manager or the light holds the setup, Ogre alone decides when it
// goes, and the setup takes its API object with it.

namespace TorvaneApi
{

namespace
{

/// The Ogre light of a light API object; E_ITEM_NOT_FOUND for null or another kind.
Ogre::Light& OgreLightOf(ILight* light, const char* operation)
{
    CLight* ours = dynamic_cast<CLight*>(light);
    if (ours == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not a light of the graphics module", operation, __LINE__);
    return *ours->GetOgreObject();
}

/// The value of a plane API object; E_ITEM_NOT_FOUND for null or another kind.
const Ogre::Plane& PlaneValueOf(IPlane* plane, const char* operation)
{
    const CPlane* ours = dynamic_cast<const CPlane*>(plane);
    if (ours == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not a plane of the graphics module", operation, __LINE__);
    return ours->GetOgrePlane();
}

/// Makes a setup of kind W and installs it for the whole scene.
template <class W, class... A>
W* InstallForScene(Ogre::SceneManager& scene, A&&... args)
{
    Ogre::ShadowCameraSetupPtr setup;
    W* api = Prismane::MakeLinkedShadowCameraSetup<W>(setup, std::forward<A>(args)...);
    scene.setShadowCameraSetup(setup);
    return api;
}

/// Makes a setup of kind W and installs it for the light only.
template <class W, class... A>
W* InstallForLight(Ogre::Light& light, A&&... args)
{
    Ogre::ShadowCameraSetupPtr setup;
    W* api = Prismane::MakeLinkedShadowCameraSetup<W>(setup, std::forward<A>(args)...);
    light.setCustomShadowCameraSetup(setup);
    return api;
}

}

IUniformCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetUniform()
{
    CHeldGraphicsContext held(this);
    return InstallForScene<CUniformCameraSetup>(Scene("ShadowCameraSetupSetUniform"));
}

IUniformFocusedCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetUniformFocused()
{
    CHeldGraphicsContext held(this);
    return InstallForScene<CUniformFocusedCameraSetup>(Scene("ShadowCameraSetupSetUniformFocused"));
}

IPlaneOptimalCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetPlaneOptimal(IPlane* plane)
{
    const char* const operation = "ShadowCameraSetupSetPlaneOptimal";
    CHeldGraphicsContext held(this);
    return InstallForScene<CPlaneOptimalCameraSetup>(Scene(operation), PlaneValueOf(plane, operation));
}

ILISPSMCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetLISPSM()
{
    CHeldGraphicsContext held(this);
    return InstallForScene<CLISPSMCameraSetup>(Scene("ShadowCameraSetupSetLISPSM"));
}

IPSSMCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetPSSM()
{
    CHeldGraphicsContext held(this);
    return InstallForScene<CPSSMCameraSetup>(Scene("ShadowCameraSetupSetPSSM"));
}

IPSSMCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetPSSMForLight(ILight* light)
{
    CHeldGraphicsContext held(this);
    return InstallForLight<CPSSMCameraSetup>(OgreLightOf(light, "ShadowCameraSetupSetPSSMForLight"));
}

IUniformCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetUniformForLight(ILight* light)
{
    CHeldGraphicsContext held(this);
    return InstallForLight<CUniformCameraSetup>(OgreLightOf(light, "ShadowCameraSetupSetUniformForLight"));
}

IUniformFocusedCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetUniformFocusedForLight(ILight* light)
{
    CHeldGraphicsContext held(this);
    return InstallForLight<CUniformFocusedCameraSetup>(
        OgreLightOf(light, "ShadowCameraSetupSetUniformFocusedForLight"));
}

IPlaneOptimalCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetPlaneOptimalForLight(ILight* light,
                                                                                          IPlane* plane)
{
    const char* const operation = "ShadowCameraSetupSetPlaneOptimalForLight";
    CHeldGraphicsContext held(this);
    return InstallForLight<CPlaneOptimalCameraSetup>(OgreLightOf(light, operation), PlaneValueOf(plane, operation));
}

ILISPSMCameraSetup* CGraphicsAPIInterface::ShadowCameraSetupSetLISPSMForLight(ILight* light)
{
    CHeldGraphicsContext held(this);
    return InstallForLight<CLISPSMCameraSetup>(OgreLightOf(light, "ShadowCameraSetupSetLISPSMForLight"));
}

}
