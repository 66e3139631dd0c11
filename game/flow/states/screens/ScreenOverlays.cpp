/*
 * Every public step packs its work into a lambda for OnGraphics, which fetches the graphics
 * interface, holds its context and turns a false result or a Core exception into a reason text.
 * The step then hands a sentence ending in that reason to Report, which writes each distinct
 * sentence once per CScreenOverlays object. Callers get no result back, so a failed step shows
 * only in the game log. Without a graphics interface the steps do nothing and log nothing.
 */
#include "game/flow/states/screens/ScreenOverlays.h"

#include "game/flow/GameManager.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

using TorvaneApi::IGraphicsInterface;

/// Texture unit 0 of pass 0 of technique 0 of the material; null when it lacks one.
TorvaneApi::ITextureUnitState* FirstTextureUnit(IGraphicsInterface& graphics, const std::string& material)
{
    TorvaneApi::IMaterial* found = graphics.MaterialGet(material);
    // The walk from material to texture unit ends with null at the first part that is absent; an
    // exception from a look-up is not caught here but in OnGraphics.
    if (found == nullptr)
        return nullptr;
    TorvaneApi::ITechnique* technique = found->GetTechnique(static_cast<unsigned short>(0));
    TorvaneApi::IPass* pass = technique != nullptr ? technique->GetPass(static_cast<unsigned short>(0)) : nullptr;
    return pass != nullptr ? pass->GetTextureUnitState(static_cast<unsigned short>(0)) : nullptr;
}

/// Runs `step` on the graphics interface in its context; false and the reason when it failed.
template <class Step>
bool OnGraphics(Step step, std::string& reason)
{
    IGraphicsInterface* graphics = GetRPGGameManager().GetGraphics();
    // No graphics counts as success: `reason` stays empty and the caller reports nothing.
    if (graphics == nullptr)
        return true;
    // Declared outside the try block, so it still exists while the catch below reads the failure.
    TorvaneApi::CHeldContext<IGraphicsInterface> held(graphics);
    try
    {
        // A step returns false for one thing only, that what it looked up came back null; this is
        // why the reason can be fixed text.
        if (step(*graphics))
            return true;
        reason = "it is missing";
        return false;
    }
    catch (const Core::CCoreException& failure)
    {
        // Only Core exceptions become a reason; one of another type leaves this function and the
        // calling step.
        reason = failure.GetDescription();
        return false;
    }
}

}

void CScreenOverlays::Show(const std::string& overlay)
{
    std::string reason;
    if (!OnGraphics(
            [&](IGraphicsInterface& graphics) {
                TorvaneApi::IOverlay* found = graphics.OverlayGet(overlay);
                if (found != nullptr)
                    found->Show();
                return found != nullptr;
            },
            reason))
        Report("The overlay \"" + overlay + "\" is not shown: " + reason);
}

void CScreenOverlays::Hide(const std::string& overlay)
{
    std::string reason;
    if (!OnGraphics(
            [&](IGraphicsInterface& graphics) {
                TorvaneApi::IOverlay* found = graphics.OverlayGet(overlay);
                if (found != nullptr)
                    found->Hide();
                return found != nullptr;
            },
            reason))
        Report("The overlay \"" + overlay + "\" is not hidden: " + reason);
}

void CScreenOverlays::ShowIfPresent(const std::string& overlay, bool shown)
{
    std::string reason;
    if (!OnGraphics(
            [&](IGraphicsInterface& graphics) {
                TorvaneApi::IOverlay* found = nullptr;
                // This inner try separates absence from failure: a not-found error leaves `found`
                // null, while another error code is rethrown to OnGraphics and reported like a
                // failure in Show.
                try
                {
                    found = graphics.OverlayGet(overlay);
                }
                catch (const Core::CCoreException& failure)
                {
                    if (failure.GetErrorCode() != Core::CCoreException::E_ITEM_NOT_FOUND)
                        throw;
                }
                if (found != nullptr && shown)
                    found->Show();
                else if (found != nullptr)
                    found->Hide();
                // True even when nothing was found, so a scene without the overlay causes no log
                // line.
                return true;
            },
            reason))
        Report("The overlay \"" + overlay + (shown ? "\" is not shown: " : "\" is not hidden: ") + reason);
}

void CScreenOverlays::UseMaterial(const std::string& element, const std::string& material)
{
    std::string reason;
    if (!OnGraphics(
            [&](IGraphicsInterface& graphics) {
                // The element is looked up by its own name, not through the overlay that contains
                // it.
                TorvaneApi::IOverlayPanelElement* panel = graphics.GetOverlayPanelElement(element, false);
                if (panel != nullptr)
                    panel->SetMaterialName(material);
                return panel != nullptr;
            },
            reason))
        Report("The overlay element \"" + element + "\" keeps its material: " + reason);
}

void CScreenOverlays::SetPicture(const std::string& material, const std::string& picture)
{
    std::string reason;
    if (!OnGraphics(
            [&](IGraphicsInterface& graphics) {
                // The material itself is changed, so whatever draws with it shows the new picture.
                TorvaneApi::ITextureUnitState* unit = FirstTextureUnit(graphics, material);
                if (unit != nullptr)
                    unit->SetTextureName(picture, TorvaneApi::GTT_2D, -1, false);
                return unit != nullptr;
            },
            reason))
        Report("The material \"" + material + "\" shows no picture: " + reason);
}

void CScreenOverlays::SetAlpha(const std::string& material, float alpha)
{
    std::string reason;
    if (!OnGraphics(
            [&](IGraphicsInterface& graphics) {
                TorvaneApi::ITextureUnitState* unit = FirstTextureUnit(graphics, material);
                // The blend takes its first source alone, and that source is the manual value:
                // with `alpha` 0.25 the unit's alpha is 0.25, whatever alpha the picture has.
                if (unit != nullptr)
                    unit->SetAlphaOperation(TorvaneApi::GLBX_SOURCE1, TorvaneApi::GLBS_MANUAL,
                                            TorvaneApi::GLBS_CURRENT, alpha, 0.0f, 0.0f);
                return unit != nullptr;
            },
            reason))
        Report("The material \"" + material + "\" keeps its opacity: " + reason);
}

void CScreenOverlays::Report(const std::string& text)
{
    // The whole sentence is the key. Showing a missing overlay on every update logs one line, but
    // hiding it, or failing for another reason, logs a further one. The text is remembered even
    // when there is no log to write to.
    if (!reported.insert(text).second)
        return;
    if (Core::ILog* log = GetRPGGameManager().GetGameLog())
        log->Write(text + "\n", Core::LMT_WARNING);
}

}
