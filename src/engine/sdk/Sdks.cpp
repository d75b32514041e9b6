/*
 * Holds one set of SDK pointers for the whole process; the set owns none of them.
 */
#include "engine/sdk/Sdks.h"

namespace engine::sdk {

Sdks& Sdks::Current() {
    static Sdks sdks;
    return sdks;
}

LocalSdks::LocalSdks() {
    Sdks::Current() = {.ads = &ads,
                       .appServices = &appServices,
                       .attribution = &attribution,
                       .notifications = &notifications};
}

LocalSdks::~LocalSdks() {
    // Clears the set only while it still points at this object's ads, so a set installed since
    // then stays.
    if (Sdks::Current().ads == &ads) Sdks::Current() = {};
}

}  // namespace engine::sdk
