#ifndef PRISMANE_ZONE_H
#define PRISMANE_ZONE_H

// The API object of a zone of the zone scene manager. Zones have no user
// bindings: the facade links them through its side table (LinkedZone).

#include "graphics/bridge/Wrapper.h"

#include <OGRE/Plugins/PCZSceneManager/OgrePCZone.h>

#include <string>

namespace TorvaneApi
{

/// Callers hold the render section.
class CZone : public CWrapper<IZone, Ogre::PCZone>
{
public:
    using CWrapper::CWrapper;

    /// The facade that handed the zone out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    const std::string& GetZoneTypeName() override { return GetOgreObject()->getZoneTypeName(); }
    /// Null while the zone has none.
    INode* GetEnclosureNode() override;
    void SetHasSky(bool hasSky) override { GetOgreObject()->setHasSky(hasSky); }
    bool HasSky() override { return GetOgreObject()->hasSky(); }
    void SetLastVisibleFrame(unsigned int frame) override { GetOgreObject()->setLastVisibleFrame(frame); }
    unsigned int GetLastVisibleFrame() override;
    void SetEnclosureNode(INode* node) override;
    /// Null when the zone has no matching portal.
    IPortal* FindMatchingPortal(IPortal* portal) override;
    void AddPortal(IPortal* portal) override;
    void RemovePortal(IPortal* portal) override;
    void AddAntiPortal(IAntiPortal* antiPortal) override;
    void RemoveAntiPortal(IAntiPortal* antiPortal) override;
    void CheckNodeAgainstPortals(INode* node, IPortal* ignorePortal) override;
    /// Moves the zone's portals to the zones they now lie in.
    void UpdatePortalsSpatially() override { GetOgreObject()->updatePortalsZoneData(); }
    IZone* UpdateNodeHomeZone(INode* node, bool allowBackTouches) override;
    void GetAABB(TorvaneMath::CVector3& minimum, TorvaneMath::CVector3& maximum) override;
    void SetPortalsUpdated(bool updated) override { GetOgreObject()->setPortalsUpdated(updated); }
    bool GetPortalsUpdated() override { return GetOgreObject()->getPortalsUpdated(); }
    void NotifyCameraCreated(ICamera* camera) override;

protected:
    /// A zone has no properties: any name is "Property not found" of this class.
    const char* PropertyOwnerClass() const override { return "TorvaneApi::CZone"; }
    const char* PropertySourceFile() const override;
};

}

#endif
