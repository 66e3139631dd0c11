#ifndef PRISMANE_GUILOADUNDO_H
#define PRISMANE_GUILOADUNDO_H

// Takes out again what a GUI load that failed half way made. CEGUI leaves
// it all in place: a scheme whose third image set fails stays registered
// (a second load of it then finds it "present"), with the first two sets'
// images and textures, and a look file cut in half leaves the looks before
// the cut. Nothing can refer to what the load made yet, so all of it goes:
// the images, looks, fonts, window type mappings and aliases the GUI holds
// after the load and did not before, the textures the checked files name
// (CEGUI lists none), and the scheme's entry in the scheme manager.
//
// A half-loaded scheme is taken out of the registry, not destroyed: its
// destructor unloads everything its file names, also what other schemes
// loaded before (the window renderers every TaharezLook window uses), so
// the small object stays allocated.
//
//   CGuiLoadUndo undo(verdict.made);
//   try { load(); } catch (const CEGUI::Exception&) { undo.TakeOut(); throw; }

#include "graphics/gui/resources/GUIFileCheck.h"

#include <CEGUI/String.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Prismane
{
namespace GuiFiles
{

class CGuiLoadUndo
{
public:
    /// Notes what the GUI holds before a load that makes what `made` names.
    explicit CGuiLoadUndo(const SMade& made);

    /// Takes out what the GUI holds now and did not when this was made, and
    /// puts back the window type mappings the load replaced. Each part that
    /// CEGUI refuses to take out is skipped; the words of each such refusal
    /// are returned.
    std::vector<std::string> TakeOut();

private:
    /// A window type mapping as CEGUI keeps it.
    struct SMapping
    {
        CEGUI::String target, look, renderer, effect;
        bool operator==(const SMapping& other) const
        {
            return target == other.target && look == other.look && renderer == other.renderer &&
                   effect == other.effect;
        }
    };

    static std::map<CEGUI::String, SMapping> Mappings();
    static std::map<CEGUI::String, unsigned> Aliases();

    SMade made;
    std::set<CEGUI::String> images;
    std::set<CEGUI::String> looks;
    std::set<CEGUI::String> fonts;
    std::set<CEGUI::String> schemes;
    std::set<std::string> textures;   ///< of made.textures, those there before
    std::map<CEGUI::String, SMapping> mappings;
    std::map<CEGUI::String, unsigned> aliases;   ///< each alias's stacked targets
};

}
}

#endif
