#pragma once
// YonCompletionListener: what an element tree tells the one listener attached to its store when an
// element is declared complete (YonElement::MarkComplete). The listener is not owned by the store.

namespace YON {

class YonElement;

class YonCompletionListener {
public:
    /// element's subtree and everything before it in document order will not change any more.
    virtual void Completed(YonElement& element) = 0;

protected:
    ~YonCompletionListener() = default;
};

} // namespace YON
