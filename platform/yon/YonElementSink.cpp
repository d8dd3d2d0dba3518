/*
 * Builds the combined calls of a sink out of the basic ones that a concrete sink must supply. A
 * value element becomes open, type information, value and close, while a GUID is first turned into
 * text and handed to the text overload. The steps are virtual calls, so a sink that overrides one
 * of them has its own form used here too.
 */
#include "YonElementSink.h"

#include "YonConstText.h"
#include "YonGUID128.h"
#include "YonSinkScope.h"

namespace YON {

namespace {

template <typename Value>
void ValueElementByCalls(YonElementSink& sink, const std::string& name, bool append,
                         const YonConstText& typeName, const YonConstText& typeTag, const Value& value) {
    // Type information goes in before the value because a sink receives its calls in document
    // order. Value is a template parameter so that SetValue picks the matching overload, such as
    // decimal text for an int.
    YonSinkScope scope(sink, name, append);
    SetAttribTypeInfo(sink, typeName, typeTag);
    sink.SetValue(value);
    scope.Close();
}

} // namespace

void YonElementSink::ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                                  const YonConstText& typeTag, std::string_view value) {
    ValueElementByCalls(*this, name, append, typeName, typeTag, value);
}

void YonElementSink::ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                                  const YonConstText& typeTag, const YonConstText& value) {
    ValueElementByCalls(*this, name, append, typeName, typeTag, value);
}

void YonElementSink::ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                                  const YonConstText& typeTag, int value) {
    ValueElementByCalls(*this, name, append, typeName, typeTag, value);
}

void YonElementSink::ValueElement(const std::string& name, bool append, const YonConstText& typeName,
                                  const YonConstText& typeTag, const YonGUID128& value) {
    // The buffer lives only for this call, so the sink has to copy or write out the text before
    // returning. The view's length comes from the array size, not from a terminator.
    char text[YonGUID128::kTextSize];
    value.ToChars(text);
    ValueElement(name, append, typeName, typeTag, std::string_view(text, sizeof text));
}

void YonElementSink::SetAttribute(const YonConstText& name, const YonGUID128& value) {
    char text[YonGUID128::kTextSize];
    value.ToChars(text);
    SetAttribute(name, std::string_view(text, sizeof text));
}

void YonElementSink::SetTypeInfo(const YonConstText& typeName, const YonConstText& typeTag) {
    static const YonConstText& nameT = YonConstText::Of("T");
    static const YonConstText& nameTag = YonConstText::Of("t");
    SetAttribute(nameT, typeName);
    SetAttribute(nameTag, typeTag);
}

void SetAttribTypeInfo(YonElementSink& sink, const YonConstText& typeName, const YonConstText& typeTag) {
    sink.SetTypeInfo(typeName, typeTag);
}

void SetAttribIntNumDim(YonElementSink& sink, const YonConstText& numDim) {
    static const YonConstText& nameD = YonConstText::Of("D");
    sink.SetAttribute(nameD, numDim);
}

} // namespace YON
