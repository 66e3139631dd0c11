#ifndef PRISMANE_GUIFILELOADS_H
#define PRISMANE_GUIFILELOADS_H

// How the GUI manager and the GUI API object hand a project's GUI file to
// CEGUI. The file passes GuiFiles::CheckFile first: a refused one gets one
// line naming it and the reason,
//   "the GUI file 'Dedaro.scheme' is refused: its image set 'Title.imageset'
//    is refused: Image 'Banner' width 'nan' is not a finite number",
// and fails the load before CEGUI reads any of it. A load that fails in
// CEGUI after the check has what it made taken out again (CGuiLoadUndo) and
// gets the line
//   "the GUI file 'Dedaro.scheme' is not loaded (<CEGUI's message>): what
//    it loaded is taken out again".
// A layout is loaded without the looks it names that are not loaded (each
// such window keeps the look of its type, with a line): CEGUI would give the
// window the name of a look it has not, and throw at every frame and when the
// window is destroyed.
//
// CEGUI reads files through Ogre's resource groups here, and Ogre reports a
// file it cannot open with its own exception, which CEGUI lets through.
// Loads made for the GUI API turn it into the exception CEGUI's own resource
// providers raise for that case, so callers see a CEGUI failure with Ogre's
// message, as for every other failed GUI load.

#include "graphics/gui/GuiText.h"
#include "graphics/gui/resources/GUIFileCheck.h"
#include "graphics/gui/resources/GUILoadUndo.h"
#include "graphics/gui/resources/GUILookSurfaces.h"

#include <Core/CoreException.h>

#include <CEGUI/Exceptions.h>
#include <OGRE/OgreException.h>

#include <functional>
#include <string>
#include <type_traits>

namespace CEGUI
{
class Window;
}

namespace Prismane
{
namespace GuiText
{

/// Where the lines of refused and failed GUI loads go (without the module's "Graphics - ").
typedef std::function<void(const std::string&)> LoadReporter;

/// Runs `body`, a CEGUI load, turning an Ogre exception into a CEGUI::FileIOException.
template <class Body>
auto LoadingFiles(Body&& body) -> decltype(body())
{
    try
    {
        return body();
    }
    catch (const Ogre::Exception& failure)
    {
        CEGUI_THROW(CEGUI::FileIOException(failure.getDescription()));
    }
}

/// The line of a file the check refused: "the GUI file 'F' is refused: <reason>".
std::string RefusedFileLine(const std::string& file, const std::string& reason);

/// Takes out what a failed load made and reports the file with CEGUI's or
/// Ogre's `message` (and each part CEGUI would not let go).
void TakeOutFailedLoad(GuiFiles::CGuiLoadUndo& undo, const std::string& file, const std::string& message,
                       const LoadReporter& report);

/// Loads the GUI file `file` of `group`, a file of `kind`, through `load`
/// (CEGUI's call that reads it) once the check found it sound. A refused
/// file is reported and throws `code` from `function` (in `sourceFile`),
/// the line's words as its description; a load that fails in CEGUI or Ogre
/// is taken out again, reported, and its exception goes on.
template <class Load>
auto CheckedLoad(GuiFiles::EKind kind, const std::string& file, const std::string& group,
                 const LoadReporter& report, Core::CCoreException::ERROR_CODE code, const std::string& function,
                 const char* sourceFile, Load&& load) -> decltype(load())
{
    const GuiFiles::SVerdict verdict = GuiFiles::CheckFile(kind, file, group);
    if (!verdict.refusal.empty())
    {
        report(RefusedFileLine(file, verdict.refusal));
        Throw(code, "The GUI file '" + file + "' is refused: " + verdict.refusal, function, sourceFile);
    }
    GuiFiles::CGuiLoadUndo undo(verdict.made);
    // The looks a scheme or look file brought draw without surfaces of
    // their own (see GUILookSurfaces.h) before any window takes them.
    const bool looks = kind == GuiFiles::EKind::Scheme || kind == GuiFiles::EKind::Look;
    try
    {
        if constexpr (std::is_void_v<decltype(load())>)
        {
            load();
            if (looks)
                GuiFiles::DropLookSurfaces();
        }
        else
        {
            decltype(auto) loaded = load();
            if (looks)
                GuiFiles::DropLookSurfaces();
            return loaded;
        }
    }
    catch (const CEGUI::Exception& failure)
    {
        TakeOutFailedLoad(undo, file, FromCegui(failure.getMessage()), report);
        throw;
    }
    catch (const Ogre::Exception& failure)
    {
        TakeOutFailedLoad(undo, file, failure.getDescription(), report);
        throw;
    }
}

/// CEGUI's load of the layout `file` of `group`, without the looks it names
/// that are not loaded: each is reported (naming the layout, the window and
/// the look) and its window keeps its type's look.
CEGUI::Window* LoadLayoutWithKnownLooks(const std::string& file, const std::string& group,
                                        const LoadReporter& report);

}
}

#endif
