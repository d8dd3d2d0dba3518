#pragma once
// YonFactory: makes objects by class name. It maps each registered name to a creating function; the
// objects it makes belong to the caller. GetBaseFactoryPtr gives the process-wide factory of YonBase
// objects (made on first use, never destroyed before the process ends). Registering and creating may
// happen from any thread.

#include "YonBase.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace YON {

template <typename Base> class YonFactory {
public:
    using Creator = std::function<Base*()>;

    /// Registers creator under name; a name registered before gets the new creator. An empty creator
    /// is not registered.
    void Register(const std::string& name, Creator creator) {
        if (!creator)
            return;
        std::lock_guard<std::mutex> guard(m_objMutex);
        m_mapCreators[name] = std::move(creator);
    }

    bool DoesClassExist(const std::string& name) const {
        std::lock_guard<std::mutex> guard(m_objMutex);
        return m_mapCreators.count(name) != 0;
    }

    /// Writes "map size..." and the number of registered names with a line feed to standard output,
    /// then returns a new object made by the creator registered under name (the caller owns it), or null
    /// when no creator is registered under name.
    Base* Create(const std::string& name) const {
        Creator creator;
        {
            std::lock_guard<std::mutex> guard(m_objMutex);
            std::printf("map size...%zu\n", m_mapCreators.size());
            std::fflush(stdout);
            auto found = m_mapCreators.find(name);
            if (found == m_mapCreators.end())
                return nullptr;
            creator = found->second;
        }
        return creator();
    }

    /// Number of registered names.
    std::size_t Size() const {
        std::lock_guard<std::mutex> guard(m_objMutex);
        return m_mapCreators.size();
    }

private:
    mutable std::mutex m_objMutex;
    std::unordered_map<std::string, Creator> m_mapCreators;
};

/// The process-wide factory of YonBase objects. Never null.
YonFactory<YonBase>* GetBaseFactoryPtr();

} // namespace YON
