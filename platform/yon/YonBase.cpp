#include "YonBase.h"

#include "YonTreeSink.h"

namespace YON {

int YonBase::Save(YonElement* element, const std::string& name, bool contents) {
    if (!element)
        return 0;
    YonTreeSink sink(*element);
    return Write(sink, name, contents);
}

int YonBase::Write(YonElementSink&, const std::string&, bool) { return 1; }

int YonBase::Load(YonElement* element, const std::string&) { return element ? 1 : 0; }

} // namespace YON
