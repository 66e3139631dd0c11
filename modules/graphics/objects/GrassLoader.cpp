#include "objects/GrassLoader.h"

namespace TorvaneApi
{

CGrassLoader::CGrassLoader(Prismane::CPageLoader* loader) : CKitObjectWrapper(loader, FacadeRef()) {}

}
