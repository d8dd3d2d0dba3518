#include "YonFactory.h"

namespace YON {

YonFactory<YonBase>* GetBaseFactoryPtr() {
    // Deliberately never destroyed: objects may be created while other statics are torn down.
    static auto* factory = new YonFactory<YonBase>;
    return factory;
}

} // namespace YON
