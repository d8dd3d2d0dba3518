/*
 * Connects the element-tree entry points to the virtual Write and Read by wrapping the element in
 * a sink or cursor that lives just for the call.
 */
#include "YonBase.h"

#include "YonTreeCursor.h"
#include "YonTreeSink.h"

namespace YON {

int YonBase::Save(YonElement* element, const std::string& name, bool contents) {
    if (!element)
        return 0;
    YonTreeSink sink(*element);
    return Write(sink, name, contents);
}

int YonBase::Write(YonElementSink&, const std::string&, bool) { return 1; }

int YonBase::Load(YonElement* element, const std::string&) {
    if (!element)
        return 0;
    YonTreeCursor cursor(*element);
    return Read(cursor);
}

} // namespace YON
