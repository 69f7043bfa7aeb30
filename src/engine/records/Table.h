#pragma once

#include "engine/base/Service.h"
#include "engine/records/Record.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Engine {

namespace Detail {

template <class T>
struct Tables {
    std::map<std::string, T, std::less<>> byPath;
};

// `file` is a path in the content folder. A RecordError from `read` becomes a ContentError with the place.
void ReadJsonFile(const std::string& file, const std::function<void(std::string_view json)>& read);

}  // namespace Detail

// The record, list or map in content/data/<path>.json, read once and kept for the launch.
// Throws a ContentError that gives the file and the line or the member.
template <class T>
const T& LoadTable(std::string_view path) {
    auto& tables = Service<Detail::Tables<T>>().byPath;
    if (const auto known = tables.find(path); known != tables.end()) return known->second;
    T table{};
    Detail::ReadJsonFile("data/" + std::string(path) + ".json",
                         [&](std::string_view json) { Record::FromJson(json, table, Record::Form::Table); });
    return tables.emplace(path, std::move(table)).first->second;
}

}  // namespace Engine
