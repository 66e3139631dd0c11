#ifndef PRISMANE_TREELOADERWRAPPER_H
#define PRISMANE_TREELOADERWRAPPER_H

// What the API objects of the two tree loaders share: every operation but
// the 2-D loader's height function. I is the interface, L the kit loader.
// The trees' entities are reached as mesh instances of this module, found
// through their back-links or made and linked. The kit keeps each kind's
// template entity as a bare pointer: the trees of an entity destroyed first
// go with it (TreeEntityWatch.h).

#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/Texture.h"
#include "graphics/objects/TreeEntityWatch.h"
#include "graphics/objects/VegetationWrapper.h"
#include "graphics/vegetation/MapGrid.h"
#include "graphics/vegetation/TreeRecords.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreQuaternion.h>

#include <cmath>
#include <OGRE/OgreTexture.h>

#include <vector>

namespace TorvaneApi
{

template <class I, class L>
class CTreeLoaderWrapper : public CVegetationWrapper<I, L>, private ITreeKindHolder
{
public:
    /// Stands for the loader as `theClassName`; the facade's handle goes to the
    /// mesh instances it makes.
    CTreeLoaderWrapper(L* loader, const FacadeRef& theFacade, const char* theClassName)
        : CVegetationWrapper<I, L>(loader, std::string(), theFacade, theClassName)
    {
    }
    /// Stops watching the trees' entities.
    ~CTreeLoaderWrapper() override { CTreeEntityWatch::Get().Forget(this); }

    /// A mesh instance of this module; finite numbers.
    void AddTree(IMeshInstance* entity, const TorvaneMath::CVector3& position, const TorvaneMath::CDegree& yaw,
                 float scale) override
    {
        Ogre::Entity* const ogreEntity = EntityOf(entity, "AddTree");
        this->GetEngineObject()->addTree(ogreEntity, this->Vector(position, "AddTree"),
                                         Ogre::Degree(this->Real(yaw.valueDegrees(), "AddTree")),
                                         this->Real(scale, "AddTree"));
        CTreeEntityWatch::Get().Watch(ogreEntity, this);
    }
    /// Null: trees of every kind.
    void DeleteTrees(float x, float z, float radius, IMeshInstance* entity) override
    {
        this->GetEngineObject()->deleteTrees(
            Ogre::Vector3(this->Real(x, "DeleteTrees"), 0, this->Real(z, "DeleteTrees")),
            this->Real(radius, "DeleteTrees"), entity != nullptr ? EntityOf(entity, "DeleteTrees") : nullptr);
    }
    std::vector<CTreeLoaderTreeInstance> GetTrees() override
    {
        std::vector<CTreeLoaderTreeInstance> trees;
        for (auto walk = this->GetEngineObject()->getTrees(); walk.hasMore;)
        {
            const Forests::TreeRef tree = walk.getNext();
            CTreeLoaderTreeInstance copy;
            copy.position = Prismane::FromOgre(tree.position);
            copy.yaw = tree.yaw.valueDegrees();
            copy.scale = tree.scale;
            copy.orientation = Prismane::FromOgre(Ogre::Quaternion(Ogre::Radian(tree.yaw), Ogre::Vector3::UNIT_Y));
            copy.meshInstance = Prismane::LinkedObject<CMeshInstance>(tree.entity, this->GetFacadeRef());
            trees.push_back(copy);
        }
        return trees;
    }
    /// A texture of this module.
    void SetColorMap(ITexture* texture, PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        SetColorMap(this->template Ours<CTexture>(texture, "SetColorMap").GetOgreObject()->getName(), channel);
    }
    void SetColorMap(const std::string& textureName, PAGED_GEOMETRY_CHANNEL_TYPE channel) override
    {
        this->GetEngineObject()->setColorMap(textureName,
                                             static_cast<Forests::MapChannel>(this->Channel(channel, "SetColorMap")));
    }
    /// 0 or 1.
    void SetColorMapFilter(PAGED_GEOMETRY_FILTER_TYPE filter) override
    {
        this->GetEngineObject()->setColorMapFilter(
            static_cast<Forests::MapFilter>(this->Filter(filter, "SetColorMapFilter")));
    }
    void SetMaximumScale(float scale) override { this->GetEngineObject()->setMaximumScale(scale); }
    float GetMaximumScale() override { return this->GetEngineObject()->getMaximumScale(); }
    void SetMinimumScale(float scale) override { this->GetEngineObject()->setMinimumScale(scale); }
    float GetMinimumScale() override { return this->GetEngineObject()->getMinimumScale(); }
    TorvaneMath::CRectangle GetBounds() override { return this->ApiRect(this->GetEngineObject()->getBounds()); }

private:
    /// An entity of trees goes: so do its trees (the key is only compared).
    void DropKind(Ogre::Entity* entity) override
    {
        const Ogre::TRect<Ogre::Real>& b = this->GetEngineObject()->getBounds();
        const Ogre::Real radius = std::hypot(b.right - b.left, b.bottom - b.top) + 1;
        this->GetEngineObject()->deleteTrees(Ogre::Vector3((b.left + b.right) / 2, 0, (b.top + b.bottom) / 2), radius,
                                             entity);
    }

    /// The Ogre entity behind a mesh instance of this module.
    Ogre::Entity* EntityOf(IMeshInstance* entity, const char* operation) const
    {
        return this->template Ours<CMeshInstance>(entity, operation).GetOgreObject();
    }
};

}

#endif
