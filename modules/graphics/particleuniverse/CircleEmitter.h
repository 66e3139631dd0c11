#ifndef PRISMANE_PU_CIRCLEEMITTER_H
#define PRISMANE_PU_CIRCLEEMITTER_H

// Emits from points of a circle around its normal, in steps or at random.

#include "graphics/particleuniverse/ParticleEmitter.h"

namespace ParticleUniverse
{

class CircleEmitter : public ParticleEmitter
{
public:
    /// A circle of radius 100 in the XZ plane.
    CircleEmitter() : ParticleEmitter("Circle") {}

    /// The circle's radius.
    Ogre::Real getRadius() const { return radius; }
    void setRadius(Ogre::Real value) { radius = value; }
    /// The angle of the next point, in radians.
    Ogre::Real getCircleAngle() const { return circleAngle; }
    void setCircleAngle(Ogre::Real value) { circleAngle = value; }
    /// How far the angle moves per particle, in radians.
    Ogre::Real getStep() const { return step; }
    void setStep(Ogre::Real value) { step = value; }
    /// Whether points are drawn at random rather than in steps.
    bool isRandom() const { return random; }
    void setRandom(bool value) { random = value; }
    /// The rotation taking the Y axis onto the normal.
    const Ogre::Quaternion& getOrientation() const { return orientation; }
    /// The circle's normal.
    const Ogre::Vector3& getNormal() const { return normal; }
    /// Turns the circle to a new normal.
    void setNormal(const Ogre::Vector3& value)
    {
        normal = value;
        orientation = Ogre::Vector3::UNIT_Y.getRotationTo(value, Ogre::Vector3::UNIT_X);
    }

private:
    Ogre::Real radius = 100;
    Ogre::Real circleAngle = 0;
    Ogre::Real step = 0.1f;
    bool random = true;
    Ogre::Vector3 normal = Ogre::Vector3::UNIT_Y;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
};

}

#endif
