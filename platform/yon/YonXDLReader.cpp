#include "YonXDLReader.h"

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonElementStore.h"
#include "YonTextBuffer.h"
#include "YonXDLPullParser.h"
#include "YonXDLText.h"

#include <array>
#include <cstdint>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace YON {

// Builds the element tree from the parser's tags, straight into the root's store. Names and short
// values are shared texts of the store; a plan repeats the same few over and over, so the handles found
// last are kept here instead of being looked up again.
class YonXDLReader::TreeBuilder {
public:
    /// Reads every tag of parser into root (which is empty). False when the text is refused.
    bool Build(YonXDLPullParser& parser, YonElement& root, YonElementIndex& index) {
        YonElement* open = nullptr; // the element whose sub-elements come next
        for (;;) {
            switch (parser.Next()) {
            case YonXDLPullParser::Token::StartTag: {
                YonElement* element;
                if (parser.TagDepth() == 0) {
                    root.Set_strName(std::string(parser.Name()));
                    element = &root;
                } else {
                    element = open->AppendSharedChild(SharedName(open->Store(), parser.Name()));
                }
                index.CountElement();
                Read(parser, *element);
                if (!parser.IsEmptyElement())
                    open = element;
                break;
            }
            case YonXDLPullParser::Token::EndTag:
                open = parser.TagDepth() == 0 ? nullptr : open->Get_ptrParent();
                break;
            case YonXDLPullParser::Token::End:
                return true;
            case YonXDLPullParser::Token::Refused:
                return false;
            }
        }
    }

private:
    // The value and attributes of the start tag just read, into element. The attributes are gathered as
    // text handles of the element's store and handed over at once, so that the element's array is made
    // once at its final size.
    void Read(const YonXDLPullParser& parser, YonElement& element) {
        if (!parser.Value().empty())
            SetValue(element, parser.Value());
        const std::size_t count = parser.CountAttributes();
        if (count == 0)
            return;
        YonElementStore& store = element.Store();
        m_arrAttribs.clear();
        try {
            for (std::size_t i = 0; i < count; ++i)
                ReadAttribute(store, parser.GetAttribute(i));
            element.AdoptAttributes(m_arrAttribs.data(), m_arrAttribs.size());
        } catch (...) {
            // Nothing was handed over: free the own texts gathered so far.
            for (YonElement::Attrib& attrib : m_arrAttribs)
                YonNode::Release(&store, attrib.hValue);
            throw;
        }
    }

    void ReadAttribute(YonElementStore& store, const YonXDLPullParser::Attribute& attribute) {
        std::uintptr_t hName = 0;
        // Names are shared in the store, so equal names have equal handles; those of one byte (most of
        // a plan's) are looked up once per text.
        const char first = attribute.xmlName[0];
        const bool oneByte =
            attribute.xmlNameSize == 1 && first != '_' && static_cast<unsigned char>(first) < 0x80;
        std::uintptr_t& known = m_arrOneByteNames[static_cast<unsigned char>(first)];
        if (oneByte && known) {
            hName = known;
        } else {
            YonNode::Assign(&store, hName, attribute.name, YonNode::Sharing::Always);
            if (oneByte)
                known = hName;
        }
        // The pair is written field by field into its slot (a pair built aside and copied whole stalls).
        YonElement::Attrib& made = m_arrAttribs.emplace_back();
        made.hName = hName;
        const std::string_view value = attribute.value;
        // A plan repeats the type information of its members from element to element: a short value
        // equal to the one last read under the same one-byte name takes the same shared text.
        if (oneByte && !value.empty() && value.size() <= YonElementStore::kShareLimit) {
            std::uintptr_t& last = m_arrLastValues[static_cast<unsigned char>(first)];
            if (!last || !YonXDLPullParser::SameText(YonNode::Text(last), value)) {
                last = 0;
                YonNode::Assign(&store, last, value, YonNode::Sharing::WhenShort);
            }
            made.hValue = last;
            return;
        }
        YonNode::Assign(&store, made.hValue, value, YonNode::Sharing::WhenShort);
    }

    // Sets element's value. A short value equal to the one read last for an element of the same name
    // (a plan's dates, flags and types repeat from task to task) takes the same shared text.
    void SetValue(YonElement& element, std::string_view value) {
        if (value.size() > YonElementStore::kShareLimit || !element.m_hName) {
            element.SetValueText(value);
            return;
        }
        LastValue& last = m_arrLastValueOf[(element.m_hName >> 4) % m_arrLastValueOf.size()];
        if (last.name == element.m_hName && YonXDLPullParser::SameText(YonNode::Text(last.value), value)) {
            element.m_hValue = last.value;
            return;
        }
        element.SetValueText(value);
        if ((element.m_hValue & YonNode::kKindMask) == YonNode::kShared)
            last = LastValue{element.m_hName, element.m_hValue};
    }

    // The shared text handle of an element name in store. A plan uses a few dozen element names over
    // and over: the handles found last are kept by a key of the name's length and three of its bytes.
    std::uintptr_t SharedName(YonElementStore& store, std::string_view name) {
        const std::size_t n = name.size();
        if (n == 0)
            return 0;
        const auto byte = [&](std::size_t i) {
            return static_cast<std::size_t>(static_cast<unsigned char>(name[i]));
        };
        const std::size_t key = (n * 31 + byte(0) * 7 + byte(n / 2) * 131 + byte(n - 1)) % m_arrNames.size();
        std::uintptr_t& known = m_arrNames[key];
        if (!known || !YonXDLPullParser::SameText(YonNode::Text(known), name)) {
            known = 0;
            YonNode::Assign(&store, known, name, YonNode::Sharing::Always);
        }
        return known;
    }

    std::vector<YonElement::Attrib> m_arrAttribs;
    std::array<std::uintptr_t, 256> m_arrOneByteNames{}; ///< shared handles of one-byte attribute names
    std::array<std::uintptr_t, 256> m_arrLastValues{};   ///< by one-byte name: the shared value read last
    std::array<std::uintptr_t, 256> m_arrNames{};        ///< shared element names found last, see SharedName
    // The shared value read last for an element name (both shared handles), see SetValue.
    struct LastValue {
        std::uintptr_t name = 0;
        std::uintptr_t value = 0;
    };
    std::array<LastValue, 256> m_arrLastValueOf{};
};

int YonXDLReader::LoadXDLTree(YonElement* root, const std::string& text, YonElementIndex& index) {
    if (m_blnLineEndsRemoved && text.find('\n') != std::string::npos)
        return LoadXDLTree(root, std::string(text), index); // a copy to take line ends out of
    YonXDLPullParser parser(text.c_str(), text.size(), nullptr, m_blnLineEndsRemoved);
    return Load(root, parser, index);
}

int YonXDLReader::LoadXDLTree(YonElement* root, std::string&& text, YonElementIndex& index) {
    std::string owned = std::move(text);
    text.clear();
    YonXDLPullParser parser(owned.c_str(), owned.size(), owned.data(), m_blnLineEndsRemoved);
    return Load(root, parser, index);
}

int YonXDLReader::LoadXDLTree(YonElement* root, YonTextBuffer&& text, YonElementIndex& index) {
    YonXDLPullParser parser(std::move(text), m_blnLineEndsRemoved);
    return Load(root, parser, index);
}

int YonXDLReader::Load(YonElement* root, YonXDLPullParser& parser, YonElementIndex& index) {
    index.Reset();
    m_strError.clear();
    if (!root) {
        m_strError = "there is no element to read into";
        return 0;
    }
    const std::string rootName = root->Get_strName();
    root->Clear();
    try {
        // The tree grows into the units of a handed-over text as they are read.
        if (parser.GivesAwayUnits())
            parser.GiveUnitsTo(&root->Store());
        TreeBuilder builder;
        if (builder.Build(parser, *root, index)) {
            // The tree is complete: what its store holds beyond it need not stay in memory.
            if (root->m_ptrStore)
                root->m_ptrStore->GiveBackUnused();
        } else {
            m_strError = parser.Get_strError();
        }
    } catch (const std::bad_alloc&) {
        m_strError = YonXDLPullParser::kNoMemory;
    }
    if (m_strError.empty())
        return 1;
    root->Clear();
    root->Set_strName(rootName);
    index.Reset();
    return 0;
}

} // namespace YON
