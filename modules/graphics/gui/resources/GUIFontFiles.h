#ifndef PRISMANE_GUIFONTFILES_H
#define PRISMANE_GUIFONTFILES_H

// CEGUI's resource provider over Ogre's resource groups, which hands every
// font made from the same TrueType file the same copy of it. CEGUI's
// FreeType fonts keep their file in memory for as long as they live
// (FreeType reads glyphs from it when they are first drawn), one copy per
// font: the game's 37 fonts, in a few sizes of four DejaVu faces, held 37
// copies (21 MB). A font file is now read once while any font uses it, and
// freed when the last such font lets it go. Every other file (schemes,
// looks, layouts, images) is read and freed as before: they are parsed and
// let go at once.
//
// A font lets its file go through unloadRawDataContainer (its destructor
// and each size change do); the container then loses the shared bytes, so
// its own release frees nothing.

#include <CEGUI/RendererModules/Ogre/ResourceProvider.h>

#include <map>
#include <memory>
#include <string>

namespace Prismane
{
namespace GuiFiles
{

class CGuiFontFiles : public CEGUI::OgreResourceProvider
{
public:
    /// Frees the files no font let go (none, once CEGUI has ended).
    ~CGuiFontFiles() override;

    /// Reads the file as Ogre's provider does; a font file already held
    /// gives the held bytes.
    void loadRawDataContainer(const CEGUI::String& filename, CEGUI::RawDataContainer& output,
                              const CEGUI::String& resourceGroup) override;
    /// Lets a held font file go (freed with its last user); any other file
    /// is freed as Ogre's provider frees it.
    void unloadRawDataContainer(CEGUI::RawDataContainer& output) override;

    /// The font files held now.
    std::size_t HeldFiles() const { return held.size(); }
    /// The fonts that use the held file of that name and group (0 when none is held).
    int UsersOf(const std::string& filename, const std::string& resourceGroup) const;

    /// Whether the file is one a font keeps: a TrueType or OpenType face.
    static bool IsFontFace(const std::string& filename);

private:
    struct SHeld
    {
        std::unique_ptr<CEGUI::RawDataContainer> data;   ///< the bytes, freed with the entry
        int users = 0;
    };
    /// By resource group, then file name (as CEGUI names them).
    std::map<std::pair<std::string, std::string>, SHeld> held;
};

}
}

#endif
