#pragma once
// Fills configuration records from JSON objects, driven only by each record's field list
// (ConfigRecords.h). Members with other keys are ignored; an absent or null member leaves its field
// unset. A value of the wrong kind refuses the whole record, with `error` naming where it stands
// ("difficulties[1].tracks[3].slots[0].engine") and what was wrong.

#include <memory>
#include <string>
#include <tuple>

#include "core/config/ConfigRecords.h"
#include "engine/text/Json.h"

namespace config {

namespace detail {

bool ReadText(const engine::Json& value, std::optional<std::string>& out);
bool ReadIntegerText(const engine::Json& value, std::optional<std::string>& out);
bool ReadInteger(const engine::Json& value, int& out);
std::string Describe(const engine::Json& value);

}  // namespace detail

template <class R>
bool BuildProperty(const engine::Json& object, const std::string& path, std::shared_ptr<R>& out,
                   std::string& error);

/// Reads a JSON array of objects into a new list of records; false, leaving `out`, on any fault.
template <class E>
bool AssignListProperty(const engine::Json& array, const std::string& path,
                        std::optional<std::vector<std::shared_ptr<E>>>& out, std::string& error) {
    if (!array.IsArray()) {
        error = path + ": expected a list, found " + detail::Describe(array);
        return false;
    }
    std::vector<std::shared_ptr<E>> list;
    list.reserve(array.Size());
    for (size_t i = 0; i < array.Size(); ++i) {
        std::shared_ptr<E> element;
        if (!BuildProperty(array[i], path + "[" + std::to_string(i) + "]", element, error)) return false;
        list.push_back(std::move(element));
    }
    out = std::move(list);
    return true;
}

namespace detail {

template <class R>
bool Assign(R& record, const TextField<R>& field, const engine::Json& value, const std::string& path,
            std::string& error) {
    if (ReadText(value, record.*field.member)) return true;
    error = path + ": expected a text or a number, found " + Describe(value);
    return false;
}

template <class R>
bool Assign(R& record, const IntegerTextField<R>& field, const engine::Json& value, const std::string& path,
            std::string& error) {
    if (ReadIntegerText(value, record.*field.member)) return true;
    error = path + ": expected a whole number or the text of one, found " + Describe(value);
    return false;
}

template <class R>
bool Assign(R& record, const IntegerField<R>& field, const engine::Json& value, const std::string& path,
            std::string& error) {
    if (ReadInteger(value, record.*field.member)) return true;
    error = path + ": expected a 32-bit whole number or the text of one, found " + Describe(value);
    return false;
}

template <class R, class E>
bool Assign(R& record, const ListField<R, E>& field, const engine::Json& value, const std::string& path,
            std::string& error) {
    if (value.IsNull()) return true;
    return AssignListProperty(value, path, record.*field.member, error);
}

}  // namespace detail

/// A new record of type R from a JSON object, its fields filled in declaration order.
template <class R>
bool BuildProperty(const engine::Json& object, const std::string& path, std::shared_ptr<R>& out,
                   std::string& error) {
    if (!object.IsObject()) {
        error = path + ": expected an object, found " + detail::Describe(object);
        return false;
    }
    auto record = std::make_shared<R>();
    const bool filled = std::apply(
        [&](const auto&... field) {
            return (detail::Assign(*record, field, object[field.key], path + "." + std::string(field.key),
                                   error) &&
                    ...);
        },
        R::Fields());
    if (!filled) return false;
    out = std::move(record);
    return true;
}

}  // namespace config
