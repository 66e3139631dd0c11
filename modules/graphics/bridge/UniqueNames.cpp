#include "graphics/bridge/UniqueNames.h"

#include "graphics/bridge/ApiLink.h"

#include <OGRE/OgreAny.h>
#include <OGRE/OgreBillboardChain.h>
#include <OGRE/OgreBillboardSet.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreLight.h>
#include <OGRE/OgreParticleSystemManager.h>
#include <OGRE/OgreRibbonTrail.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreUserObjectBindings.h>

#include <unordered_map>

namespace Prismane
{

/// Start name -> the last answer for it. Every name from the start name up
/// to (not including) the answer belonged to a watched object when the walk
/// passed it, and none of those objects has gone since: otherwise their
/// watch would have emptied this.
struct CUniqueNames::CFamilyCache final : public ILinkEndWatch
{
    /// A watched object's link ended: the object may have gone.
    void LinkEnded() override { answers.clear(); }

    std::unordered_map<std::string, std::string> answers;
};

namespace
{

/// The bindings' key of a watch. Short enough for the string's inline
/// buffer: every watched object stores a copy, and lookups make none.
const Ogre::String& WatchKey()
{
    static const Ogre::String key = "TorvaneNaming";
    return key;
}

/// Held (shared) in the user bindings of a watched object that has no API
/// link, which go with the object: the last copy going empties the family's
/// answers, if they still exist.
class CWatch
{
public:
    explicit CWatch(const std::shared_ptr<CUniqueNames::CFamilyCache>& theCache) : cache(theCache) {}
    ~CWatch()
    {
        if (std::shared_ptr<CUniqueNames::CFamilyCache> held = cache.lock())
            held->answers.clear();
    }
    CWatch(const CWatch&) = delete;
    CWatch& operator=(const CWatch&) = delete;

    /// True when this watch empties `other` (expired or not).
    bool Watches(const std::shared_ptr<CUniqueNames::CFamilyCache>& other) const
    {
        return !cache.owner_before(other) && !other.owner_before(cache);
    }

private:
    std::weak_ptr<CUniqueNames::CFamilyCache> cache;
};

/// Watches the object of these bindings for `cache`, once per object. A
/// watch for other answers (an earlier scene's) is replaced; its going only
/// empties those answers, which is always safe.
///
/// An object with an API link (every one the facade made or handed out) is
/// watched through its link, which ends when the object goes: no keyed
/// entry of its own to make, which cost the walk more than its look-ups.
void Watch(Ogre::UserObjectBindings& bindings, const std::shared_ptr<CUniqueNames::CFamilyCache>& cache)
{
    if (WatchLinkEnd(bindings, cache))
        return;
    const Ogre::Any& held = bindings.getUserAny(WatchKey());
    const auto* watch = Ogre::any_cast<std::shared_ptr<CWatch>>(&held);
    if (watch != nullptr && (*watch)->Watches(cache))
        return;
    bindings.setUserAny(WatchKey(), Ogre::Any(std::make_shared<CWatch>(cache)));
}

const Ogre::String& MovableType(CUniqueNames::FAMILY family)
{
    static const Ogre::String kCamera = "Camera";
    switch (family)
    {
    case CUniqueNames::ENTITY: return Ogre::EntityFactory::FACTORY_TYPE_NAME;
    case CUniqueNames::LIGHT: return Ogre::LightFactory::FACTORY_TYPE_NAME;
    case CUniqueNames::PARTICLE_SYSTEM: return Ogre::ParticleSystemFactory::FACTORY_TYPE_NAME;
    case CUniqueNames::BILLBOARD_SET: return Ogre::BillboardSetFactory::FACTORY_TYPE_NAME;
    case CUniqueNames::BILLBOARD_CHAIN: return Ogre::BillboardChainFactory::FACTORY_TYPE_NAME;
    case CUniqueNames::RIBBON_TRAIL: return Ogre::RibbonTrailFactory::FACTORY_TYPE_NAME;
    default: return kCamera;
    }
}

/// The bindings of the movable object named `name` in a map by name; null
/// when there is none. A camera is a renderable too, with bindings of its
/// own: the movable object's are the ones that go with it.
template <class Map>
Ogre::UserObjectBindings* BindingsIn(const Map& objects, const std::string& name)
{
    const auto found = objects.find(name);
    if (found == objects.end())
        return nullptr;
    Ogre::MovableObject* object = found->second;
    return &object->getUserObjectBindings();
}

/// The bindings of the family's object named `name`; null when the name is
/// free. One lookup, in the very maps hasSceneNode, hasEntity, ...,
/// hasCamera look in.
Ogre::UserObjectBindings* FindTaken(Ogre::SceneManager& scene, CUniqueNames::FAMILY family, const std::string& name)
{
    if (family == CUniqueNames::NODE)
    {
        Ogre::SceneNode* node = scene.getSceneNode(name, false);
        return node ? &node->getUserObjectBindings() : nullptr;
    }
    // Cameras have a list of their own, not a movable object collection.
    if (family == CUniqueNames::CAMERA)
        return BindingsIn(scene.getCameras(), name);
    return BindingsIn(scene.getMovableObjects(MovableType(family)), name);
}

}

std::string IncrementNameSuffix(const std::string& name)
{
    std::string next = name;
    IncrementNameSuffixInPlace(next);
    return next;
}

void IncrementNameSuffixInPlace(std::string& next)
{
    // The walk counts up once per name it passes: plain scans, where a
    // search for any of ten digits compares each character with all ten.
    std::size_t numberStart = next.size();
    while (numberStart > 0 && next[numberStart - 1] >= '0' && next[numberStart - 1] <= '9')
        --numberStart;
    // Without its leading zeros (all of them for 000, leaving nothing: 0).
    std::size_t firstNonZero = numberStart;
    while (firstNonZero < next.size() && next[firstNonZero] == '0')
        ++firstNonZero;
    if (firstNonZero != numberStart)
        next.erase(numberStart, firstNonZero - numberStart);
    // Add one on the text: nines turn to zeros and carry to the left.
    std::size_t digit = next.size();
    while (digit > numberStart && next[digit - 1] == '9')
        next[--digit] = '0';
    if (digit == numberStart)
        next.insert(next.begin() + numberStart, '1');
    else
        ++next[digit - 1];
}

CUniqueNames::CUniqueNames() : scene(nullptr)
{
    Reset();
}

CUniqueNames::~CUniqueNames() = default;

void CUniqueNames::Reset()
{
    // The old answers go with their owners; watches on them hold them weakly.
    for (std::shared_ptr<CFamilyCache>& cache : caches)
        cache = std::make_shared<CFamilyCache>();
}

std::string CUniqueNames::Next(Ogre::SceneManager& sceneManager, FAMILY family, const std::string& start)
{
    // A new scene manager at an old one's address is harmless: the old one
    // destroyed the watched objects, and their watches emptied the answers.
    if (&sceneManager != this->scene)
    {
        Reset();
        this->scene = &sceneManager;
    }
    const std::shared_ptr<CFamilyCache>& cache = caches[family];
    // The walk goes on from the last answer, and leaves its own in its place,
    // counting up in that very string. Watching never empties these answers
    // (only other ones), so the reference stays good.
    std::string& name = cache->answers.try_emplace(start, start).first->second;
    while (Ogre::UserObjectBindings* taken = FindTaken(sceneManager, family, name))
    {
        Watch(*taken, cache);
        IncrementNameSuffixInPlace(name);
    }
    return name;
}

}
