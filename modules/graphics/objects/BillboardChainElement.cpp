/*
 * Puts an API object in front of one record of an Ogre billboard chain and keeps no copy of the
 * record's numbers. Getters read the record directly; a setter copies it, changes one part and
 * sends the copy through the parent chain, which looks up the record's current place and has Ogre
 * store it. The property rows use the same getters and setters, so text and direct calls share one
 * write path. Record and parent are borrowed pointers used without a null test, so this object may
 * not outlive either.
 */
#include "graphics/objects/BillboardChainElement.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/BillboardChain.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <cmath>
#include <cstdint>

namespace TorvaneApi
{

namespace
{

using Prismane::FixedText;
using Prismane::FromOgre;
using Prismane::ToOgre;
typedef Ogre::BillboardChain::Element Element;
typedef Core::CPropertyTable T;

/// The function a refusal of an element operation names.
std::string ChainElementFunction(const char* operation)
{
    // `operation` is a method name or a row name, so the row "Width" is refused as
    // "TorvaneApi::CBillboardChainElement::Width".
    return std::string("TorvaneApi::CBillboardChainElement::") + operation;
}

/// A float row's number, finite, or refused naming the row.
float ChainElementReal(const std::string& text, const char* row)
{
    // The name string is built here on every call, even for good text; the setters pass a lambda
    // instead, which builds it only when called.
    return Core::ValueGuard::FiniteText<float>(text, ChainElementFunction(row));
}

/// Reads and writes one component of the element's position.
struct CElementPositionPart
{
    // 0, 1 or 2 for x, y or z; it also indexes kVectorAxes, so no other value may be stored.
    int axis;

    std::string Read(CBillboardChainElement& element) const
    {
        return FixedText(element.Record().position[static_cast<size_t>(axis)]);
    }
    void Write(CBillboardChainElement& element, const std::string& text) const
    {
        // SetPosition takes a whole vector, so the other two components are read first: at (1, 2,
        // 3), axis 1 with the text "5" moves the element to (1, 5, 3).
        TorvaneMath::CVector3 position = element.GetPosition();
        (axis == 0 ? position.x : axis == 1 ? position.y : position.z) =
            ChainElementReal(text, Prismane::kVectorAxes[axis]);
        element.SetPosition(position);
    }
};

}

// `index` is only what GetIndex reports. Writes do not use it: the chain works out the current
// place from the record's address, which stays right when elements are added around it.
CBillboardChainElement::CBillboardChainElement(const Element* theRecord, CBillboardChain* theParent,
                                               short theChainIndex, int theIndex)
    : record(theRecord), parent(theParent), chainIndex(theChainIndex), index(theIndex)
{
}

const Core::CPropertyTable& CBillboardChainElement::ClassProperties()
{
    typedef CBillboardChainElement E;
    // Built at the first call and then shared, so a row may hold nothing of a particular element;
    // each lambda gets the element as its argument.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<E> builder("TorvaneApi::CBillboardChainElement", "APIGraphicsInterface");
        // A stored row, since Ogre's record has no name to read; the linked rows below go to the
        // record instead.
        builder.Stored("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the billboard chain element")
            .Collection("Position");
        for (int axis = 0; axis < 3; ++axis)
        {
            // Captured by value below, so each of the three rows keeps its own axis after the loop
            // has ended.
            const CElementPositionPart part{axis};
            builder.Linked(Prismane::kVectorAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                           std::string("The ") + Prismane::kVectorAxes[axis] +
                               " axis value of the billboard chain element position",
                           [part](E& e) { return part.Read(e); },
                           [part](E& e, const std::string& text) { part.Write(e, text); });
        }
        return builder.EndCollection()
            .Linked("Width", Core::CPT_FLOAT, T::WRITABLE, "The width of the billboard chain element",
                    [](E& e) { return FixedText(e.GetWidth()); },
                    [](E& e, const std::string& text) { e.SetWidth(ChainElementReal(text, "Width")); })
            .Linked("TexCoord", Core::CPT_FLOAT, T::WRITABLE, "The texture coordinate value of the element",
                    [](E& e) { return FixedText(e.GetTextCoord()); },
                    [](E& e, const std::string& text) { e.SetTextCoord(ChainElementReal(text, "TexCoord")); })
            .Linked("Colour", Core::CPT_COLOUR, T::WRITABLE, "The colour of this billboard chain element",
                    [](E& e) {
                        const CColourValue colour = e.GetColour();
                        // Only red, green and blue go into the number; the element's alpha does
                        // not show in this row.
                        return Core::PropertyText::FromNumber(
                            static_cast<int>(PackColour(CColourValue(colour.r, colour.g, colour.b))));
                    },
                    [](E& e, const std::string& text) {
                        e.SetColour(UnpackColourText(text, ChainElementFunction("Colour")));
                    })
            .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this object has a component attached. If it does then it can attach to a "
                    "logical behavior, actor or execute scripted code")
            .DefaultOption(0)
            .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
            .Build();
    }();
    return table;
}

Core::CBase* CBillboardChainElement::Clone(const std::string& name, Core::CBase*)
{
    // The parent makes the copy because it owns both the record's storage and the API objects; the
    // caller gets a borrowed pointer.
    IBillboardChainElement* copy = parent->AddChainElement(static_cast<unsigned int>(chainIndex), GetPosition(),
                                                           record->width, record->texCoord, GetColour());
    Prismane::CopyCloneValues(*this, *copy);
    // After the copy of the stored texts, which would give back this name.
    copy->SetPropertyValue("Name", name);
    return copy;
}

// The chain deletes this object during the call, so nothing may touch a member afterwards.
void CBillboardChainElement::ReleaseApiObject() { parent->DropElement(this); }

IBillboardChain* CBillboardChainElement::GetParent() { return parent; }

// Inline: the setters below are its only callers, and each move of a frame
// of many elements would otherwise pay a call for it.
inline void CBillboardChainElement::Write(const Element& changed)
{
    parent->WriteElement(static_cast<unsigned int>(chainIndex), record, changed);
}

void CBillboardChainElement::SetPosition(const TorvaneMath::CVector3& position)
{
    // Moved every frame: the plain test first, the refusal's checks only on failure.
    if (__builtin_expect(!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z), 0))
        Prismane::FiniteVector(position, [] { return ChainElementFunction("SetPosition"); });
    // The record is const here and changed only by Ogre. Starting from a full copy keeps the
    // width, texture coordinate and colour as they were.
    Element changed = *record;
    changed.position = Ogre::Vector3(position.x, position.y, position.z);
    Write(changed);
}

void CBillboardChainElement::SetWidth(float width)
{
    Element changed = *record;
    // The check comes before Write, so a refused width leaves the record untouched.
    changed.width = Core::ValueGuard::CheckFinite(width, [] { return ChainElementFunction("SetWidth"); });
    Write(changed);
}

void CBillboardChainElement::SetTextCoord(float texCoord)
{
    Element changed = *record;
    changed.texCoord = Core::ValueGuard::CheckFinite(texCoord, [] { return ChainElementFunction("SetTextCoord"); });
    Write(changed);
}

void CBillboardChainElement::SetColour(const CColourValue& colour)
{
    const auto function = [] { return ChainElementFunction("SetColour"); };
    // All four channels, alpha included, are checked before anything is written, so a colour is
    // taken whole or not at all.
    for (float channel : {colour.r, colour.g, colour.b, colour.a})
        Core::ValueGuard::CheckFinite(channel, function);
    Element changed = *record;
    changed.colour = ToOgre(colour);
    Write(changed);
}

TorvaneMath::CVector3 CBillboardChainElement::GetPosition() { return FromOgre(record->position); }

CColourValue CBillboardChainElement::GetColour() { return FromOgre(record->colour); }

}
