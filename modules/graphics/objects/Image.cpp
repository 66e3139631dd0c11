#include "objects/Image.h"

namespace TorvaneApi
{

CImage::CImage(Ogre::Image* theImage, const std::string& name) : image(theImage) { SetName(name); }

}
