#include "YonXDLWriter.h"

#include "YonXDLRender.h"

#include <new>

namespace YON {

int YonXDLWriter::SaveXDLTree(YonElement *root, std::string &text, bool declaration) {
    m_strError.clear();
    text.clear();
    if (!root) {
        m_strError = "there is no element tree to write";
        return 0;
    }
    try {
        YonXDLRender render(text);
        if (declaration)
            render.Declaration();
        render.Subtree(*root);
        render.Finish();
        return 1;
    } catch (const std::bad_alloc &) {
        m_strError = "there is not enough memory to write the element tree";
    }
    text = std::string();
    return 0;
}

int YonXDLWriter::SaveXDLTree(YonElement *root, const Sink &sink, bool declaration) {
    m_strError.clear();
    if (!root) {
        m_strError = "there is no element tree to write";
        return 0;
    }
    try {
        YonXDLRender render(sink);
        if (declaration)
            render.Declaration();
        render.Subtree(*root);
        render.Finish();
        return 1;
    } catch (const std::bad_alloc &) {
        m_strError = "there is not enough memory to write the element tree";
    } catch (const YonXDLRender::SinkRefused &) {
        m_strError = "the text could not be written";
    }
    return 0;
}

} // namespace YON
