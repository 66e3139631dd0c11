#ifndef PRISMANE_GUIFILECHECK_H
#define PRISMANE_GUIFILECHECK_H

// The check every GUI file a project supplies passes before CEGUI reads it.
// CEGUI trusts its files: a scheme it cannot finish stays registered with
// half its parts, a look file cut in half leaves half its looks, a window
// then names a look that never came and CEGUI throws when it draws or
// destroys that window (at the end of the game, out of a destructor), an
// image set with a native resolution of 0 scales its images to infinite
// sizes, a picture's header may ask for gigabytes, a look that inherits
// itself recurses without end, and a layout 10,000 windows deep or wide
// takes minutes to lay out. So each file is read here first, through the
// same resource groups CEGUI reads it from, with the same XML parser, and
// refused with one reason when
//   - it cannot be read (missing, not a regular file, a link out of the
//     project: the resource archive's own rules), is empty or larger than
//     Limits::kMaxGuiFileBytes;
//   - it is no well-formed XML, or its root element is not its kind's (a
//     scheme naming itself as an image set);
//   - a number CEGUI takes from it is not finite or outside what CEGUI can
//     use (Core::ValueGuard): image areas and offsets, native resolutions,
//     font sizes, the dimensions of looks, the areas of a layout's windows;
//   - a look inherits itself or a look that is neither loaded nor defined
//     by the same load;
//   - a scheme names a module by a path (CEGUI would load that library);
//   - a picture's header is none the GUI reads, gives no pixels or more
//     than a texture holds (Limits::kMaxTextureSize a side);
//   - a layout nests windows deeper than Limits::kMaxGuiLayoutDepth or
//     makes more than Limits::kMaxGuiLayoutWindows, its imports counted,
//     or imports itself.
// What a file names is checked with it: a scheme's image sets, pictures,
// fonts and look files, an image set's picture, a font's file, a layout's
// imports. A reason names the file it is about when that is not the file
// checked: "its image set 'Title.imageset' is refused: Image 'Banner'
// width 'nan' is not a finite number".
//
// The check needs CEGUI started (its XML parser and resource provider) and
// runs where CEGUI's calls run (GUIManager.h).

#include <set>
#include <string>

namespace Prismane
{
namespace GuiFiles
{

/// The kinds of GUI files, by what CEGUI makes of them.
enum class EKind
{
    Scheme,   ///< a scheme (root element GUIScheme)
    ImageSet, ///< an image set (Imageset)
    Look,     ///< a look-and-feel file (Falagard)
    Font,     ///< a font definition (Font)
    Layout,   ///< a window layout (GUILayout)
    Picture,  ///< a picture a texture is made from
    Binary    ///< a file CEGUI reads whole and passes on: a font's TrueType file
};

/// What loading a file makes that CEGUI lists nowhere, as the file and what
/// it names give it: what a load that fails half way may leave behind.
struct SMade
{
    std::set<std::string> textures; ///< textures image sets and pictures make (named after their set)
};

/// What the check of one file found.
struct SVerdict
{
    /// Why the file is refused, to follow "is refused: "; empty when CEGUI may read it.
    std::string refusal;
    /// What loading it makes.
    SMade made;
};

/// Checks `file` of the resource group `group` as a GUI file of `kind`, with
/// everything it names. An empty group is the one CEGUI takes for the kind.
SVerdict CheckFile(EKind kind, const std::string& file, const std::string& group);

/// The width and height a picture's header gives (PNG, JPEG, BMP, GIF, DDS,
/// TGA); false when the bytes start no picture of these formats.
bool PictureSize(const std::string& bytes, long long& width, long long& height);

}
}

#endif
