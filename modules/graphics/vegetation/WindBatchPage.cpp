/*
 * Starts a batch page with a wind batch that already knows its paged geometry when the shared
 * set-up takes it over, and has the shaders updated in their wind form.
 */
#include "graphics/vegetation/WindBatchPage.h"

#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/WindBatchedGeometry.h"

namespace Forests
{

WindBatchPage::WindBatchPage() = default;

WindBatchPage::~WindBatchPage() = default;

void WindBatchPage::init(PagedGeometry* geom, const Ogre::Any& data)
{
    auto wind = std::make_unique<WindBatchedGeometry>(geom->getSceneManager(), geom->getSceneNode());
    wind->setGeom(geom);
    mGeom = geom;
    setUp(geom, data, std::move(wind));
}

void WindBatchPage::_updateShaders() { updateShaders(Kind::wind); }

}  // namespace Forests
