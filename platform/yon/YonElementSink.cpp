#include "YonElementSink.h"

#include "YonConstText.h"

namespace YON {

void SetAttribTypeInfo(YonElementSink& sink, const YonConstText& typeName, const YonConstText& typeTag) {
    static const YonConstText& nameT = YonConstText::Of("T");
    static const YonConstText& nameTag = YonConstText::Of("t");
    sink.SetAttribute(nameT, typeName);
    sink.SetAttribute(nameTag, typeTag);
}

void SetAttribIntNumDim(YonElementSink& sink, const YonConstText& numDim) {
    static const YonConstText& nameD = YonConstText::Of("D");
    sink.SetAttribute(nameD, numDim);
}

} // namespace YON
