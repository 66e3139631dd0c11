#ifndef PRISMANE_BILLBOARDCHAIN_H
#define PRISMANE_BILLBOARDCHAIN_H

// The API object of an Ogre billboard chain.

#include "graphics/bridge/Wrapper.h"
#include "graphics/objects/BillboardChainElement.h"
#include "graphics/objects/ChainLayout.h"

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardChain.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace TorvaneApi
{

/// A billboard chain of the scene; the chain's user bindings hold its link.
///
/// Ogre's element records carry no link, so this object keeps the API
/// objects of its elements, one per record, keyed by chain and place in the
/// chain's storage. It drops them when their records stop holding their
/// elements (a removal, an element pushed out at the tail, a rebuild of the
/// storage) and with itself when the chain goes.
class CBillboardChain : public CWrapper<IBillboardChain, Ogre::BillboardChain>
{
public:
    CBillboardChain(Ogre::BillboardChain* chain, const FacadeRef& theFacade);
    ~CBillboardChain() override;

    /// The chain's property table (every chain shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// A new chain of that name through the facade, with this chain's
    /// stored values, maximum, number of chains and elements in their order
    /// (the second argument is not used); null without a facade.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;

    /// Writes `changed` into the element whose record is `record`; a record
    /// no longer holding an element of that chain is left as it is. Inline:
    /// an element's move every frame makes no call of the engine's own
    /// before Ogre's.
    void WriteElement(unsigned int chain, const Ogre::BillboardChain::Element* record,
                      const Ogre::BillboardChain::Element& changed)
    {
        const long long index = Prismane::IndexInChain(*GetOgreObject(), chain, record);
        if (index >= 0)
            GetOgreObject()->updateChainElement(chain, static_cast<size_t>(index), changed);
    }
    /// Deletes the element's API object (its own release asks for this).
    void DropElement(const CBillboardChainElement* element);

    IGraphicsInterface* GetParent() override { return GetFacade(); }
    void SetRenderingDistance(float distance) override;
    float GetRenderingDistance() override { return GetOgreObject()->getRenderingDistance(); }
    void SetMaxChainElements(unsigned int maxElements) override;
    unsigned int GetMaxChainElements() override;
    void SetNumberOfChains(unsigned int chains) override;
    unsigned int GetNumberOfChains() override;
    void SetUseTextureCoords(bool use) override { GetOgreObject()->setUseTextureCoords(use); }
    bool GetUseTextureCoords() override { return GetOgreObject()->getUseTextureCoords(); }
    void SetTextureCoordDirection(bool useU, bool useV) override;
    void SetOtherTextureCoordRange(float start, float end) override;
    float GetOtherTextureCoordRangeStart() override { return GetOgreObject()->getOtherTextureCoordRange()[0]; }
    float GetOtherTextureCoordRangeEnd() override { return GetOgreObject()->getOtherTextureCoordRange()[1]; }
    void SetUseVertexColours(bool use) override { GetOgreObject()->setUseVertexColours(use); }
    bool GetUseVertexColours() override { return GetOgreObject()->getUseVertexColours(); }
    void SetDynamic(bool dynamic) override { GetOgreObject()->setDynamic(dynamic); }
    bool GetDynamic() override { return GetOgreObject()->getDynamic(); }
    unsigned int GetChainElementNum(unsigned int chain) override;
    IBillboardChainElement* AddChainElement(unsigned int chain, TorvaneMath::CVector3 position, float width,
                                            float texCoord, const CColourValue& colour) override;
    void UpdateChainElement(unsigned int chain, unsigned int element, TorvaneMath::CVector3 position, float width,
                            float texCoord, const CColourValue& colour) override;
    void UpdateChainElement(unsigned int chain, unsigned int element, IBillboardChainElement* from) override;
    IBillboardChainElement* GetChainElement(unsigned int chain, unsigned int element) override;
    void RemoveChainElement(unsigned int chain) override;
    TorvaneMath::CVector3 GetChainElementPosition(unsigned int chain, unsigned int element) override;
    float GetChainElementWidth(unsigned int chain, unsigned int element) override;
    float GetChainElementTexCoord(unsigned int chain, unsigned int element) override;
    CColourValue GetChainElementColour(unsigned int chain, unsigned int element) override;
    std::string GetMaterialName() override { return GetOgreObject()->getMaterialName(); }
    void SetMaterialName(const std::string& name) override { GetOgreObject()->setMaterialName(name); }
    /// The material's API object, made on first use; an engine failure throws E_ITEM_NOT_FOUND.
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
    bool GetPolygonModeOverrideable() override;
    void SetRenderQueueGroup(unsigned short group) override;
    unsigned short GetRenderQueueGroup() override { return GetOgreObject()->getRenderQueueGroup(); }
    TorvaneMath::CVector3 GetAbsolutePosition() override;
    TorvaneMath::CQuaternion GetAbsoluteOrientation() override;
    unsigned int GetLightMask() override { return GetOgreObject()->getLightMask(); }
    void SetLightMask(unsigned int mask) override { GetOgreObject()->setLightMask(mask); }

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Where an element's record lies: its chain and its place in storage.
    typedef std::pair<unsigned int, const Ogre::BillboardChain::Element*> ElementKey;

    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();
    /// Refuses (E_ITEM_NOT_FOUND, naming `operation`) a chain index at or past the number of chains.
    void CheckChain(unsigned int chain, const char* operation) const;
    /// The record at those indexes; out of range: E_ITEM_NOT_FOUND naming `operation`.
    const Ogre::BillboardChain::Element& Record(unsigned int chain, unsigned int element, const char* operation) const;
    /// Deletes the API object of the record, if any.
    void DropRecord(unsigned int chain, const Ogre::BillboardChain::Element* record);
    /// Deletes every element API object: the storage they point into is rebuilt.
    void DropAllElements();

    std::map<ElementKey, std::unique_ptr<CBillboardChainElement>> elements;
};

}

#endif
