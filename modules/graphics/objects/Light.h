#ifndef PRISMANE_LIGHT_H
#define PRISMANE_LIGHT_H

// The API object of a light.

#include "graphics/objects/MovableWrapper.h"

#include <OGRE/OgreLight.h>

#include <string>

namespace Ogre
{
class PCZLight;
class PCZone;
}

namespace TorvaneApi
{

/// A light of the scene. Making the API object changes nothing on the
/// light: lights found in the scene (on bones, loaded, detached) keep their
/// attenuation; only a light the facade creates starts from the engine's.
class CLight : public CMovableWrapper<ILight, Ogre::Light>
{
public:
    CLight(Ogre::Light* light, const FacadeRef& theFacade) : CMovableWrapper(light, theFacade, Core::BOT_LIGHT) {}

    /// The light's property table (every light shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The spotlight cone's rows change only a spotlight when named; by
    /// index they change any light.
    void SetPropertyValue(const std::string& name, const std::string& value,
                          Core::CPropertiesCollection* collection = nullptr) override;
    using CMovableWrapper::SetPropertyValue;

    /// A new light of that name through the facade, with this light's
    /// stored values (the second argument is not used); null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// Only the point, directional and spot types (0, 1, 2) are taken.
    void SetType(LIGHT_TYPES type) override;
    LIGHT_TYPES GetType() override;
    void SetDiffuseColour(const CColourValue& colour) override;
    CColourValue GetDiffuseColour() override;
    void SetSpecularColour(const CColourValue& colour) override;
    CColourValue GetSpecularColour() override;
    void SetAttenuation(float range, float constant, float linear, float quadratic) override;
    float GetAttenuationRange() override { return GetOgreObject()->getAttenuationRange(); }
    float GetAttenuationConstant() override { return GetOgreObject()->getAttenuationConstant(); }
    float GetAttenuationLiniar() override { return GetOgreObject()->getAttenuationLinear(); }
    float GetAttenuationQuadric() override { return GetOgreObject()->getAttenuationQuadric(); }
    void SetPosition(const TorvaneMath::CVector3& position) override;
    void SetDirection(const TorvaneMath::CVector3& direction) override;
    TorvaneMath::CVector3 GetPosition() override;
    TorvaneMath::CVector3 GetDirection() override;
    void SetSpotlightRange(const TorvaneMath::CRadian& innerAngle, const TorvaneMath::CRadian& outerAngle,
                           float falloff) override;
    TorvaneMath::CRadian GetSpotlightInnerAngle() override;
    TorvaneMath::CRadian GetSpotlightOuterAngle() override;
    float GetSpotlightFalloff() override { return GetOgreObject()->getSpotlightFalloff(); }
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    TorvaneMath::CVector3 GetAbsoluteDirection() override;
    void SetPowerScale(float power) override;
    float GetPowerScale() override { return GetOgreObject()->getPowerScale(); }
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    bool IsVisible() override { return GetOgreObject()->isVisible(); }
    bool IsInScene() override { return GetOgreObject()->isInScene(); }
    void SetQueryFlags(unsigned int flags) override { GetOgreObject()->setQueryFlags(flags); }
    unsigned int GetQueryFlags() override { return GetOgreObject()->getQueryFlags(); }

    // The setups are built and installed on this light by the facade, which
    // owns every kind of setup API object; each returns null without a facade.
    IUniformCameraSetup* SetUniformShadowCameraSetup() override;
    IUniformFocusedCameraSetup* SetUniformFocusedShadowCameraSetup() override;
    IPlaneOptimalCameraSetup* SetPlaneOptimalShadowCameraSetup(IPlane* plane) override;
    ILISPSMCameraSetup* SetLISPSMShadowCameraSetup() override;
    IPSSMCameraSetup* SetPSSMShadowCameraSetup() override;
    void ResetShadowCameraSetup() override { GetOgreObject()->resetCustomShadowCameraSetup(); }
    float GetShadowFarDistance() override { return GetOgreObject()->getShadowFarDistance(); }
    float GetShadowFarDistanceSquared() override { return GetOgreObject()->getShadowFarDistanceSquared(); }
    void SetShadowFarDistance(float distance) override;
    void ResetShadowFarDistance() override { GetOgreObject()->resetShadowFarDistance(); }

    // Zones exist only under the portal-connected-zone scene manager: on any
    // other these throw E_INVALID_OPERATION. A zone is found by its name; an
    // unknown one throws E_ITEM_NOT_FOUND.
    void ClearAffectedZones() override;
    void AddZoneToAffectedZonesList(IZone* zone) override;
    bool AffectsZone(IZone* zone) override;
    bool AffectsVisibleZone() override;
    void SetAffectsVisibleZone(bool affects) override;
    void UpdateZones(IZone* defaultZone, long frameCount) override;
    void RemoveZoneFromAffectedZonesList(IZone* zone) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();
    /// Remembers the setup name and installs the setup it names, if any.
    void SelectShadowCameraSetup(const std::string& name);
    /// The zone light, or E_INVALID_OPERATION naming `operation`.
    Ogre::PCZLight& ZoneLight(const char* operation) const;
    /// The renderer zone of the same name, or E_ITEM_NOT_FOUND naming `operation`.
    Ogre::PCZone* ZoneOf(IZone* zone, const char* operation) const;

    /// The shadow camera setup last chosen by name.
    std::string shadowCameraSetupName = "Default";
};

}

#endif
