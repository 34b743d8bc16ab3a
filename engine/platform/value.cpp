/*
 * Reads, prints and type-checks the values that cross the bridge. A Value's type is the index of
 * the variant alternative it holds, so ValueType and the variant must list their types in the same
 * order. WireType::accepts judges one value against one declared type, and fits applies it along a
 * whole argument list. The describe functions turn either side into text by type alone, so a
 * mismatch can be reported without showing a value.
 */
#include "engine/platform/value.h"

#include "engine/platform/object_state.h"

namespace engine {

std::string_view typeName(ValueType type) {
    switch (type) {
        case ValueType::Null:
            return "null";
        case ValueType::Bool:
            return "bool";
        case ValueType::Int:
            return "int";
        case ValueType::Long:
            return "long";
        case ValueType::Float:
            return "float";
        case ValueType::Double:
            return "double";
        case ValueType::String:
            return "string";
        case ValueType::Object:
            return "object";
    }
    // Reached only by a number cast to ValueType that names no enumerator.
    return "?";
}

// --- ObjectRef

const std::string& ObjectRef::className() const {
    // The result is a reference, so an empty handle needs a string that outlives the call; one
    // shared static serves them all.
    static const std::string none;
    return state_ != nullptr ? state_->className : none;
}

bool ObjectRef::isProxy() const {
    return state_ != nullptr && state_->proxy != nullptr;
}

bool ObjectRef::isAlive() const {
    // The flag is atomic-style state shared by all copies of the handle, so a release seen through
    // one is seen through the others.
    return state_ != nullptr && state_->alive.load();
}

std::shared_ptr<void> ObjectRef::dataOf() const {
    return state_ != nullptr ? state_->data : nullptr;
}

// --- Value

const std::string& Value::asString() const {
    static const std::string none;
    const auto* p = std::get_if<std::string>(&v_);
    return p != nullptr ? *p : none;
}

const ObjectRef& Value::asObject() const {
    static const ObjectRef none;
    const auto* p = std::get_if<ObjectRef>(&v_);
    return p != nullptr ? *p : none;
}

std::ostream& operator<<(std::ostream& out, const Value& v) {
    switch (v.type()) {
        case ValueType::Null:
            return out << "null";
        case ValueType::Bool:
            return out << (v.asBool() ? "true" : "false");
        case ValueType::Int:
            return out << v.asInt();
        case ValueType::Long:
            return out << v.asLong() << 'L';
        case ValueType::Float:
            return out << v.asFloat() << 'f';
        case ValueType::Double:
            return out << v.asDouble();
        case ValueType::String:
            return out << '"' << v.asString() << '"';
        case ValueType::Object:
            // An object value may hold an empty handle; it is then not null, and prints as "object
            // " with no name after it.
            return out << (v.asObject().isProxy() ? "proxy " : "object ") << v.asObject().className();
    }
    return out;
}

// --- WireType

bool WireType::accepts(const Value& v) const {
    // Null is settled before the types are compared, since its own type, Null, would never equal
    // String or Object. So a null fits a string parameter but not an int one.
    if (v.isNull()) {
        return type == ValueType::Null || type == ValueType::String || type == ValueType::Object;
    }
    if (v.type() != type) {
        return false;
    }
    // Names are compared as text with no notion of inheritance: an object must be registered under
    // the very interface name the parameter asks for.
    return type != ValueType::Object || v.asObject().className() == className;
}

std::string WireType::describe() const {
    // Null as a declared type means no result, hence "void" here where typeName says "null".
    if (type == ValueType::Null) {
        return "void";
    }
    if (type == ValueType::Object) {
        return "object " + className;
    }
    return std::string(typeName(type));
}

bool fits(std::span<const WireType> parameters, std::span<const Value> arguments) {
    // The count comes first, so that one index is valid in both spans below. Two empty lists fit.
    if (parameters.size() != arguments.size()) {
        return false;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (!parameters[i].accepts(arguments[i])) {
            return false;
        }
    }
    return true;
}

// The values 1 and "a" give "(int, string)"; no arguments give "()".
std::string describeTypes(std::span<const Value> arguments) {
    std::string out = "(";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        const Value& v = arguments[i];
        out += typeName(v.type());
        if (v.type() == ValueType::Object) {
            out += " " + v.asObject().className();
        }
    }
    return out + ")";
}

std::string describeTypes(std::span<const WireType> parameters) {
    std::string out = "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        out += parameters[i].describe();
    }
    return out + ")";
}

}  // namespace engine
