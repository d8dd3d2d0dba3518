#include "YonBase.h"

namespace YON {

int YonBase::Save(YonElement* element, const std::string&, bool) { return element ? 1 : 0; }

int YonBase::Load(YonElement* element, const std::string&) { return element ? 1 : 0; }

} // namespace YON
