#pragma once
// Data form of plain records (rows of a table asset, push requests, option structs): a JSON
// object with one entry per member, by name. Members missing from the data keep their defaults;
// a member whose value does not fit makes the whole record unreadable (the field keeps its
// value and the reader reports it).
//
//     struct WidgetData { WidgetName Id; std::string perfabPath; bool PoolOnLoad = false; };
//     template <>
//     struct platform::JsonCodec<WidgetData> : platform::RecordCodec<WidgetData> {
//         static auto Members() {
//             return std::make_tuple(Member("Id", &WidgetData::Id), Member("perfabPath", &WidgetData::perfabPath),
//                                    Member("PoolOnLoad", &WidgetData::PoolOnLoad));
//         }
//     };
//
// Include from RegisterTypes sources (it needs the JSON machinery of FieldCodec.h).

#include <tuple>
#include <utility>

#include "platform/runtime/FieldCodec.h"

namespace platform {

template <class T>
struct RecordCodec {
    template <class M>
    struct MemberInfo {
        const char* name;
        M T::*member;
    };
    template <class M>
    static MemberInfo<M> Member(const char* name, M T::*member) {
        return {name, member};
    }

    static bool Read(const nlohmann::json& j, T& out, SerializeContext& ctx) {
        if (!j.is_object()) return false;
        T value = out;
        bool ok = true;
        std::apply([&](const auto&... m) { ((ok = ok && ReadMember(j, value, m, ctx)), ...); }, JsonCodec<T>::Members());
        if (ok) out = std::move(value);
        return ok;
    }

    static nlohmann::json Write(const T& v, SerializeContext& ctx) {
        nlohmann::json j = nlohmann::json::object();
        std::apply([&](const auto&... m) { ((j[m.name] = JsonCodec<std::remove_cvref_t<decltype(v.*(m.member))>>::Write(v.*(m.member), ctx)), ...); },
                   JsonCodec<T>::Members());
        return j;
    }

private:
    template <class M>
    static bool ReadMember(const nlohmann::json& j, T& value, const MemberInfo<M>& m, SerializeContext& ctx) {
        auto it = j.find(m.name);
        if (it == j.end()) return true;
        return JsonCodec<M>::Read(*it, value.*(m.member), ctx);
    }
};

}  // namespace platform
