#ifndef PRISMANE_UNIQUENAMES_H
#define PRISMANE_UNIQUENAMES_H

// Free names for new scene objects: from a start name, the first of start,
// IncrementNameSuffix(start), IncrementNameSuffix of that, ... that no
// object of the family has.

#include <array>
#include <memory>
#include <string>

namespace Ogre
{
class SceneManager;
}

namespace Prismane
{

/// The name with its trailing run of decimal digits counted up by one and
/// written without leading zeros: Node gives Node1, Node09 Node10, 007 8.
/// Counts on the text, so a run of any length works.
std::string IncrementNameSuffix(const std::string& name);
/// IncrementNameSuffix on the name itself, in its own buffer.
void IncrementNameSuffixInPlace(std::string& name);

/// Answers the first free name of a family as the plain walk does, in
/// constant time for the usual pattern (ask for "Node", create the answer,
/// ask again): per family and start name it remembers the last answer and
/// resumes the walk there. Every object the walk passes is watched, through
/// its API link when it has one, else through its user bindings; when one
/// of them goes (a removal, a scene reset, or any direct Ogre call) the
/// family forgets its answers, so a freed name comes back.
///
/// Threads: callers hold the render critical section, under which Ogre's
/// scene objects are also destroyed (so the watches fire under it too).
class CUniqueNames
{
public:
    /// The families, each with its own names.
    enum FAMILY
    {
        NODE,
        ENTITY,
        LIGHT,
        PARTICLE_SYSTEM,
        BILLBOARD_SET,
        BILLBOARD_CHAIN,
        RIBBON_TRAIL,
        CAMERA,
        FAMILY_COUNT
    };

    CUniqueNames();
    ~CUniqueNames();
    CUniqueNames(const CUniqueNames&) = delete;
    CUniqueNames& operator=(const CUniqueNames&) = delete;

    /// The first name from `start` on that no object of `family` in `scene`
    /// has. A scene other than the last one asked about starts afresh.
    std::string Next(Ogre::SceneManager& sceneManager, FAMILY family, const std::string& start);

    /// A family's remembered answers; watches hold it weakly.
    struct CFamilyCache;

private:
    /// Forgets every family's answers and detaches the old watches.
    void Reset();

    const Ogre::SceneManager* scene;
    std::array<std::shared_ptr<CFamilyCache>, FAMILY_COUNT> caches;
};

}

#endif
