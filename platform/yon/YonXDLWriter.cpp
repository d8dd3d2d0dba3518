/*
 * Both SaveXDLTree overloads go through the Save template, which lets YonXDLRender write into a
 * string or a sink and turns its exceptions into a return code and a reason.
 */
#include "YonXDLWriter.h"

#include "YonXDLRender.h"

#include <new>

namespace YON {

template <typename Output> int YonXDLWriter::Save(YonElement* root, Output& output, bool declaration) {
    m_strError.clear();
    if (!root) {
        m_strError = "there is no element tree to write";
        return 0;
    }
    try {
        YonXDLRender render(output);
        if (declaration)
            render.Declaration();
        // Elements leave through render before Finish, so a failure can come after part of the
        // text is already in output.
        render.Subtree(*root);
        render.Finish();
        return 1;
    } catch (const std::bad_alloc&) {
        m_strError = "there is not enough memory to write the element tree";
    } catch (const YonXDLRender::SinkRefused&) {
        m_strError = "the text could not be written";
    }
    return 0;
}

int YonXDLWriter::SaveXDLTree(YonElement* root, std::string& text, bool declaration) {
    text.clear();
    const int result = Save(root, text, declaration);
    // A rendering that threw midway leaves partial text behind; dropping it keeps the promise that
    // failure means empty text.
    if (result != 1)
        text = std::string();
    return result;
}

int YonXDLWriter::SaveXDLTree(YonElement* root, const Sink& sink, bool declaration) {
    return Save(root, sink, declaration);
}

} // namespace YON
