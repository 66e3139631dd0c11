#ifndef PRISMANE_RIBBONTRAIL_H
#define PRISMANE_RIBBONTRAIL_H

// The API object of an Ogre ribbon trail (to Ogre, a billboard chain that
// follows nodes). The trail itself keeps which nodes and bones it follows
// and each chain's colours and widths; this object reads them back on each
// call. Chain indexes are checked here: Ogre only asserts them.

#include "graphics/bridge/Wrapper.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreRibbonTrail.h>

#include <string>
#include <vector>

namespace TorvaneApi
{

/// A ribbon trail of the scene; the trail's user bindings hold its link.
class CRibbonTrail : public CWrapper<IRibbonTrail, Ogre::RibbonTrail>
{
public:
    CRibbonTrail(Ogre::RibbonTrail* trail, const FacadeRef& theFacade)
        : CWrapper(trail, theFacade, Core::BOT_RIBBONTRAIL)
    {
    }

    /// The trail's property table (every trail shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The engine trail's name.
    std::string& GetName() override;
    /// A new trail of that name through the facade with this one's stored
    /// values and number of chains (it follows nothing); null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// The facade that handed the trail out, or null.
    IGraphicsInterface* GetParent() override { return GetFacade(); }
    void SetRenderingDistance(float distance) override;
    float GetRenderingDistance() override { return GetOgreObject()->getRenderingDistance(); }
    /// A null node or one that is no scene node throws E_INVALID_POINTER.
    void AddNode(INode* node) override;
    void RemoveNode(INode* node) override;
    /// A null bone throws E_INVALID_POINTER.
    void AddBone(IBone* bone) override;
    void RemoveBone(IBone* bone) override;
    /// The followed scene nodes' API objects (null for one without); none is made.
    std::vector<INode*> GetAttachedNodes() override;
    /// The followed bones' API objects (null for one without); none is made.
    std::vector<IBone*> GetAttachedBones() override;
    void SetTrailLength(float length) override;
    float GetTrailLength() override { return GetOgreObject()->getTrailLength(); }
    void SetMaxChainElements(unsigned int elements) override;
    void SetNumberOfChains(unsigned int chains) override;
    void SetInitialColour(unsigned int chain, CColourValue colour) override;
    CColourValue GetInitialColour(unsigned int chain) override;
    void SetColourChange(unsigned int chain, CColourValue change) override;
    void SetInitialWidth(unsigned int chain, unsigned int width) override;
    void SetWidthChange(unsigned int chain, unsigned int change) override;
    unsigned int GetInitialWidth(unsigned int chain) override;
    unsigned int GetWidthChange(unsigned int chain) override;
    CColourValue GetColourChange(unsigned int chain) override;
    unsigned int GetMaxChainElements() override;
    unsigned int GetNumberOfChains() override;
    void SetUseTextureCoords(bool use) override { GetOgreObject()->setUseTextureCoords(use); }
    bool GetUseTextureCoords() override { return GetOgreObject()->getUseTextureCoords(); }
    void SetTextureCoordDirection(TEXTURE_COORD_DIRECTION direction) override;
    TEXTURE_COORD_DIRECTION GetTextureCoordDirection() override;
    void SetOtherTextureCoordRange(float start, float end) override;
    float GetOtherTextureCoordStart() override { return GetOgreObject()->getOtherTextureCoordRange()[0]; }
    float GetOtherTextureCoordEnd() override { return GetOgreObject()->getOtherTextureCoordRange()[1]; }
    void SetUseVertexColour(bool use) override { GetOgreObject()->setUseVertexColours(use); }
    bool GetUseVertexColours() override { return GetOgreObject()->getUseVertexColours(); }
    void SetMaterialName(const std::string& name) override { GetOgreObject()->setMaterialName(name); }
    std::string GetMaterialName() override { return GetOgreObject()->getMaterialName(); }
    void SetDynamic(bool dynamic) override { GetOgreObject()->setDynamic(dynamic); }
    bool GetDynamic() override { return GetOgreObject()->getDynamic(); }
    /// The material's API object (made on first use); null without a material or facade.
    IMaterial* GetMaterial() override;
    INode* GetParentNode() override;
    ITagPoint* GetParentTagPoint() override;
    bool IsAttached() override { return GetOgreObject()->isAttached(); }
    bool IsInScene() override { return GetOgreObject()->isInScene(); }
    void SetVisible(bool visible) override { GetOgreObject()->setVisible(visible); }
    bool GetVisible() override { return GetOgreObject()->isVisible(); }
    void SetVisibilityFlags(unsigned int flags) override { GetOgreObject()->setVisibilityFlags(flags); }
    unsigned int GetVisibilityFlags() override { return GetOgreObject()->getVisibilityFlags(); }
    void AddVisibilityFlags(unsigned int flags) override { GetOgreObject()->addVisibilityFlags(flags); }
    void RemoveVisibilityFlags(unsigned int flags) override { GetOgreObject()->removeVisibilityFlags(flags); }
    void SetPolygonModeOverrideable(bool overrideable) override;
    bool GetPolygonModeOverrideable() override { return GetOgreObject()->getPolygonModeOverrideable(); }
    /// Takes the low 8 bits.
    void SetRenderQueueGroup(unsigned short group) override;
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }
    /// The parent node's world position; zero without one.
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    /// The parent node's world orientation; the identity without one.
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override;
    unsigned int GetLightMask() override { return GetOgreObject()->getLightMask(); }
    void SetLightMask(unsigned int mask) override { GetOgreObject()->setLightMask(mask); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();
    /// Refuses (E_ITEM_NOT_FOUND naming `operation`) a chain index past the chains.
    void CheckChain(unsigned int chain, const char* operation) const;
    /// Follows the engine node; Ogre's refusal throws E_INVALID_OPERATION naming `operation`.
    void Follow(Ogre::Node* node, const char* operation);

    /// The trail's name, handed out by reference.
    std::string trailName;
};

}

#endif
