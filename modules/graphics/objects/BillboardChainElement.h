#ifndef PRISMANE_BILLBOARDCHAINELEMENT_H
#define PRISMANE_BILLBOARDCHAINELEMENT_H

// The API object of one element of a billboard chain.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboardChain.h>

namespace TorvaneApi
{

class CBillboardChain;

/// One element of a chain of a billboard chain. It points at the element's
/// record in the chain's storage, which stays in place while elements are
/// added and removed around it; the chain's API object owns it and drops it
/// when the record stops holding its element (removed, pushed out at the
/// tail, the storage rebuilt) or the chain goes. Writes go through the
/// chain, which rebuilds its buffers from them.
class CBillboardChainElement : public IBillboardChainElement
{
public:
    /// Made only by the chain's API object, for the record at those indexes.
    CBillboardChainElement(const Ogre::BillboardChain::Element* record, CBillboardChain* parent, short chainIndex,
                           int index);

    /// The element's property table (every element shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The record this object points at.
    const Ogre::BillboardChain::Element& Record() const { return *record; }

    /// A copy of this element added at the head of the same chain, named
    /// `name`, with this element's stored values (the second argument is
    /// not used).
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;
    /// The chain asks to drop this object: released with the chain's consent.
    void ReleaseApiObject() override;

    int GetChainIndex() override { return chainIndex; }
    int GetIndex() override { return index; }
    IBillboardChain* GetParent() override;
    void SetPosition(const TorvaneMath::CVector3& position) override;
    void SetWidth(float width) override;
    void SetTextCoord(float texCoord) override;
    void SetColour(const CColourValue& colour) override;
    TorvaneMath::CVector3 GetPosition() override;
    float GetWidth() override { return record->width; }
    float GetTextCoord() override { return record->texCoord; }
    CColourValue GetColour() override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// Writes `changed` (a copy of the record with one part new) through the chain.
    void Write(const Ogre::BillboardChain::Element& changed);

    const Ogre::BillboardChain::Element* record;
    CBillboardChain* parent;
    short chainIndex;
    int index;
};

}

#endif
