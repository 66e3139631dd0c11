#ifndef AXILANE_MATERIALCOMPONENTS_H
#define AXILANE_MATERIALCOMPONENTS_H

// Components that carry a material or one part of it: a technique of a
// material, a pass of a technique, a texture unit of a pass. The parts are
// found top down: "Material" first, then each link below it in the object
// the link above holds. Setting a link never re-resolves the links below:
// a technique stays linked when "Material" names another material.
//
// The parents are kept in watched links of the kinds' own: the typed
// interfaces' plain parent pointers would dangle once the graphics module
// removes a parent, so the kinds leave those null.

#include "logic/components/ResourceComponent.h"
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

/// A material, found by name.
class CComponentMaterial : public CResourceComponent<CComponentMaterial, TorvaneApi::IComponentMaterial>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Object".
    static const Core::CPropertyTable& ClassProperties();
};

/// A technique, found by name in the linked material.
class CComponentTechnique : public CResourceComponent<CComponentTechnique, TorvaneApi::IComponentTechnique>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Material" and "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Links the technique and its material; null clears both links.
    void SetComponentObject(TorvaneApi::ITechnique* object) override;

private:
    static bool HasMaterial(const CComponentTechnique& component);

    Core::CWatchedPointer<TorvaneApi::IMaterial> materialLink;   ///< the material techniques are found in
};

/// A pass, found by name in the linked technique.
class CComponentPass : public CResourceComponent<CComponentPass, TorvaneApi::IComponentPass>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Material", "Technique" and "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Links the pass, its technique and that technique's material; null clears all three.
    void SetComponentObject(TorvaneApi::IPass* object) override;

private:
    static bool HasMaterial(const CComponentPass& component);
    static bool HasTechnique(const CComponentPass& component);

    Core::CWatchedPointer<TorvaneApi::IMaterial> materialLink;     ///< the material techniques are found in
    Core::CWatchedPointer<TorvaneApi::ITechnique> techniqueLink;   ///< the technique passes are found in
};

/// A texture unit, found by name in the linked pass.
class CComponentTextureUnitState
    : public CResourceComponent<CComponentTextureUnitState, TorvaneApi::IComponentTextureUnitState>
{
public:
    using CResourceComponent::CResourceComponent;

    /// The common rows, then "Material", "Technique", "Pass" and "Object".
    static const Core::CPropertyTable& ClassProperties();
    /// Links the unit and its pass, technique and material; null clears all four.
    void SetComponentObject(TorvaneApi::ITextureUnitState* object) override;

private:
    static bool HasMaterial(const CComponentTextureUnitState& component);
    static bool HasTechnique(const CComponentTextureUnitState& component);
    static bool HasPass(const CComponentTextureUnitState& component);

    Core::CWatchedPointer<TorvaneApi::IMaterial> materialLink;     ///< the material techniques are found in
    Core::CWatchedPointer<TorvaneApi::ITechnique> techniqueLink;   ///< the technique passes are found in
    Core::CWatchedPointer<TorvaneApi::IPass> passLink;             ///< the pass units are found in
};

}

#endif
