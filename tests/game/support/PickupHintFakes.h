#ifndef TESTS_GAME_PICKUPHINTFAKES_H
#define TESTS_GAME_PICKUPHINTFAKES_H

// The graphics the pickup hints draw with: an overlay that keeps its
// elements, border panel elements by name that keep their size, place and
// material (a name taken twice is refused, as the renderer does), the
// project's icon materials and the copies made of them, which live until
// they are removed, with the texture unit that blinks; a GUI render area of
// 1000 by 500 and a camera looking down on 20 by 20 world units.

#include "tests/support/StubGUIInterface.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/ResourceStubs.h"
#include "tests/support/graphics/StubCamera.h"

#include "game/screens/windows/PickupItemUI.h"

#include <Core/CoreException.h>
#include <TorvaneMath/Vector2.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PickupHintFakes
{

using TorvaneMath::CVector3;

[[noreturn]] inline void Missing(const std::string& what)
{
    throw Core::CCoreException(Core::CCoreException::E_ITEM_NOT_FOUND, "No " + what, "PickupHintFakes", "test",
                               __LINE__);
}

/// An icon or badge element that keeps its size, place and material.
class CElement : public ResourceStubs::CStubOverlayBorderPanelElement
{
public:
    void SetMetricsMode(TorvaneApi::METRICS_MODE mode) override { metrics = mode; }
    void SetDimensions(float width, float height) override
    {
        w = width;
        h = height;
    }
    float GetWidth() override { return w; }
    float GetHeight() override { return h; }
    void SetPosition(float theLeft, float theTop) override
    {
        left = theLeft;
        top = theTop;
    }
    void SetMaterialName(std::string name) override { material = name; }

    TorvaneApi::METRICS_MODE metrics = TorvaneApi::GGMM_RELATIVE;
    float w = 0.0f, h = 0.0f, left = 0.0f, top = 0.0f;
    std::string material;
};

/// The first texture unit of an icon material's copy: its last alpha operation.
class CUnit : public ResourceStubs::CStubTextureUnitState
{
public:
    void SetAlphaOperation(TorvaneApi::LAYER_BLEND_OPERATION_EX operation, TorvaneApi::LAYER_BLEND_SOURCE first,
                           TorvaneApi::LAYER_BLEND_SOURCE second, float argument1, float argument2, float) override
    {
        blinkOp = operation == TorvaneApi::GLBX_SOURCE1 && first == TorvaneApi::GLBS_MANUAL &&
                  second == TorvaneApi::GLBS_CURRENT && argument2 == 1.0f;
        alpha = argument1;
    }

    bool blinkOp = false;
    float alpha = -1.0f;   ///< -1: never set
};

class CPass : public ResourceStubs::CStubPass
{
public:
    using CStubPass::GetTextureUnitState;
    TorvaneApi::ITextureUnitState* GetTextureUnitState(unsigned short index) override
    {
        return index == 0 ? &unit : nullptr;
    }
    CUnit unit;
};

class CTechnique : public ResourceStubs::CStubTechnique
{
public:
    using CStubTechnique::GetPass;
    TorvaneApi::IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }
    CPass pass;
};

class CGraphics;

/// A material of the project, or a copy of one, which copies itself into the graphics.
class CMaterial : public ResourceStubs::CStubMaterial
{
public:
    CMaterial(CGraphics& theGraphics, const std::string& name) : graphics(theGraphics) { SetName(name); }
    Core::CBase* Clone(const std::string& name, Core::CBase*) override;
    using CStubMaterial::GetTechnique;
    TorvaneApi::ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }

    CGraphics& graphics;
    CTechnique technique;
};

class COverlay : public ResourceStubs::CStubOverlay
{
public:
    void Show() override { shown = true; }
    void Add2dElement(TorvaneApi::IOverlayContainer* element) override { elements.push_back(element); }
    void Remove2dElement(TorvaneApi::IOverlayContainer* element) override
    {
        for (auto at = elements.begin(); at != elements.end(); ++at)
            if (*at == element)
            {
                elements.erase(at);
                return;
            }
        Missing("element on the overlay");
    }

    bool shown = false;
    std::vector<TorvaneApi::IOverlayContainer*> elements;
};

/// The graphics: the overlay (once made), elements by name (a name taken
/// twice is refused, as the renderer does), the project's materials and
/// the copies made of them, which live until they are removed.
class CGraphics : public CStubGraphicsInterface
{
public:
    CGraphics()
    {
        for (const char* name : {"Icons/Pistol", "Icons/Coins", "Dedaro/LootIcons/Doctrine"})
            materials[name] = std::make_unique<CMaterial>(*this, name);
    }
    TorvaneApi::IOverlay* OverlayGet(const std::string& name) override
    {
        if (overlayMade && name == Ashgrave::CPickupItemUI::kOverlayName)
            return &overlay;
        Missing("overlay " + name);
    }
    TorvaneApi::IOverlay* OverlayAdd(const std::string& name) override
    {
        added = name;
        overlayMade = true;
        return &overlay;
    }
    TorvaneApi::IOverlayBorderPanelElement* CreateOverlayBorderPanelElement(const std::string& name, bool) override
    {
        std::unique_ptr<CElement>& made = elements[name];
        if (made)
            throw Core::CCoreException(Core::CCoreException::E_ITEM_NOT_FOUND, "Taken " + name, "Create", "test",
                                       __LINE__);
        made = std::make_unique<CElement>();
        return made.get();
    }
    void DestroyOverlayElement(const std::string& name, bool) override
    {
        if (elements.erase(name) == 0)
            Missing("element " + name);
    }
    TorvaneApi::IMaterial* MaterialGet(std::string name) override
    {
        const auto found = materials.find(name);
        if (found == materials.end())
            Missing("material " + name);
        return found->second.get();
    }
    using CStubGraphicsInterface::MaterialRemove;
    void MaterialRemove(TorvaneApi::IMaterial* material) override
    {
        if (copies.erase(material->GetName()) == 0)
            Missing("copy " + material->GetName());
    }

    /// The element of that name, or null.
    CElement* Element(const std::string& name)
    {
        const auto found = elements.find(name);
        return found == elements.end() ? nullptr : found->second.get();
    }
    /// The copy of that name, or null.
    CMaterial* Copy(const std::string& name)
    {
        const auto found = copies.find(name);
        return found == copies.end() ? nullptr : found->second.get();
    }

    COverlay overlay;
    bool overlayMade = false;
    std::string added;
    std::map<std::string, std::unique_ptr<CElement>> elements;
    std::map<std::string, std::unique_ptr<CMaterial>> materials;
    std::map<std::string, std::unique_ptr<CMaterial>> copies;
};

inline Core::CBase* CMaterial::Clone(const std::string& name, Core::CBase*)
{
    std::unique_ptr<CMaterial>& copy = graphics.copies[name];
    if (copy)
        Missing("free name " + name);
    copy = std::make_unique<CMaterial>(graphics, name);
    return copy.get();
}

/// A render area of 1000 by 500.
class CGui : public CStubGUIInterface
{
public:
    float GetRenderAreaWidth() override { return 1000.0f; }
    float GetRenderAreaHeight() override { return 500.0f; }
};

/// A camera looking down on a square of 20 by 20 world units from (0, 0, 0):
/// x goes across the screen, z down it.
class CCamera : public CStubCamera
{
public:
    TorvaneMath::CVector4 Project3DPointAndSize(const CVector3& point, const TorvaneMath::CVector2&) override
    {
        return TorvaneMath::CVector4((point.x - position.x) / 20.0f, (point.z - position.z) / 20.0f, 0.0f, 0.0f);
    }
    CVector3 GetPosition() override { return position; }
    CVector3 GetDirection() override { return CVector3(0.0f, -1.0f, 0.0f); }
    bool IsPointVisible(const CVector3& point) override
    {
        const TorvaneMath::CVector4 at = Project3DPointAndSize(point, TorvaneMath::CVector2(0.0f, 0.0f));
        return at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f;
    }

    CVector3 position;
};

}

#endif
