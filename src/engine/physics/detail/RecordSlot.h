#pragma once
// Internal to the physics module: how a component holds its record. A copied component (a clone of a
// template) gets a fresh record of its own, so components keep their plain, defaulted copies.

#include <memory>

namespace engine::detail {

template <class T>
class RecordSlot {
public:
    RecordSlot();
    RecordSlot(const RecordSlot&);
    RecordSlot& operator=(const RecordSlot&) = delete;
    ~RecordSlot();

    T& operator*() const { return *record_; }
    T* operator->() const { return record_.get(); }

private:
    std::unique_ptr<T> record_;
};

struct BodyRecord;
struct ColliderRecord;
struct JointRecord;
extern template class RecordSlot<BodyRecord>;
extern template class RecordSlot<ColliderRecord>;
extern template class RecordSlot<JointRecord>;

}  // namespace engine::detail
