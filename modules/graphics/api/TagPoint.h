#ifndef PRISMANE_TAGPOINT_H
#define PRISMANE_TAGPOINT_H

// The API object of a tag point.

#include "Wrapper.h"

#include <OGRE/OgreTagPoint.h>

namespace TorvaneApi
{

/// A tag point of a skeleton: where objects hang from a bone.
class CTagPoint : public CWrapper<ITagPoint, Ogre::TagPoint>
{
public:
    CTagPoint(Ogre::TagPoint* tagPoint, const FacadeRef& facade) : CWrapper(tagPoint, facade) {}
};

}

#endif
