#pragma once
// YonTestItem: a small serialisable object for the collection and member routine tests. It writes
// two members ("m_strName", "m_intValue") through the member routines and counts live instances, so
// tests can tell that collections never delete what their pointer items point to.

#include "YonBase.h"
#include "YonElementCursor.h"
#include "YonMemberIO.h"
#include "YonMemberNames.h"

#include <string>
#include <string_view>

class YonTestItem : public YON::YonBase {
public:
    YonTestItem() : YonTestItem("", 0) {}
    YonTestItem(std::string name, int value) : m_strName(std::move(name)), m_intValue(value) {
        Set_strType("YonTestItem");
        ++s_intLive;
    }
    YonTestItem(const YonTestItem& other)
        : YonBase(other), m_strName(other.m_strName), m_intValue(other.m_intValue) {
        ++s_intLive;
    }
    YonTestItem& operator=(const YonTestItem&) = default;
    ~YonTestItem() override { --s_intLive; }

    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override {
        int result = YonBase::Write(sink, name, contents);
        result &= YON::YonWriteMember(sink, "m_strName", m_strName, contents);
        result &= YON::YonWriteMember(sink, "m_intValue", m_intValue, contents);
        return result;
    }
    int Read(YON::YonElementCursor& cursor) override {
        static constexpr std::string_view kMembers[] = {"m_strName", "m_intValue"};
        int result = YonBase::Read(cursor);
        YON::YonMemberNames members(kMembers);
        const std::size_t depth = cursor.Depth();
        for (bool on = cursor.Down(); on; on = cursor.Next(depth + 1)) {
            const std::size_t member = members.Match(cursor.Name());
            if (member == 0)
                result &= YON::YonReadMember(cursor, m_strName);
            else if (member == 1)
                result &= YON::YonReadMember(cursor, m_intValue);
        }
        if (!members.FoundAll())
            result &= 0;
        return result;
    }

    bool operator==(const YonTestItem& other) const {
        return m_strName == other.m_strName && m_intValue == other.m_intValue;
    }

    std::string m_strName;
    int m_intValue;

    /// Number of YonTestItem objects alive in the process.
    static inline int s_intLive = 0;
};
