#pragma once
// YonTreeSink: the element sink that builds the element tree: writing an object through it is the object's
// Save into an element. Made for one element of a tree, which is the open one; the caller owns the tree.

#include "YonElementSink.h"

namespace YON {

class YonElement;

class YonTreeSink final : public YonElementSink {
public:
    explicit YonTreeSink(YonElement& element) : m_ptrOpen(&element) {}

    void Open(const std::string& name, bool append) override;
    void Close() override;
    void Abandon() noexcept override;
    void SetAttribute(const YonConstText& name, std::string_view value) override;
    void SetAttribute(const YonConstText& name, const YonConstText& value) override;
    void SetValue(std::string_view value) override;
    void SetValue(const YonConstText& value) override;
    void SetValue(int value) override;
    std::size_t CountSubElements() const override;

    /// The open element.
    YonElement& Element() const { return *m_ptrOpen; }

private:
    YonElement* m_ptrOpen; ///< not owned
};

} // namespace YON
