#include "wrapper/natives/mirrim/Mirrim.h"

#include "wrapper/natives/mirrim/MirrimEvent.h"

namespace wrapper {

using namespace runtime;

Mirrim& Mirrim::getInstance() {
    ClassDomain& domain = ClassDomain::current();
    Mirrim* const instance = domain.findSingle<Mirrim>();
    return instance ? *instance : domain.makeSingle<Mirrim>(Permit());
}

Mirrim::Mirrim() : Sdk("") {
    throw Error("This is a singleton, use getInstance(), do not call the constructor directly.");
}

Mirrim::Mirrim(Permit) : Sdk(EXTENSION_ID) {
    call("initialize");
    statusListener_ = onAnyStatus([this](const StatusEvent& status) {
        if (mEventDispatcher_)
            mEventDispatcher_->dispatchEvent(MirrimEvent(status.code, status.level));
    });
}

} // namespace wrapper
