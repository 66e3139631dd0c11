/*
 * Connects four component kinds to billboard graphics: sets and chains, which are found by name,
 * and the single billboards and chain elements inside them, which are found by number. The two
 * inner kinds first link their owner and then look the object up in it, so their property rows
 * depend on order. Their transform getters read the live object and keep the value in a cached
 * member, while the setters translate position, orientation or scale into the few quantities a
 * billboard or element has. AddBillboardComponents registers the creators under the kind names.
 */
#include "logic/components/BillboardComponents.h"

#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneMath/Angle.h>

using TorvaneApi::IBillboard;
using TorvaneApi::IBillboardChain;
using TorvaneApi::IBillboardChainElement;
using TorvaneApi::IBillboardSet;
using TorvaneMath::CQuaternion;
using TorvaneMath::CRadian;
using TorvaneMath::CVector3;

namespace Axilane
{

namespace
{

/// The axis a billboard turns about.
const CVector3 kBillboardAxis(0, 1, 0);

/// An element's width from a scale: the mean of its parts, taken with the
/// factor 0.33 rather than a third on purpose, so that widths already set
/// through scales stay as they were.
float ElementWidth(const CVector3& scale)
{
    // A scale of (2, 2, 2) gives 6 * 0.33 = 1.98, slightly less than 2. All three parts count, so
    // (6, 0, 0) gives the same width.
    return (scale.x + scale.y + scale.z) * 0.33f;
}

}

// ---- CComponentBillboardSet -------------------------------------------------------

const Core::CPropertyTable& CComponentBillboardSet::ClassProperties()
{
    // "Object" is bound straight to componentObject here, since a set is looked up by name in the
    // graphics interface and needs no owner to be linked first.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentBillboardSet", ".\\ComponentBillboardSet.cpp"), kPlaceable), "Object",
                  Core::CPT_BILLBOARDSET, "The billboard set, by name", &CComponentBillboardSet::componentObject,
                  &TorvaneApi::IGraphicsInterface::BillboardSetGet)
            .Build();
    return table;
}

void CComponentBillboardSet::SetVisible(bool shown)
{
    // The lambda supplies just the call on the set. The kinds for a single billboard and a single
    // element have no such override and keep the inherited behavior.
    ShownLinked(shown, [](IBillboardSet& set, bool flag) { set.SetVisible(flag); });
}

// ---- CComponentBillboard ----------------------------------------------------------

const Core::CPropertyTable& CComponentBillboard::ClassProperties()
{
    // The named link fills billboardSet, the owner, and not the component's object. It has to come
    // before "Object", whose setter asks that set for the billboard.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentBillboard", ".\\ComponentBillboard.cpp"), kPlaceable), "BillboardSet",
                  Core::CPT_BILLBOARDSET, "The billboard set holding the billboard", &CComponentBillboard::billboardSet,
                  &TorvaneApi::IGraphicsInterface::BillboardSetGet)
            .Linked("Object", Core::CPT_INT, Core::CPropertyTable::READ_ONLY, "The billboard, by its index in the set",
                    [](CComponentBillboard& c) {
                        // An unlinked component gives 0 instead of reading through null, which is
                        // the same text as a link to index 0.
                        return SceneComponents::NumberText(c.componentObject != nullptr ? c.componentObject->GetIndex()
                                                                                         : 0);
                    },
                    [](CComponentBillboard& c, const std::string& text) {
                        // Without a set there is nothing to index, so the previous link is kept
                        // rather than cleared.
                        if (text.empty() || c.billboardSet == nullptr)
                            return;
                        // Whatever the set returns for the index replaces the link; billboardSet
                        // itself is unchanged.
                        c.componentObject = c.billboardSet->GetBillboard(
                            static_cast<unsigned int>(Core::PropertyText::ToInteger<int>(text)));
                    })
            .Build();
    return table;
}

void CComponentBillboard::SetComponentObject(IBillboard* billboard)
{
    componentObject = billboard;
    // Taking the owner from the billboard keeps the pair consistent: an index later written to
    // "Object" is looked up in the set this billboard belongs to.
    billboardSet = billboard != nullptr ? billboard->GetParent() : nullptr;
}

CVector3& CComponentBillboard::GetPosition()
{
    // The method returns a reference, so the value read from the billboard has to be kept in the
    // member; a reference to the lambda's own result would dangle.
    return Refreshed(position, [](IBillboard& billboard) { return billboard.GetPosition(); });
}

CQuaternion& CComponentBillboard::GetOrientation()
{
    return Refreshed(orientation, [](IBillboard& billboard) {
        // Builds the quaternion from one angle and the fixed axis. A rotation of 0 gives the
        // identity, and a quarter turn gives about w = 0.707 and y = 0.707 with x and z at 0.
        return CQuaternion(billboard.GetRotation(), kBillboardAxis);
    });
}

CVector3& CComponentBillboard::GetScale()
{
    return Refreshed(scale, [](IBillboard& billboard) {
        // Uses the billboard's own size, the counterpart of SetDimensions in SetScale.
        return CVector3(billboard.GetOwnWidth(), billboard.GetOwnHeight(), 0);
    });
}

void CComponentBillboard::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](IBillboard& billboard, const CVector3& v) { billboard.SetPosition(v); });
}

void CComponentBillboard::SetOrientation(const CQuaternion& value)
{
    Forwarded(orientation, value, [](IBillboard& billboard, const CQuaternion& q) {
        CRadian angle;
        CVector3 axis;
        // Fills both outputs, but a billboard has room for one angle only. Quarter turns about x
        // and about z therefore set the same rotation.
        q.ToAngleAxis(angle, axis);
        billboard.SetRotation(angle);
    });
}

void CComponentBillboard::SetScale(const CVector3& value)
{
    // A scale of (4, 2, 9) makes the billboard 4 wide and 2 high; the 9 is not passed on, and
    // GetScale reports z as 0.
    Forwarded(scale, value, [](IBillboard& billboard, const CVector3& v) { billboard.SetDimensions(v.x, v.y); });
}

// ---- CComponentBillboardChain -----------------------------------------------------

const Core::CPropertyTable& CComponentBillboardChain::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentBillboardChain", ".\\ComponentBillboardChain.cpp"), kPlaceable), "Object",
                  Core::CPT_BILLBOARDCHAIN, "The billboard chain, by name", &CComponentBillboardChain::componentObject,
                  &TorvaneApi::IGraphicsInterface::BillboardChainGet)
            .Build();
    return table;
}

void CComponentBillboardChain::SetVisible(bool shown)
{
    ShownLinked(shown, [](IBillboardChain& chain, bool flag) { chain.SetVisible(flag); });
}

// ---- CComponentBillboardChainElement ----------------------------------------------

const Core::CPropertyTable& CComponentBillboardChainElement::ClassProperties()
{
    // Three rows build on each other: the billboard chain, the chain number in it, then the
    // element's index. With "Chain" at 1, the text "3" in "Object" asks for GetChainElement(1, 3).
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentBillboardChainElement", ".\\ComponentBillboardChainElement.cpp"),
                             kPlaceable),
                  "BillboardChain", Core::CPT_BILLBOARDCHAIN, "The billboard chain holding the element",
                  &CComponentBillboardChainElement::billboardChain, &TorvaneApi::IGraphicsInterface::BillboardChainGet)
            .Linked("Chain", Core::CPT_INT, Core::CPropertyTable::READ_ONLY,
                    "The number of the element's chain in the billboard chain",
                    [](CComponentBillboardChainElement& c) { return SceneComponents::NumberText(c.chainIndex); },
                    [](CComponentBillboardChainElement& c, const std::string& text) {
                        // Stores the number without a new lookup. An element that is already
                        // linked stays linked until "Object" is written again.
                        c.chainIndex = Core::PropertyText::ToInteger<int>(text);
                    })
            .Linked("Object", Core::CPT_INT, Core::CPropertyTable::READ_ONLY, "The element, by its index in its chain",
                    [](CComponentBillboardChainElement& c) {
                        return SceneComponents::NumberText(c.componentObject != nullptr ? c.componentObject->GetIndex()
                                                                                         : 0);
                    },
                    [](CComponentBillboardChainElement& c, const std::string& text) {
                        // Tests the owner only; the chain number is handed to GetChainElement as
                        // it stands.
                        if (text.empty() || c.billboardChain == nullptr)
                            return;
                        c.componentObject =
                            c.billboardChain->GetChainElement(c.chainIndex, Core::PropertyText::ToInteger<int>(text));
                    })
            .Build();
    return table;
}

void CComponentBillboardChainElement::SetComponentObject(IBillboardChainElement* element)
{
    componentObject = element;
    billboardChain = element != nullptr ? element->GetParent() : nullptr;
    // Set along with the other two fields, so the "Chain" row describes the linked element and a
    // later "Object" text is resolved in that element's own chain.
    chainIndex = element != nullptr ? element->GetChainIndex() : 0;
}

CVector3& CComponentBillboardChainElement::GetPosition()
{
    return Refreshed(position, [](IBillboardChainElement& element) { return element.GetPosition(); });
}

CVector3& CComponentBillboardChainElement::GetScale()
{
    // The width appears in x alone, while SetScale sums all parts and multiplies by 0.33, so the
    // two are not inverses: a width of 2 reads as (2, 0, 0), and setting that scale gives 0.66.
    return Refreshed(scale, [](IBillboardChainElement& element) { return CVector3(element.GetWidth(), 0, 0); });
}

void CComponentBillboardChainElement::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](IBillboardChainElement& element, const CVector3& v) { element.SetPosition(v); });
}

void CComponentBillboardChainElement::SetScale(const CVector3& value)
{
    Forwarded(scale, value, [](IBillboardChainElement& element, const CVector3& v) {
        element.SetWidth(ElementWidth(v));
    });
}

// ---- creators ----------------------------------------------------------------------

void AddBillboardComponents(SceneComponentCreators& creators)
{
    // Keys are the kind names, each paired with the creator instantiated for its class; adding a
    // kind needs a line here as well as its class.
    creators["BillboardSet"] = &CreateSceneComponent<CComponentBillboardSet>;
    creators["Billboard"] = &CreateSceneComponent<CComponentBillboard>;
    creators["BillboardChain"] = &CreateSceneComponent<CComponentBillboardChain>;
    creators["BillboardChainElement"] = &CreateSceneComponent<CComponentBillboardChainElement>;
}

}
