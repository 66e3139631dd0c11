#ifndef FORESTS_WINDBATCHPAGE_H
#define FORESTS_WINDBATCHPAGE_H

// A batch page whose trees sway in the wind: its batch stores each vertex's
// offset, sway strengths and origin, and its generated programs move the
// vertices with sine waves of the elapsed time.

#include "graphics/vegetation/BatchPage.h"

namespace Forests
{

class WindBatchPage : public BatchPage
{
public:
    /// An empty page, to be initialised by its detail level.
    WindBatchPage();
    /// As the batch page's.
    ~WindBatchPage() override;

    /// As the batch page's, with a wind batch reading geom's sway strengths.
    void init(PagedGeometry* geom, const Ogre::Any& data) override;
    /// Gives every sub-batch the generated wind material of its format.
    void _updateShaders() override;

    /// The paged geometry the page belongs to, null before init.
    PagedGeometry* getGeom() const { return mGeom; }

private:
    PagedGeometry* mGeom = nullptr;
};

}  // namespace Forests

#endif
