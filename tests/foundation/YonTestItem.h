#pragma once
// YonTestItem: a small serialisable object for the collection and member routine tests. It writes
// two members ("m_strName", "m_intValue") through the member routines and counts live instances, so
// tests can tell that collections never delete what their pointer items point to.

#include "YonBase.h"
#include "YonElement.h"
#include "YonMemberIO.h"

#include <string>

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
    int Load(YON::YonElement* element, const std::string& name) override {
        if (!element)
            return 0;
        int result = YonBase::Load(element, name);
        result &= YON::YonReadMember(element, "m_strName", m_strName);
        result &= YON::YonReadMember(element, "m_intValue", m_intValue);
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
