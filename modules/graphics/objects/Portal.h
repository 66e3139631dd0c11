#ifndef PRISMANE_PORTAL_H
#define PRISMANE_PORTAL_H

// The API objects of the zone scene manager's portals. Portals and
// anti-portals share every body except the target rows, so both are one
// template over the interface and the Ogre class.

#include "graphics/bridge/Wrapper.h"

#include <OGRE/Plugins/PCZSceneManager/OgrePortal.h>

#include <string>

namespace TorvaneApi
{

/// What portals and anti-portals share: plain forwarders to Ogre's portal
/// base, and the related objects handed out as their API objects. Callers
/// hold the render section.
template <class I, class O>
class CPortalWrapper : public CWrapper<I, O>
{
public:
    using CWrapper<I, O>::CWrapper;

    /// The facade that handed the portal out, or null.
    IGraphicsInterface* GetParent() override { return this->GetFacade(); }
    /// Attaches the portal to the node's scene node (null detaches it).
    void SetNode(INode* node) override;
    void SetCurrentHomeZone(IZone* zone) override;
    void SetNewHomeZone(IZone* zone) override;
    /// Code 5 for an index beyond the portal's corners.
    void SetCorner(int index, TorvaneMath::CVector3 corner) override;
    /// Takes four corners for a quad portal, the first two otherwise.
    void SetCorners(const TorvaneMath::CVector3* corners) override;
    void SetDirection(TorvaneMath::CVector3 direction) override;
    void CalcDirectionAndRadius() override { this->GetOgreObject()->calcDirectionAndRadius(); }
    int GetType() override { return static_cast<int>(this->GetOgreObject()->getType()); }
    /// Code 5 while the portal hangs from no scene node.
    INode* GetNode() override;
    float GetRadius() override { return this->GetOgreObject()->getRadius(); }
    /// Null while there is none.
    IZone* GetCurrentHomeZone() override;
    /// Null while there is none.
    IZone* GetNewHomeZone() override;
    /// Code 5 for an index beyond the portal's corners.
    TorvaneMath::CVector3 GetCorner(int index) override;
    TorvaneMath::CVector3 GetDirection() override;
    /// Code 5 for an index beyond the portal's corners.
    TorvaneMath::CVector3 GetDerivedCorner(int index) override;
    TorvaneMath::CVector3 GetDerivedDirection() override;
    TorvaneMath::CVector3 GetDerivedCP() override;
    void AdjustNodeToMatch(INode* node) override;
    void Open() override { this->GetOgreObject()->setEnabled(true); }
    void Close() override { this->GetOgreObject()->setEnabled(false); }
    bool IsOpen() override { return this->GetOgreObject()->getEnabled(); }
    /// False for an object that is no portal of this module.
    bool CrossedPortal(IPortal* portal) override;
    /// False for an object that is no portal of this module.
    bool CloseTo(IPortal* portal) override;
    void UpdateDerivedValues() override { this->GetOgreObject()->updateDerivedValues(); }

protected:
    /// A portal has no properties: any name is "Property not found" of its class.
    const char* PropertySourceFile() const override;

    /// "<class>::<operation>", as the failures name it.
    std::string Function(const char* operation) const;
    /// The zone's API object from the facade's side table; code `code` once
    /// the facade has gone. Null for null.
    IZone* ZoneObject(Ogre::PCZone* zone, Core::CCoreException::ERROR_CODE code, const char* operation) const;
    /// Code 5 unless the index names one of the portal's corners.
    void CheckCorner(int index, const char* operation) const;
};

/// A portal: leads from its home zone into a target zone.
class CPortal : public CPortalWrapper<IPortal, Ogre::Portal>
{
public:
    using CPortalWrapper::CPortalWrapper;

    void SetTargetZone(IZone* zone) override;
    /// A portal of another kind (or null) clears the target portal.
    void SetTargetPortal(IPortal* portal) override;
    /// Null while there is none.
    IZone* GetTargetZone() override;
    /// Null while there is none.
    IPortal* GetTargetPortal() override;

protected:
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CPortal"; }
};

}

namespace Prismane
{

/// The zone of a zone API object of this module; null for null or an
/// object of another kind.
Ogre::PCZone* OgreZoneOf(TorvaneApi::IZone* zone);
/// The zone scene node of a node API object of this module (in a zone
/// scene every node is one); null for null or an object of another kind.
Ogre::PCZSceneNode* OgreZoneNodeOf(TorvaneApi::INode* node);
/// The portal or anti-portal of an API object of this module; null for
/// null or an object of another kind.
Ogre::PortalBase* OgrePortalOf(TorvaneApi::IPortal* portal);

}

#endif
