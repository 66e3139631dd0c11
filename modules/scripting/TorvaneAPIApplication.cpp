#include "TorvaneAPIApplication.h"

namespace Quillex
{

CTorvaneAPIApplication& CTorvaneAPIApplication::Shared()
{
    static CTorvaneAPIApplication application;
    return application;
}

}
