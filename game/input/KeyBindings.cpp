#include "input/KeyBindings.h"

namespace Ashgrave
{

CKeyBindings::CKeyBindings() = default;
CKeyBindings::~CKeyBindings() = default;

bool CKeyBindings::Load(const std::string&) { return false; }
bool CKeyBindings::Save(const std::string&) const { return false; }
int CKeyBindings::GetActionForKey(int) const { return 49; }
int CKeyBindings::GetActionForMouseButton(int) const { return 49; }

}
