#ifndef KINETAR_PHYSICSAPICOMMON_H
#define KINETAR_PHYSICSAPICOMMON_H

// What every physics API object shares: its failures, the text forms of its
// values, free names, and the find-or-make step that hands out one API object
// per engine object.

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/BaseApiInterface.h>

#include <string>
#include <utility>

namespace TorvaneApi
{
class IGraphicsInterface;
}

namespace Kinetar
{
namespace Api
{

/// The source file every failure of the physics API names.
constexpr const char* kApiSourceFile = ".\\PhysicsAPIInterface";

/// Throws E_ITEM_NOT_FOUND "Property not found" from `function`.
[[noreturn]] void ThrowPropertyNotFound(const std::string& function, int line);

/// Runs work; any exception it raises becomes CCoreException(code,
/// description, function). For operations whose failures the API reports
/// with its own fixed message whatever went wrong underneath.
template <class Work>
auto Translated(Core::CCoreException::ERROR_CODE code, const char* description, const char* function, int line,
                Work&& work) -> decltype(work())
{
    try
    {
        return std::forward<Work>(work)();
    }
    catch (...)
    {
        Core::ThrowApiError(code, description, function, kApiSourceFile, line);
    }
}

/// "%f" in the C locale (six decimals); any magnitude fits.
std::string FormatFloat(double value);
/// "%d".
std::string FormatInt(long long value);
/// "True" or "False".
std::string FormatBool(bool value);
/// What atof reads at the start of text (0 when it does not start with a
/// number), in the C locale; a number that is not finite or lies outside
/// range is refused (E_INVALID_OPERATION naming `row`, "TorvaneApi::CBody::
/// Position_X"). Every float row of the physics module reads through here, so
/// no row hands ODE a value it asserts on or that poisons the world.
double ReadFloat(const std::string& text, const std::string& row,
                 const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite());
/// What atoi reads at the start of text.
int ReadInt(const std::string& text);
/// True exactly for "True".
bool ReadBool(const std::string& text);


/// The API object of class W linked to an engine object `engine`
/// (GetApiLink/SetApiLink): the linked one when it is a W, otherwise a new
/// W(engine, args...) that becomes the link. Null for a null engine object.
template <class W, class E, class... A>
W* FindOrMake(E* engine, A&&... args)
{
    if (engine == nullptr)
        return nullptr;
    if (W* linked = dynamic_cast<W*>(engine->GetApiLink()))
        return linked;
    W* made = new W(engine, std::forward<A>(args)...);
    engine->SetApiLink(made);
    return made;
}

/// Holds the graphics module's render section for a scope, so that an API
/// operation may read meshes, nodes and cameras from any thread (entering
/// also admits the thread to the render system). Without a graphics module
/// (headless tests) it does nothing.
///
/// Lock order of the physics module: the render section first, then the
/// world manager's lock, then one world's lock; never the other way round.
class CGraphicsSection
{
public:
    /// Enters the render section of graphics (null: nothing).
    explicit CGraphicsSection(TorvaneApi::IGraphicsInterface* theGraphics);
    /// Leaves it.
    ~CGraphicsSection();
    CGraphicsSection(const CGraphicsSection&) = delete;
    CGraphicsSection& operator=(const CGraphicsSection&) = delete;

private:
    TorvaneApi::IGraphicsInterface* graphics;
};

/// The API object of interface I linked to an engine object, or null (none
/// is made).
template <class I, class E>
I* Linked(E* engine)
{
    return engine != nullptr ? dynamic_cast<I*>(engine->GetApiLink()) : nullptr;
}

}
}

#endif
