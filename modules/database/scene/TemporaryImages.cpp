#include "database/scene/TemporaryImages.h"

#include <TorvaneApi/Graphics.h>

namespace Vaultane
{

CTemporaryImages::CTemporaryImages(TorvaneApi::IGraphicsInterface& theGraphics) : graphics(theGraphics) {}

CTemporaryImages::~CTemporaryImages()
{
    // Reached while a failure unwinds too: nothing may leave here.
    try
    {
        RemoveAll();
    }
    catch (...)
    {
    }
}

TorvaneApi::IImage* CTemporaryImages::Add(const std::string& name)
{
    TorvaneApi::IImage* const image = graphics.ImageAdd(name);
    names.push_back(name);
    return image;
}

void CTemporaryImages::RemoveAll()
{
    while (!names.empty())
    {
        // Taken off first: a refused name is not tried again by the destructor.
        const std::string name = names.back();
        names.pop_back();
        graphics.ImageRemove(name);
    }
}

}
