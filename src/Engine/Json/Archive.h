// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a saved record describes its members, once, for both writing and reading.
//
//   struct CollectManagerData : GameFunctionData {
//       std::int32_t CurrentTime = 0;
//       std::int32_t MaxTime = 3;
//       void Describe(Engine::Json::Archive& a) {
//           a.Member("CurrentTime", CurrentTime);
//           a.Member("MaxTime", MaxTime);
//       }
//   };
//   class CabinetManagerData : public GameFunctionData {
//       void Describe(Engine::Json::Archive& a) {
//           a.Member("Cabinets", Cabinets);        // Dictionary<int, Cabinet>: {"0":{...},...}
//           a.ReadOnly("SerialId", m_serialId);    // written, never taken in
//       }
//   };
//   struct ShopManagerData : GameFunctionData {
//       std::unique_ptr<BaseShop> shop = std::make_unique<SimpleShop>();
//       void Describe(Engine::Json::Archive& a) { a.Member("shop", shop, Engine::Json::OneOf<SimpleShop>{});
//       }
//   };
//   Engine::Json::ToJson(record) / Engine::Json::FromJson(text, record, &error)
//
// Writing: members in the order described; a member equal to its type's default is left out
// (0, false, empty text, absent optional, null pointer, and a value record whose members were all
// left out). Lists and maps are always written, also when empty ([] and {}). Maps are objects keyed
// by the key's decimal text, in the map's own order. Enums are numbers.
// Reading fills an already constructed record: members absent from the text keep their values,
// members the record does not describe are skipped, read-only members are not taken in. Anything
// that does not fit (wrong JSON type, a number out of the member's range, an unknown or misplaced
// "$type", a null where a value belongs) fails the whole read with a reason naming the member path;
// the record may then be half filled and must be thrown away.
//
// Supported member types: bool, integers (int32 above all), float, double, std::string, enums
// (with a fixed underlying type), std::optional<T>, std::vector<T>, Engine::Core::Dictionary<K,T>
// (K integral or std::string), std::unique_ptr<T>/std::shared_ptr<T>, and records: any type with a
// member `void Describe(Engine::Json::Archive&)` or a free `Describe(Engine::Json::Archive&, T&)`
// found by argument-dependent lookup.
//
// Records are written as objects even when all their members were left out ({}), like reference
// objects. A record that behaves as a plain value (a colony's AntInfo) declares
//   static constexpr bool JsonValueRecord = true;
// and is then left out as a member when nothing of it was written (list elements are always kept).
//
// Polymorphic objects: a pointer member whose object may be of a subclass names the allowed
// classes with OneOf<...>. Each allowed class declares its save name,
//   static constexpr std::string_view JsonTypeName = "Game.GameFunction.Shop.SimpleShop, Game.Runtime";
// and the base declares `virtual void Describe(Engine::Json::Archive&)` (subclasses call the base's
// first). When the object's class is not the declared one, "$type" with that name is written first.
// Reading accepts "$type" only as the first member and only with a name of the member's OneOf: it
// builds that class (or fills the existing object if it already is of that class). Without "$type"
// an existing object is filled, or the declared class is built when it is concrete.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Core/Dictionary.h"
#include "Engine/Json/Document.h"
#include "Engine/Json/Writer.h"

namespace Engine::Json {

template <class... Kinds> struct OneOf {};

// A list element that could not be read: where it was ("$.shop.OtherOrders[3]") and why.
struct SkippedElement {
    std::string Path;
    std::string Reason;
};

class Archive;

namespace Detail {
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsDictionary : std::false_type {};
template <class K, class V> struct IsDictionary<Engine::Core::Dictionary<K, V>> : std::true_type {};
template <class T> struct IsUnique : std::false_type {};
template <class T> struct IsUnique<std::unique_ptr<T>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasMemberDescribe = requires(T& t, Archive& a) {
    t.Describe(a);
};
template <class T>
concept HasFreeDescribe = requires(T& t, Archive& a) {
    Describe(a, t);
};
template <class T>
concept Record = HasMemberDescribe<T> || HasFreeDescribe<T>;
template <class T>
concept ValueRecord = Record<T> && requires {
    requires T::JsonValueRecord;
};

template <class T> void DescribeRecord(Archive& a, T& value) {
    if constexpr (HasMemberDescribe<T>) {
        value.Describe(a);
    } else {
        Describe(a, value);
    }
}

// "Game::GameFunction::Shop::SimpleShop" as "Game.GameFunction.Shop.SimpleShop".
std::string DottedName(const std::type_info& type);
} // namespace Detail

class Archive {
  public:
    using NodeId = Document::NodeId;

    explicit Archive(Writer& writer) : m_writer(&writer) {}
    explicit Archive(const Document& doc) : m_doc(&doc), m_object(doc.Root()) {}
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsWriting() const { return m_writer != nullptr; }
    bool IsReading() const { return m_doc != nullptr; }

    template <class T> void Member(std::string_view name, T& value) { Member(name, value, OneOf<>{}); }

    template <class T, class... Kinds> void Member(std::string_view name, T& value, OneOf<Kinds...> kinds) {
        if (m_failed) return;
        if (IsWriting()) {
            WriteMember(name, value, kinds);
            return;
        }
        NodeId node = m_doc->FindMember(m_object, name);
        if (node == Document::None) return;
        m_where.push_back({name, 0, false});
        if (!Read(node, value, kinds)) AddPath(name);
        m_where.pop_back();
    }

    // Written like a member, never taken in when reading.
    template <class T> void ReadOnly(std::string_view name, const T& value) {
        if (m_failed || !IsWriting()) return;
        WriteMember(name, const_cast<T&>(value), OneOf<>{});
    }

    // Fails the read (the first reason is kept).
    void Fail(std::string reason);
    bool Failed() const { return m_failed; }
    // "$.shop.OtherOrders[3]: unknown $type ..." after a failed read.
    std::string Error() const;
    // The list elements left out of a read that otherwise succeeded, in the order they were read.
    const std::vector<SkippedElement>& Skipped() const { return m_skipped; }

    // The whole value: a record as the outermost object (which never carries "$type").
    template <class T> void Root(T& record) {
        if (IsWriting()) {
            Write(record, OneOf<>{}, false);
            return;
        }
        Read(m_doc->Root(), record, OneOf<>{});
    }

  private:
    // ---- writing -------------------------------------------------------------------------
    template <class T> static bool IsDefault(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return !v;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return v == T{};
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(v) == 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return v.empty();
        } else if constexpr (Detail::IsOptional<T>::value) {
            return !v.has_value();
        } else if constexpr (Detail::IsUnique<T>::value || Detail::IsShared<T>::value) {
            return v == nullptr;
        } else {
            return false;
        }
    }

    template <class T, class... Kinds>
    void WriteMember(std::string_view name, T& value, OneOf<Kinds...> kinds) {
        if (IsDefault(value)) return;
        Writer::Mark mark = m_writer->Here();
        m_writer->Key(name);
        if (!Write(value, kinds, true)) m_writer->Rewind(mark);
    }

    // Returns false when the value turned out to be a default that a member leaves out.
    template <class T, class... Kinds> bool Write(T& v, OneOf<Kinds...> kinds, bool asMember) {
        Writer& w = *m_writer;
        if constexpr (std::is_same_v<T, bool>) {
            w.Bool(v);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            w.Int(static_cast<std::int64_t>(v));
        } else if constexpr (std::is_integral_v<T>) {
            w.Uint(static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<T, float>) {
            w.Float(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            w.Double(static_cast<double>(v));
        } else if constexpr (std::is_enum_v<T>) {
            auto u = static_cast<std::underlying_type_t<T>>(v);
            return Write(u, kinds, asMember);
        } else if constexpr (std::is_same_v<T, std::string>) {
            w.String(v);
        } else if constexpr (Detail::IsOptional<T>::value) {
            if (!v) {
                w.Null();
            } else {
                Write(*v, kinds, false);
            }
        } else if constexpr (Detail::IsUnique<T>::value || Detail::IsShared<T>::value) {
            if (!v) {
                w.Null();
            } else {
                WriteObject(*v, kinds);
            }
        } else if constexpr (Detail::IsVector<T>::value) {
            w.BeginArray();
            for (auto& e : v)
                Write(e, kinds, false);
            w.EndArray();
        } else if constexpr (Detail::IsDictionary<T>::value) {
            w.BeginObject();
            for (auto& [key, e] : v) {
                Writer::Mark mark = w.Here();
                w.Key(KeyText(key));
                if (!Write(e, kinds, false)) w.Rewind(mark);
            }
            w.EndObject();
        } else if constexpr (Detail::Record<T>) {
            w.BeginObject();
            Detail::DescribeRecord(*this, v);
            if constexpr (Detail::ValueRecord<T>) {
                if (asMember && w.CurrentEmpty()) {
                    w.EndObject();
                    return false;
                }
            }
            w.EndObject();
        } else {
            static_assert(sizeof(T) == 0, "type cannot be saved: give it a Describe");
        }
        return true;
    }

    template <class B, class... Kinds> void WriteObject(B& object, OneOf<Kinds...>) {
        static_assert((std::is_base_of_v<B, Kinds> && ...),
                      "OneOf names a class not derived from the member's type");
        m_writer->BeginObject();
        if (typeid(object) != typeid(B)) {
            std::string_view name;
            bool found =
                ((typeid(object) == typeid(Kinds) ? (name = Kinds::JsonTypeName, true) : false) || ...);
            m_writer->Key("$type");
            if (found) {
                m_writer->String(name);
            } else {
                m_writer->String(UnlistedType(typeid(object)));
            }
        }
        Detail::DescribeRecord(*this, object);
        m_writer->EndObject();
    }

    template <class K> static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else {
            static_assert(std::is_integral_v<K>, "map keys are integers or text");
            return std::to_string(key);
        }
    }

    // ---- reading -------------------------------------------------------------------------
    template <class T, class... Kinds> bool Read(NodeId n, T& v, OneOf<Kinds...> kinds) {
        using Kind = Document::Kind;
        const Document& d = *m_doc;
        if constexpr (std::is_same_v<T, bool>) {
            if (d.KindOf(n) != Kind::Bool) return Mismatch(n, "true or false");
            v = d.BoolOf(n);
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(n, v);
        } else if constexpr (std::is_floating_point_v<T>) {
            double x;
            if (!ReadNumber(n, x)) return false;
            if (x > static_cast<double>(std::numeric_limits<T>::max()) ||
                x < -static_cast<double>(std::numeric_limits<T>::max())) {
                return Reject("number out of range");
            }
            v = static_cast<T>(x);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> u{};
            if (!ReadInteger(n, u)) return false;
            v = static_cast<T>(u);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (d.KindOf(n) == Kind::Null) {
                v.clear();
            } else if (d.KindOf(n) == Kind::String) {
                v.assign(d.Text(n));
            } else {
                return Mismatch(n, "text");
            }
        } else if constexpr (Detail::IsOptional<T>::value) {
            if (d.KindOf(n) == Kind::Null) {
                v.reset();
                return true;
            }
            typename T::value_type inner{};
            if (!Read(n, inner, kinds)) return false;
            v = std::move(inner);
        } else if constexpr (Detail::IsUnique<T>::value || Detail::IsShared<T>::value) {
            return ReadPointer(n, v, kinds);
        } else if constexpr (Detail::IsVector<T>::value) {
            if (d.KindOf(n) != Kind::Array) return Mismatch(n, "a list");
            v.reserve(v.size() + d.ChildCount(n));
            // One element that cannot be read is left out; the others are still taken in.
            std::size_t index = 0;
            for (NodeId c = d.FirstChild(n); c < d.End(n); c = d.End(c), ++index) {
                typename T::value_type e{};
                m_where.push_back({{}, index, true});
                const bool read = Read(c, e, kinds);
                if (!read) Skip();
                m_where.pop_back();
                if (read) v.push_back(std::move(e));
            }
        } else if constexpr (Detail::IsDictionary<T>::value) {
            return ReadDictionary(n, v, kinds);
        } else if constexpr (Detail::Record<T>) {
            return ReadRecord(n, v, false);
        } else {
            static_assert(sizeof(T) == 0, "type cannot be saved: give it a Describe");
        }
        return true;
    }

    template <class T> bool ReadInteger(NodeId n, T& v) {
        using Kind = Document::Kind;
        const Document& d = *m_doc;
        switch (d.KindOf(n)) {
        case Kind::Int:
            return FitInteger(d.IntOf(n), v);
        case Kind::Uint:
            if (d.UintOf(n) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return Reject("number out of range");
            v = static_cast<T>(d.UintOf(n));
            return true;
        case Kind::Float: {
            // Whole numbers written with a fraction or exponent (5.0, 1e3) are accepted when
            // they fit; anything else would need a rounding the save never asks for.
            double x = d.FloatOf(n);
            if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0))
                return Reject("number out of range");
            auto i = static_cast<std::int64_t>(x);
            if (static_cast<double>(i) != x) return Reject("not a whole number");
            return FitInteger(i, v);
        }
        default:
            return Mismatch(n, "a whole number");
        }
    }

    template <class T> bool FitInteger(std::int64_t x, T& v) {
        using L = std::numeric_limits<T>;
        if constexpr (std::is_signed_v<T>) {
            if (x < static_cast<std::int64_t>(L::min()) || x > static_cast<std::int64_t>(L::max()))
                return Reject("number out of range");
        } else {
            if (x < 0 || static_cast<std::uint64_t>(x) > static_cast<std::uint64_t>(L::max()))
                return Reject("number out of range");
        }
        v = static_cast<T>(x);
        return true;
    }

    bool ReadNumber(NodeId n, double& x);

    template <class K> bool ParseKey(std::string_view text, K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            key.assign(text);
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            std::underlying_type_t<K> u{};
            if (!ParseKey(text, u)) return false;
            key = static_cast<K>(u);
            return true;
        } else {
            std::int64_t x = 0;
            if (!ParseDecimal(text, x)) return Reject("map key '" + std::string(text) + "' is not a number");
            return FitInteger(x, key);
        }
    }
    static bool ParseDecimal(std::string_view text, std::int64_t& out);

    template <class K, class V, class... Kinds>
    bool ReadDictionary(NodeId n, Engine::Core::Dictionary<K, V>& map, OneOf<Kinds...> kinds) {
        const Document& d = *m_doc;
        if (d.KindOf(n) != Document::Kind::Object) return Mismatch(n, "a map");
        for (NodeId c = d.FirstChild(n); c < d.End(n); c = d.End(c)) {
            K key{};
            if (!ParseKey(d.Key(c), key)) return false;
            V value{};
            m_where.push_back({d.Key(c), 0, false});
            const bool read = Read(c, value, kinds);
            m_where.pop_back();
            if (!read) return AddKey(d.Key(c));
            map.Set(key, std::move(value));
        }
        return true;
    }

    template <class T> bool ReadRecord(NodeId n, T& v, bool tagAllowed) {
        if (m_doc->KindOf(n) != Document::Kind::Object) return Mismatch(n, "an object");
        if (!CheckTypeTag(n, tagAllowed)) return false;
        NodeId saved = m_object;
        m_object = n;
        Detail::DescribeRecord(*this, v);
        m_object = saved;
        return !m_failed;
    }

    // "$type" only as the first member, and only where the caller allows one.
    bool CheckTypeTag(NodeId object, bool tagAllowed);

    template <class P, class... Kinds> bool ReadPointer(NodeId n, P& ptr, OneOf<Kinds...>) {
        using B = typename P::element_type;
        const Document& d = *m_doc;
        if (d.KindOf(n) != Document::Kind::Object) return Mismatch(n, "an object");
        NodeId first = d.FirstChild(n);
        bool tagged = first < d.End(n) && d.Key(first) == "$type";
        if (tagged) {
            if (d.KindOf(first) != Document::Kind::String) return Reject("$type is not text");
            std::string_view name = d.Text(first);
            bool built = ((name == Kinds::JsonTypeName ? (Adopt<Kinds>(ptr), true) : false) || ...);
            if (!built) return Reject("unknown $type '" + std::string(name) + "'");
        } else if (!ptr) {
            if constexpr (std::is_abstract_v<B> || !std::is_default_constructible_v<B>) {
                return Reject("object without $type");
            } else {
                ptr = MakeLike<P, B>();
            }
        }
        return ReadRecord(n, *ptr, tagged);
    }

    template <class K, class P> static void Adopt(P& ptr) {
        if (ptr && typeid(*ptr) == typeid(K)) return;
        ptr = MakeLike<P, K>();
    }

    template <class P, class K> static P MakeLike() {
        if constexpr (Detail::IsShared<P>::value) {
            return std::make_shared<K>();
        } else {
            return std::make_unique<K>();
        }
    }

    bool Mismatch(NodeId n, std::string_view expected);
    bool Reject(std::string reason);
    void AddPath(std::string_view member);
    bool AddKey(std::string_view key);
    // Notes the element being read as skipped and clears the failure it raised.
    void Skip();
    static std::string UnlistedType(const std::type_info& type);

    // Where the read is, outermost first: member names, map keys and list indexes.
    struct Step {
        std::string_view Name;
        std::size_t Index = 0;
        bool IsIndex = false;
    };
    std::vector<Step> m_where;
    std::vector<SkippedElement> m_skipped;

    Writer* m_writer = nullptr;
    const Document* m_doc = nullptr;
    NodeId m_object = 0;
    bool m_failed = false;
    std::string m_reason;
    std::string m_path; // built from the innermost member outwards
};

// The compact JSON text of a record.
template <class T> std::string ToJson(const T& record) {
    Writer writer;
    Archive archive(writer);
    archive.Root(const_cast<T&>(record));
    return writer.Take();
}

// Reads text into a constructed record; false (with a reason) when the text does not fit it. A list
// element that does not fit is left out and named in *skipped; the rest is still read.
template <class T>
bool FromJson(std::string_view text, T& record, std::string* error = nullptr,
              std::vector<SkippedElement>* skipped = nullptr) {
    Document doc;
    if (!doc.Parse(text, error)) return false;
    if (doc.KindOf(doc.Root()) != Document::Kind::Object) {
        if (error) *error = "the text is not an object";
        return false;
    }
    Archive archive(doc);
    archive.Root(record);
    if (archive.Failed()) {
        if (error) *error = archive.Error();
        return false;
    }
    if (skipped) *skipped = archive.Skipped();
    return true;
}

} // namespace Engine::Json
