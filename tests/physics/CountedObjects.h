#ifndef KINETAR_TESTS_COUNTEDOBJECTS_H
#define KINETAR_TESTS_COUNTEDOBJECTS_H

// A body and a geometry that count how many of their kind are alive, so a
// test sees whether releasing a world really destroyed what was made in it.

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"

namespace TestSupport
{

class CCountedBody : public Kinetar::Ode::CBody
{
public:
    explicit CCountedBody(Kinetar::Ode::CWorld* theWorld) : CBody(theWorld) { ++alive; }
    ~CCountedBody() override { --alive; }
    inline static int alive = 0;
};

class CCountedBox : public Kinetar::Ode::CBoxGeometry
{
public:
    explicit CCountedBox(dSpaceID space) : CBoxGeometry(Ogre::Vector3(1, 1, 1), space) { ++alive; }
    ~CCountedBox() override { --alive; }
    inline static int alive = 0;
};

}

#endif
