#ifndef PRISMANE_GUIWRAPPERKEEPER_H
#define PRISMANE_GUIWRAPPERKEEPER_H

// Who owns the API wrappers of GUI windows and resources.
//
// Callers hold wrappers by plain pointer, also after CEGUI destroyed the
// object behind one (a removed window, a destroyed font): such a wrapper
// must go on refusing politely instead of vanishing under its holder. So no
// operation frees a wrapper; they are kept here until their release hook
// asks, or until the process ends.

#include <Core/Base.h>

#include <memory>

namespace Prismane
{
namespace GuiWrappers
{

/// Keeps a wrapper (see Keep).
void KeepObject(std::unique_ptr<Core::CBase> wrapper);

/// Keeps the wrapper until it is released or the process ends; hands it back.
template <class Wrapper>
Wrapper* Keep(std::unique_ptr<Wrapper> wrapper)
{
    Wrapper* kept = wrapper.get();
    KeepObject(std::unique_ptr<Core::CBase>(std::move(wrapper)));
    return kept;
}

/// Frees a wrapper now (what its release hook asks for); a wrapper that was
/// never kept is freed all the same.
void Release(Core::CBase* wrapper);

}
}

#endif
