#include "objects/TreeLoader2D.h"

namespace TorvaneApi
{

CTreeLoader2D::CTreeLoader2D(Prismane::CPageLoader* loader, const FacadeRef& facade)
    : CKitObjectWrapper(loader, facade)
{
}

}
