/*
 * Supplies the shared facade from a function-local static, which C++ initialises once even under
 * concurrent first calls.
 */
#include "core/services/BannerManager.h"

BannerManager& BannerManager::GetInstance() {
    static BannerManager instance;
    return instance;
}
