/*
 * Answers true in both hooks without reading the data, so null is accepted.
 */
#include "module/GameFrameCallback.h"

namespace Ashgrave
{

CGameFrameCallback::CGameFrameCallback() = default;
CGameFrameCallback::~CGameFrameCallback() = default;

bool CGameFrameCallback::CallPre(void*) { return true; }
bool CGameFrameCallback::CallPost(void*) { return true; }

}
