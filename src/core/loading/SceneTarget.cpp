/*
 * Stamps each write with the next shared count, from 1; Latest settles ties as `own`.
 */
#include "core/loading/SceneTarget.h"

SceneTarget& SceneTarget::operator=(std::string name) {
    name_ = std::move(name);
    stamp_ = ++writes_;
    return *this;
}

const SceneTarget& SceneTarget::Latest(const SceneTarget& own, const SceneTarget& other) {
    return other.stamp_ > own.stamp_ ? other : own;
}
