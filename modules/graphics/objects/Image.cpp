#include "objects/Image.h"

namespace TorvaneApi
{

CImage::CImage(Ogre::Image* image, const std::string& name) : image(image) { SetName(name); }

}
