#ifndef PRISMANE_BILLBOARD_H
#define PRISMANE_BILLBOARD_H

// The API object of one billboard of a billboard set. Only the set's API
// object makes one and keeps it (billboards have no user bindings); it holds
// no facade of its own.

#include <TorvaneApi/Graphics.h>

#include <OGRE/OgreBillboard.h>

namespace TorvaneApi
{

class CBillboardSet;

/// Borrows the billboard: it lives in its set's pool.
class CBillboard final : public IBillboard
{
public:
    /// The API object of `billboard` of `set`, made at `index`. Inline: a
    /// set being filled makes one for every billboard.
    CBillboard(Ogre::Billboard* theBillboard, CBillboardSet* theSet, int theIndex)
        : index(theIndex), billboard(theBillboard), set(theSet)
    {
    }
    CBillboard(const CBillboard&) = delete;
    CBillboard& operator=(const CBillboard&) = delete;

    /// The billboard's property table (every billboard shares it).
    static const Core::CPropertyTable& ClassProperties();

    /// The wrapped billboard.
    Ogre::Billboard* GetOgreObject() const { return billboard; }
    /// The set's API object.
    CBillboardSet* GetParentSet() const { return set; }
    /// A pooled billboard taken again: its API object answers the new index.
    void Reuse(int newIndex) { index = newIndex; }

    /// A new billboard of the parent set at this one's position and colour,
    /// with this one's stored values; neither argument is used.
    Core::CBase* Clone(const std::string& name, Core::CBase* unused) override;
    /// The set that keeps it releases it.
    void ReleaseApiObject() override;

    int GetIndex() override { return index; }
    IBillboardSet* GetParent() override;
    /// Finite.
    void SetRotation(const TorvaneMath::CRadian& rotation) override;
    TorvaneMath::CRadian GetRotation() override;
    /// Finite; the set recomputes its bounds.
    void SetPosition(float x, float y, float z) override;
    void SetPosition(const TorvaneMath::CVector3& position) override;
    TorvaneMath::CVector3 GetPosition() override;
    /// Finite, not negative.
    void SetDimensions(float width, float height) override;
    void ResetDimensions() override { billboard->resetDimensions(); }
    /// Finite.
    void SetColour(const CColourValue& colour) override;
    CColourValue GetColour() override;
    bool HasOwnDimensions() override { return billboard->hasOwnDimensions(); }
    float GetOwnWidth() override;
    float GetOwnHeight() override;
    bool IsUsingTexCoordsRect() override { return billboard->isUseTexcoordRect(); }
    void SetTexCoordIndex(short index) override;
    short GetTexCoordIndex() override { return static_cast<short>(billboard->getTexcoordIndex()); }
    /// Finite.
    void SetTexCoordRect(float left, float top, float right, float bottom) override;
    void SetTexCoordRect(const TorvaneMath::CRectangle& rect) override;
    TorvaneMath::CRectangle GetTexCoordRect() override;
    float GetTexCoordRectLeft() override { return billboard->getTexcoordRect().left; }
    float GetTexCoordRectTop() override { return billboard->getTexcoordRect().top; }
    float GetTexCoordRectRight() override { return billboard->getTexcoordRect().right; }
    float GetTexCoordRectBottom() override { return billboard->getTexcoordRect().bottom; }

    /// Gives the billboard its own width, keeping its height (the set's
    /// default while it has none of its own).
    void SetOwnWidth(float width);
    /// Gives the billboard its own height, keeping its width (likewise).
    void SetOwnHeight(float height);
    /// The index the set has a rectangle for: `wanted`, or 0.
    Ogre::uint16 TexCoordIndexWithin(int wanted) const;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    /// The rows of ClassProperties, built once.
    static Core::CPropertyTable BuildPropertyTable();

    // The index first: it fits in the padding at the end of the base, and a
    // set's API objects are many, so each one's size counts in lines of the
    // cache (three, with the base's rarely used texts kept aside).
    int index;
    Ogre::Billboard* billboard;
    CBillboardSet* set;
};

}

#endif
