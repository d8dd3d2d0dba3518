#pragma once
// YonSinkScope: one sub-element opened in a sink for the scope of the object, so that an exception that
// ends a writing routine half-way leaves the sink's open elements as they were before it. Owns nothing.

#include "YonElementSink.h"

#include <string>

namespace YON {

class YonSinkScope {
public:
    YonSinkScope(YonElementSink& sink, const std::string& name, bool append) : m_objSink(sink) {
        sink.Open(name, append);
    }
    YonSinkScope(const YonSinkScope&) = delete;
    YonSinkScope& operator=(const YonSinkScope&) = delete;
    ~YonSinkScope() {
        if (m_blnOpen)
            m_objSink.Abandon();
    }
    void Close() {
        m_blnOpen = false;
        m_objSink.Close();
    }

private:
    YonElementSink& m_objSink;
    bool m_blnOpen = true;
};

} // namespace YON
