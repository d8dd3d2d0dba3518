#include "OxEvent.h"

namespace OX::OxCore {

OxEvent::~OxEvent() = default;

} // namespace OX::OxCore
