#pragma once
// What crosses the bridge to the plugin: typed values, the types of parameters and results,
// and handles to the plugin's objects.
//
// A value is null, bool, int (32 bits), long (64 bits), float, double, string or object. The
// types are strict, as the plugin's are: an int is never taken for a float, a long or a bool.
// Only the reference types (string, object) also take null. An object type names its class or
// interface, and an object fits it only under exactly that name.
//
// Values made from C++ literals take the literal's type: 1 is an int, 1L a long, 0.5f a float,
// 0.5 a double, "text" a string.

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class ValueType : std::uint8_t { Null, Bool, Int, Long, Float, Double, String, Object };

// "null", "bool", "int", "long", "float", "double", "string", "object".
std::string_view typeName(ValueType type);

struct ObjectState;

// A plugin object or a proxy, shared by whoever holds it. Copies name the same object. An
// object is dead once released (Bridge::Release) or, for a proxy, once its receiver let it go;
// calls on it then answer "dead object". The handle itself is safe to copy on any thread.
class ObjectRef {
public:
    ObjectRef() = default;

    explicit operator bool() const { return state_ != nullptr; }
    // Its class, or for a proxy its interface; empty for an empty handle.
    const std::string& className() const;
    bool isProxy() const;
    bool isAlive() const;

    // The plugin's own data for this object (what its constructor kept), or nullptr.
    template <class T>
    std::shared_ptr<T> data() const {
        return std::static_pointer_cast<T>(dataOf());
    }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.state_ == b.state_; }

private:
    friend class Bridge;
    friend class Proxy;
    explicit ObjectRef(std::shared_ptr<ObjectState> state) : state_(std::move(state)) {}
    std::shared_ptr<void> dataOf() const;
    std::shared_ptr<ObjectState> state_;
};

class Value {
public:
    Value() = default;                                 // null
    Value(std::nullptr_t) {}                           // NOLINT: implicit, so that {nullptr, 1} reads well
    Value(bool v) : v_(v) {}                           // NOLINT
    Value(std::int32_t v) : v_(v) {}                   // NOLINT
    Value(std::int64_t v) : v_(v) {}                   // NOLINT
    Value(float v) : v_(v) {}                          // NOLINT
    Value(double v) : v_(v) {}                         // NOLINT
    Value(std::string v) : v_(std::move(v)) {}         // NOLINT
    Value(const char* v) : v_(std::string(v)) {}       // NOLINT: a literal is a string, never a bool
    Value(std::string_view v) : v_(std::string(v)) {}  // NOLINT
    Value(ObjectRef v) : v_(std::move(v)) {}           // NOLINT

    ValueType type() const { return static_cast<ValueType>(v_.index()); }
    bool isNull() const { return type() == ValueType::Null; }

    // The value when it has that type, else the type's zero (false, 0, "", an empty handle).
    bool asBool() const { return get<bool>(false); }
    std::int32_t asInt() const { return get<std::int32_t>(0); }
    std::int64_t asLong() const { return get<std::int64_t>(0); }
    float asFloat() const { return get<float>(0.0f); }
    double asDouble() const { return get<double>(0.0); }
    const std::string& asString() const;
    const ObjectRef& asObject() const;

    // Same type and value (objects: the same object).
    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }
    // Type and value, for test output (never for the log: values may be private).
    friend std::ostream& operator<<(std::ostream& out, const Value& v);

private:
    template <class T>
    T get(T zero) const {
        const T* p = std::get_if<T>(&v_);
        return p != nullptr ? *p : zero;
    }

    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, ObjectRef> v_;
};

// The type of a parameter or a result: a value type, and for objects the class or interface.
struct WireType {
    ValueType type = ValueType::Null;
    std::string className;

    static WireType Void() { return {ValueType::Null, {}}; }
    static WireType Bool() { return {ValueType::Bool, {}}; }
    static WireType Int() { return {ValueType::Int, {}}; }
    static WireType Long() { return {ValueType::Long, {}}; }
    static WireType Float() { return {ValueType::Float, {}}; }
    static WireType Double() { return {ValueType::Double, {}}; }
    static WireType String() { return {ValueType::String, {}}; }
    static WireType Object(std::string className) { return {ValueType::Object, std::move(className)}; }

    // Whether the value may stand for this type (null for a string or an object; for Void, only
    // null).
    bool accepts(const Value& v) const;
    // "int", "string", "object com.example.IOnClient", "void".
    std::string describe() const;

    friend bool operator==(const WireType&, const WireType&) = default;
};

// Whether the arguments fit the parameters one for one.
bool fits(std::span<const WireType> parameters, std::span<const Value> arguments);
// The arguments' types, never their values: "(int, string, object com.example.Activity)".
std::string describeTypes(std::span<const Value> arguments);
std::string describeTypes(std::span<const WireType> parameters);

}  // namespace engine
