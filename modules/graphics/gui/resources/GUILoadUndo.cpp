/*
 * Undoes a failed GUI load by comparing two states of CEGUI's registries. The constructor records
 * names, window type mappings and alias depths, so it has to run before the load; TakeOut reads
 * the registries again through the same helpers and removes the difference. The walks use copies
 * of the names, since destroying an entry changes the registry it came from. Order matters: fonts
 * go before images and images before textures, because the earlier ones can point at the later
 * ones. Removals that CEGUI can refuse run inside Step, so one refusal does not stop the rest.
 */
#include "graphics/gui/resources/GUILoadUndo.h"

#include "graphics/gui/GuiText.h"

#include <CEGUI/Exceptions.h>
#include <CEGUI/FontManager.h>
#include <CEGUI/ImageManager.h>
#include <CEGUI/Renderer.h>
#include <CEGUI/SchemeManager.h>
#include <CEGUI/System.h>
#include <CEGUI/WindowFactoryManager.h>
#include <CEGUI/falagard/WidgetLookManager.h>

#include <functional>

namespace Prismane
{
namespace GuiFiles
{

namespace
{

using GuiText::FromCegui;
using GuiText::ToCegui;

/// Reaches the scheme manager's registry, which CEGUI keeps to itself: a
/// scheme whose resources failed to load is still in it.
class CSchemeRegistry : private CEGUI::SchemeManager
{
public:
    // No object of this class can be made. Deriving only opens the protected d_objects, and the
    // member pointer taken through this class still has the base's type, so it applies to the real
    // manager.
    CSchemeRegistry() = delete;

    /// Drops the scheme of that name from the registry without destroying it.
    static void Forget(CEGUI::SchemeManager& manager, const CEGUI::String& name)
    {
        (manager.*(&CSchemeRegistry::d_objects)).erase(name);
    }
};

// Copies the keys out, so a caller can destroy entries while it walks the result and no live
// iterator is left dangling.
template <class Iterator>
std::set<CEGUI::String> Keys(Iterator it)
{
    std::set<CEGUI::String> keys;
    for (; !it.isAtEnd(); ++it)
        keys.insert(it.getCurrentKey());
    return keys;
}

std::set<CEGUI::String> LookNames()
{
    std::set<CEGUI::String> names;
    for (const auto& look : CEGUI::WidgetLookManager::getSingleton().getWidgetLookPointerMap())
        names.insert(look.first);
    return names;
}

CEGUI::Renderer& Renderer() { return *CEGUI::System::getSingleton().getRenderer(); }

/// Runs one step of the undo; CEGUI's refusal of it joins `refusals`.
void Step(std::vector<std::string>& refusals, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const CEGUI::Exception& failure)
    {
        // Only CEGUI's exceptions are collected; one of another type leaves TakeOut at once.
        refusals.push_back(FromCegui(failure.getMessage()));
    }
}

}

std::map<CEGUI::String, CGuiLoadUndo::SMapping> CGuiLoadUndo::Mappings()
{
    // Holds copies of the strings: a load that replaces a mapping overwrites CEGUI's entry, and
    // the old values are needed to put it back.
    std::map<CEGUI::String, SMapping> found;
    for (auto it = CEGUI::WindowFactoryManager::getSingleton().getFalagardMappingIterator(); !it.isAtEnd(); ++it)
    {
        const CEGUI::WindowFactoryManager::FalagardWindowMapping& mapping = it.getCurrentValue();
        found[it.getCurrentKey()] = {mapping.d_baseType, mapping.d_lookName, mapping.d_rendererType,
                                     mapping.d_effectName};
    }
    return found;
}

std::map<CEGUI::String, unsigned> CGuiLoadUndo::Aliases()
{
    // An alias is a stack of targets. The depth is enough to undo a load, because new targets are
    // pushed on top of the old ones.
    std::map<CEGUI::String, unsigned> found;
    for (auto it = CEGUI::WindowFactoryManager::getSingleton().getAliasIterator(); !it.isAtEnd(); ++it)
        found[it.getCurrentKey()] = it.getCurrentValue().getStackedTargetCount();
    return found;
}

CGuiLoadUndo::CGuiLoadUndo(const SMade& theMade)
    : made(theMade),
      images(Keys(CEGUI::ImageManager::getSingleton().getIterator())),
      looks(LookNames()),
      fonts(Keys(CEGUI::FontManager::getSingleton().getIterator())),
      schemes(Keys(CEGUI::SchemeManager::getSingleton().getIterator())),
      mappings(Mappings()),
      aliases(Aliases())
{
    // Names that are already defined here belong to an earlier load, and TakeOut leaves their
    // textures alone.
    for (const std::string& texture : made.textures)
        if (Renderer().isTextureDefined(ToCegui(texture)))
            textures.insert(texture);
}

std::vector<std::string> CGuiLoadUndo::TakeOut()
{
    std::vector<std::string> refusals;
    CEGUI::WindowFactoryManager& types = CEGUI::WindowFactoryManager::getSingleton();
    for (const auto& mapping : Mappings())
    {
        const auto before = mappings.find(mapping.first);
        if (before == mappings.end())
            Step(refusals, [&] { types.removeFalagardWindowMapping(mapping.first); });
        else if (!(before->second == mapping.second))
            Step(refusals, [&] {
                const SMapping& old = before->second;
                types.addFalagardWindowMapping(mapping.first, old.target, old.look, old.renderer, old.effect);
            });
    }
    for (const auto& alias : Aliases())
    {
        const auto before = aliases.find(alias.first);
        // An alias with 2 targets before and 3 now loses one; an alias unknown before has kept 0
        // and loses all of them.
        const unsigned kept = before == aliases.end() ? 0 : before->second;
        for (unsigned count = alias.second; count > kept; --count)
            Step(refusals, [&] {
                // Looked up afresh in each pass, since the active target changes with each
                // removal. The break is needed because removing the last target also drops the
                // alias, which would leave the iterator dangling.
                const auto now = types.getAliasIterator();
                for (auto it = now; !it.isAtEnd(); ++it)
                    if (it.getCurrentKey() == alias.first)
                    {
                        types.removeWindowTypeAlias(alias.first, it.getCurrentValue().getActiveTarget());
                        break;
                    }
            });
    }
    for (const CEGUI::String& look : LookNames())
        if (looks.count(look) == 0)
            Step(refusals, [&] { CEGUI::WidgetLookManager::getSingleton().eraseWidgetLook(look); });
    CEGUI::FontManager& fontManager = CEGUI::FontManager::getSingleton();
    for (const CEGUI::String& font : Keys(fontManager.getIterator()))
        if (fonts.count(font) == 0)
            Step(refusals, [&] { fontManager.destroy(font); });
    CEGUI::ImageManager& imageManager = CEGUI::ImageManager::getSingleton();
    for (const CEGUI::String& image : Keys(imageManager.getIterator()))
        if (images.count(image) == 0)
            Step(refusals, [&] { imageManager.destroy(image); });
    // After the images, which point at them.
    for (const std::string& texture : made.textures)
        if (textures.count(texture) == 0 && Renderer().isTextureDefined(ToCegui(texture)))
            Step(refusals, [&] { Renderer().destroyTexture(ToCegui(texture)); });
    // Forget only erases a registry entry and runs no CEGUI destruction, so it needs no Step.
    CEGUI::SchemeManager& schemeManager = CEGUI::SchemeManager::getSingleton();
    for (const CEGUI::String& scheme : Keys(schemeManager.getIterator()))
        if (schemes.count(scheme) == 0)
            CSchemeRegistry::Forget(schemeManager, scheme);
    return refusals;
}

}
}
