#ifndef VAULTANE_TEMPORARYIMAGES_H
#define VAULTANE_TEMPORARYIMAGES_H

// Images a stage registers in the graphics interface's image registry for
// a while (the database module gets image objects only from there). Every
// image registered through one set is removed when the set is emptied or
// goes, on every path: a failure half-way leaves no image behind that would
// refuse the same name the next time.

#include <string>
#include <vector>

namespace TorvaneApi
{
class IGraphicsInterface;
class IImage;
}

namespace Vaultane
{

class CTemporaryImages
{
public:
    /// An empty set over the registry of `theGraphics`.
    explicit CTemporaryImages(TorvaneApi::IGraphicsInterface& theGraphics);
    /// Removes what is still registered; a refused removal is passed over.
    ~CTemporaryImages();
    CTemporaryImages(const CTemporaryImages&) = delete;
    CTemporaryImages& operator=(const CTemporaryImages&) = delete;

    /// Registers an image under `name` and returns it; the registry's refusal passes.
    TorvaneApi::IImage* Add(const std::string& name);
    /// Removes every image of the set, last first; the registry's refusal passes.
    void RemoveAll();

private:
    TorvaneApi::IGraphicsInterface& graphics;
    std::vector<std::string> names;
};

}

#endif
