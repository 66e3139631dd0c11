#ifndef PRISMANE_GUIIMAGESETS_H
#define PRISMANE_GUIIMAGESETS_H

// Image sets over CEGUI 0.8, which has none: an image set is the images
// named "set/image" in the image manager, plus a texture. A set loaded from
// a definition file owns the texture of its own name (CEGUI's rule); a set
// made over a texture or from an image file has a record of its texture.
// Every add keeps CEGUI 0.7's rule for a name already loaded: the loaded set
// stays as it is and nothing is loaded.

#include <string>
#include <vector>

namespace CEGUI
{
class Image;
class Texture;
}

namespace Prismane
{
namespace GuiImageSets
{

/// "set/image": the image manager's name of an image of a set.
std::string ImageName(const std::string& setName, const std::string& imageName);
/// The set part of an image manager name (empty when it has none).
std::string SetNameOf(const std::string& imageName);

/// Whether a set of that name is loaded.
bool Exists(const std::string& setName);
/// The set's texture: its record's, else the one named after the set; null when there is none.
CEGUI::Texture* TextureOf(const std::string& setName);
/// The set's images, in name order.
std::vector<CEGUI::Image*> ImagesOf(const std::string& setName);

/// A set of that name over the texture (not owned).
void AddOverTexture(const std::string& setName, CEGUI::Texture& texture);
/// Loads a set definition file; the set's name.
std::string AddFromFile(const std::string& fileName, const std::string& resourceGroup);
/// A set of one image, "full_image", over a texture made from the image file.
void AddFromImageFile(const std::string& setName, const std::string& imageFileName,
                      const std::string& resourceGroup);

/// Destroys the set's images and the texture it owns; an unknown name does nothing.
void Remove(const std::string& setName);
/// Destroys every image and every set's own texture.
void RemoveAll();

}
}

#endif
