#pragma once
// YonFactory: maps class names to functions that make a new object of that class. The base library keeps
// one factory of YonBase objects for the whole process (GetBaseFactoryPtr); the objects it makes belong to
// the caller.

#include "YonBase.h"

#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>

namespace YON {

template <typename B> class YonFactory {
public:
    using Creator = std::function<B*()>;

    /// Registers (or replaces) the creator for name.
    void Register(const std::string& name, Creator creator) { m_mapCreators[name] = std::move(creator); }
    bool DoesClassExist(const std::string& name) const { return m_mapCreators.count(name) != 0; }
    std::size_t Size() const { return m_mapCreators.size(); }

    /// Writes "map size..." with the number of registered names and a line feed to standard output, then
    /// returns a new object made by the creator of name, or null when name is not registered.
    B* Create(const std::string& name) const {
        std::printf("map size...%zu\n", m_mapCreators.size());
        std::fflush(stdout);
        const auto found = m_mapCreators.find(name);
        return found == m_mapCreators.end() ? nullptr : found->second();
    }

private:
    std::unordered_map<std::string, Creator> m_mapCreators;
};

/// The process-wide factory of YonBase objects, made on first use.
inline YonFactory<YonBase>* GetBaseFactoryPtr() {
    static YonFactory<YonBase> factory;
    return &factory;
}

} // namespace YON
