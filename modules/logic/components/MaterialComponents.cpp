/*
 * Builds the property tables, parent links and creators for components that carry a material, a
 * technique, a pass or a texture unit. Each table resolves text from the top down: a lower row
 * looks its object up in the object linked by the row above, behind a predicate that tests the
 * links it relies on. For the three lower kinds, SetComponentObject works the other way and reads
 * the parents off the given object. Both routes write the same links, so the predicates judge
 * whatever was linked last.
 */
#include "logic/components/MaterialComponents.h"

#include <TorvaneApi/GraphicsResources.h>

namespace Axilane
{

namespace
{

// The parents of a linked object, read from the object itself.
TorvaneApi::ITechnique* TechniqueOf(TorvaneApi::IPass* pass) { return pass != nullptr ? pass->GetParent() : nullptr; }

// Null passes straight through, so these helpers can be chained from an unlinked object: each
// parent above it comes out null instead of being asked for through a null pointer.
TorvaneApi::IMaterial* MaterialOf(TorvaneApi::ITechnique* technique)
{
    return technique != nullptr ? technique->GetParent() : nullptr;
}

TorvaneApi::IPass* PassOf(TorvaneApi::ITextureUnitState* unit) { return unit != nullptr ? unit->GetParent() : nullptr; }

}

// ---- CComponentMaterial ------------------------------------------------------------

const Core::CPropertyTable& CComponentMaterial::ClassProperties()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the components of this kind share one table.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentMaterial", ".\\ComponentMaterial.cpp"), kNotPlaceable), "Object",
                  Core::CPT_MATERIAL, "The material, by name", &CComponentMaterial::componentObject,
                  &TorvaneApi::IGraphicsInterface::MaterialGet)
            .Build();
    return table;
}

// ---- CComponentTechnique -----------------------------------------------------------

const Core::CPropertyTable& CComponentTechnique::ClassProperties()
{
    // The inner call adds "Material" before the outer one adds "Object". GetTechnique is a member
    // of the material, so the "Object" row needs materialLink filled first, which is what
    // HasMaterial tests.
    static const Core::CPropertyTable table =
        ChainLink(NamedLink(CommonRows(Rows("CComponentTechnique", ".\\ComponentTechnique.cpp"), kNotPlaceable),
                            "Material", Core::CPT_MATERIAL, "The material the technique is found in",
                            &CComponentTechnique::materialLink, &TorvaneApi::IGraphicsInterface::MaterialGet),
                  "Object", Core::CPT_TECHNIQUE, "The technique, by name in the material",
                  &CComponentTechnique::componentObject, &CComponentTechnique::materialLink,
                  &TorvaneApi::IMaterial::GetTechnique, &CComponentTechnique::HasMaterial)
            .Build();
    return table;
}

void CComponentTechnique::SetComponentObject(TorvaneApi::ITechnique* object)
{
    componentObject = object;
    // Taken from the new object, not kept from an earlier look-up, so linking a technique of
    // another material moves this link too.
    materialLink = MaterialOf(object);
}

// Static with the component as its argument, so its plain address can be handed to ChainLink in
// the table above.
bool CComponentTechnique::HasMaterial(const CComponentTechnique& component)
{
    return component.materialLink != nullptr;
}

// ---- CComponentPass ----------------------------------------------------------------

const Core::CPropertyTable& CComponentPass::ClassProperties()
{
    // Each ChainLink names the link it fills, then the link it searches: "Technique" fills
    // techniqueLink out of materialLink, and "Object" fills componentObject out of techniqueLink.
    static const Core::CPropertyTable table =
        ChainLink(ChainLink(NamedLink(CommonRows(Rows("CComponentPass", ".\\ComponentPass.cpp"), kNotPlaceable),
                                      "Material", Core::CPT_MATERIAL, "The material the technique is found in",
                                      &CComponentPass::materialLink, &TorvaneApi::IGraphicsInterface::MaterialGet),
                            "Technique", Core::CPT_TECHNIQUE, "The technique the pass is found in",
                            &CComponentPass::techniqueLink, &CComponentPass::materialLink,
                            &TorvaneApi::IMaterial::GetTechnique, &CComponentPass::HasMaterial),
                  "Object", Core::CPT_PASS, "The pass, by name in the technique", &CComponentPass::componentObject,
                  &CComponentPass::techniqueLink, &TorvaneApi::ITechnique::GetPass, &CComponentPass::HasTechnique)
            .Build();
    return table;
}

void CComponentPass::SetComponentObject(TorvaneApi::IPass* object)
{
    componentObject = object;
    techniqueLink = TechniqueOf(object);
    // Reads the techniqueLink set just above; moved before that line, it would pick the material
    // of the previous technique.
    materialLink = MaterialOf(techniqueLink);
}

bool CComponentPass::HasMaterial(const CComponentPass& component) { return component.materialLink != nullptr; }

// A pass is found in its technique alone: the material link is not consulted.
bool CComponentPass::HasTechnique(const CComponentPass& component) { return component.techniqueLink != nullptr; }

// ---- CComponentTextureUnitState ----------------------------------------------------

const Core::CPropertyTable& CComponentTextureUnitState::ClassProperties()
{
    typedef CComponentTextureUnitState Unit;
    // The nesting reads from the inside out. For the texts "M", "T", "P" and "U", MaterialGet
    // finds M, GetTechnique asks M for T, GetPass asks T for P, and GetTextureUnitState asks P for
    // U. A new level must be nested at its place in this chain, with a predicate that covers the
    // links above it.
    static const Core::CPropertyTable table =
        ChainLink(
            ChainLink(ChainLink(NamedLink(CommonRows(Rows("CComponentTextureUnitState",
                                                          ".\\ComponentTextureUnitState.cpp"),
                                                     kNotPlaceable),
                                          "Material", Core::CPT_MATERIAL, "The material the technique is found in",
                                          &Unit::materialLink, &TorvaneApi::IGraphicsInterface::MaterialGet),
                                "Technique", Core::CPT_TECHNIQUE, "The technique the pass is found in",
                                &Unit::techniqueLink, &Unit::materialLink, &TorvaneApi::IMaterial::GetTechnique,
                                &Unit::HasMaterial),
                      "Pass", Core::CPT_PASS, "The pass the texture unit is found in", &Unit::passLink,
                      &Unit::techniqueLink, &TorvaneApi::ITechnique::GetPass, &Unit::HasTechnique),
            "Object", Core::CPT_TEXTUREUNIT, "The texture unit, by name in the pass", &Unit::componentObject,
            &Unit::passLink, &TorvaneApi::IPass::GetTextureUnitState, &Unit::HasPass)
            .Build();
    return table;
}

void CComponentTextureUnitState::SetComponentObject(TorvaneApi::ITextureUnitState* object)
{
    componentObject = object;
    // Climbs one parent at a time, each step starting from the link just written, so the order
    // pass, technique, material must stay. A null at one step clears the links above it as well.
    passLink = PassOf(object);
    techniqueLink = TechniqueOf(passLink);
    materialLink = MaterialOf(techniqueLink);
}

bool CComponentTextureUnitState::HasMaterial(const CComponentTextureUnitState& component)
{
    return component.materialLink != nullptr;
}

// A pass is looked up only under a material and a technique both linked.
bool CComponentTextureUnitState::HasTechnique(const CComponentTextureUnitState& component)
{
    return component.materialLink != nullptr && component.techniqueLink != nullptr;
}

// Needs the whole chain: a linked pass with a null materialLink still gives false, because
// HasTechnique here tests both upper links. The predicate of the same name in CComponentPass
// accepts a technique without its material.
bool CComponentTextureUnitState::HasPass(const CComponentTextureUnitState& component)
{
    return HasTechnique(component) && component.passLink != nullptr;
}

// ---- creators ----------------------------------------------------------------------

void AddMaterialComponents(SceneComponentCreators& creators)
{
    // Only the creator's address is stored; no component is made here. The keys are the kinds'
    // short names, not the class names given to Rows.
    creators["Material"] = &CreateSceneComponent<CComponentMaterial>;
    creators["Technique"] = &CreateSceneComponent<CComponentTechnique>;
    creators["Pass"] = &CreateSceneComponent<CComponentPass>;
    creators["TextureUnitState"] = &CreateSceneComponent<CComponentTextureUnitState>;
}

}
