#pragma once
// The bridge to the host app's classes: it makes the plugin's objects by class name, calls them
// by name with typed values, reads static fields, and lets the plugin call back through proxies.
//
// Calls across the bridge (New, Call, CallStatic, GetStatic, Invoke, Release) are named after
// the host's own words; setting it up (define, makeProxy, setTrace) is in the engine's.
//
// Classes register by full name: constructors, methods and static methods (each overloaded by
// arity and types), and static fields. A call finds the class, then the member by name, then
// the one overload whose parameters the arguments fit exactly (engine/platform/value.h).
//
// Every call answers a BridgeResult: the value, or a BridgeError saying which kind of failure,
// in which class and member. The bridge never throws and never stops the program: a plugin
// that throws, or answers a value of another type than it declared, is a plugin failure.
// Every error is also logged as one error line naming the class and the member; no log line
// shows an argument's value. The trace (off by default) writes one line per call, with types
// only.
//
// Threads: New, Call, CallStatic, GetStatic and Release are made on the frame thread. Invoke,
// the plugin calling a proxy, may come from any thread: it checks the call against the proxy's
// methods, queues the method's work on the handover queue (engine/platform/handover.h) and
// returns; the work runs on the frame thread at the next drain, never inside Invoke, even on
// the frame thread itself, so reports keep their order of arrival. A call that does not fit
// (no such method, a wrong argument, a dead proxy) is answered with its error and queues
// nothing. A proxy dies with its owner (Proxy, below): from then on the plugin hears "dead
// object", and work it queued before but that has not run yet is dropped.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/value.h"

namespace engine {

class Handover;

// The host app's own names: the player class and its static field holding the current
// activity, the object the plugin needs to show anything.
inline constexpr std::string_view kHostPlayerClass = "org.camptrip.host.Player";
inline constexpr std::string_view kCurrentActivityField = "currentActivity";
inline constexpr std::string_view kActivityClass = "org.camptrip.host.Activity";
// The member name of constructors, in errors and records.
inline constexpr std::string_view kConstructorName = "<init>";

enum class BridgeErrorKind : std::uint8_t {
    ClassNotFound,
    NoSuchMethod,
    NoSuchField,
    WrongArguments,
    DeadObject,
    PluginFailure,
};

// "class not found", "no such method", "no such field", "wrong arguments", "dead object",
// "plugin failure".
std::string_view describe(BridgeErrorKind kind);

struct BridgeError {
    BridgeErrorKind kind = BridgeErrorKind::PluginFailure;
    std::string className;
    std::string member;
    // Types, or the plugin's own words for a failure; never an argument's value.
    std::string detail;

    // "com.example.Ads.Starting: no such method", then the detail in parentheses if any.
    std::string describe() const;
};

class BridgeResult {
public:
    BridgeResult(Value value) : result_(std::move(value)) {}        // NOLINT: a value is a result
    BridgeResult(BridgeError error) : result_(std::move(error)) {}  // NOLINT

    bool ok() const { return result_.index() == 0; }
    explicit operator bool() const { return ok(); }
    // The answer; null when the call failed.
    const Value& value() const;
    // The failure; only when !ok().
    const BridgeError& error() const;
    std::optional<BridgeErrorKind> errorKind() const;

private:
    std::variant<Value, BridgeError> result_;
};

// What the plugin's code answers when it cannot do what it was asked.
struct PluginFailure {
    std::string message;
};

// A class as the plugin declares it. Code runs on the thread of the call.
class ClassDefinition {
public:
    using Arguments = std::span<const Value>;
    // Answers the new object's own data (see ObjectRef::data), or a failure.
    using ConstructorCode = std::function<std::variant<std::shared_ptr<void>, PluginFailure>(Arguments)>;
    using MethodCode = std::function<std::variant<Value, PluginFailure>(const ObjectRef& self, Arguments)>;
    using StaticCode = std::function<std::variant<Value, PluginFailure>(Arguments)>;
    using FieldCode = std::function<std::variant<Value, PluginFailure>()>;

    explicit ClassDefinition(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Each replaces an overload of the same name and parameters.
    ClassDefinition& constructor(std::vector<WireType> parameters, ConstructorCode code);
    ClassDefinition& method(std::string name, std::vector<WireType> parameters, WireType result,
                            MethodCode code);
    ClassDefinition& staticMethod(std::string name, std::vector<WireType> parameters, WireType result,
                                  StaticCode code);
    ClassDefinition& staticField(std::string name, WireType type, FieldCode code);

private:
    friend class Bridge;
    struct Member {
        std::string name;
        std::vector<WireType> parameters;
        WireType result;
        ConstructorCode construct;
        MethodCode call;
        StaticCode callStatic;
        FieldCode read;
    };
    static void put(std::vector<Member>& members, Member member);

    std::string name_;
    std::vector<Member> constructors_;
    std::vector<Member> methods_;
    std::vector<Member> staticMethods_;
    std::vector<Member> staticFields_;
};

// One method of a proxy's interface.
struct ProxyMethod {
    std::string name;
    std::vector<WireType> parameters;
    // Runs on the frame thread, at the drain after the plugin's call, with arguments that fit.
    std::function<void(std::span<const Value>)> run;
};

// A proxy, owned by its receiver: the game object that the plugin reports to. The plugin holds
// its object(); once the Proxy is closed or destroyed, that object is dead. Move-only.
class Proxy {
public:
    Proxy() = default;
    Proxy(Proxy&& other) noexcept = default;
    Proxy& operator=(Proxy&& other) noexcept;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;
    ~Proxy() { close(); }

    // What goes to the plugin, as an object of the proxy's interface.
    const ObjectRef& object() const { return object_; }
    // The plugin hears "dead object" from now on; queued work not yet run is dropped. Frame
    // thread only.
    void close();

private:
    friend class Bridge;
    explicit Proxy(ObjectRef object) : object_(std::move(object)) {}
    ObjectRef object_;
};

class Bridge {
public:
    explicit Bridge(std::weak_ptr<Handover> handover);
    ~Bridge();
    Bridge(const Bridge&) = delete;
    Bridge& operator=(const Bridge&) = delete;

    // --- set-up
    // Adds a class, or replaces the one of that name.
    void define(ClassDefinition definition);
    void forget(std::string_view className);
    bool hasClass(std::string_view className) const;
    // A proxy of that interface; its methods' work goes to the handover queue.
    Proxy makeProxy(std::string interfaceName, std::vector<ProxyMethod> methods);
    // One line per call, types only, to `sink`; an empty sink turns the trace off.
    void setTrace(std::function<void(std::string_view)> sink);

    // --- calls
    // The value holds the new object.
    BridgeResult New(std::string_view className, const std::vector<Value>& arguments);
    BridgeResult Call(const ObjectRef& object, std::string_view method, const std::vector<Value>& arguments);
    BridgeResult CallStatic(std::string_view className, std::string_view method,
                            const std::vector<Value>& arguments);
    BridgeResult GetStatic(std::string_view className, std::string_view field);
    // The object is dead from now on, for every holder.
    void Release(const ObjectRef& object);
    // The plugin calling a proxy's method; any thread. Answers null once the work is queued.
    BridgeResult Invoke(const ObjectRef& proxy, std::string_view method, std::vector<Value> arguments);

private:
    std::shared_ptr<const ClassDefinition> find(std::string_view className) const;
    BridgeResult fail(BridgeErrorKind kind, std::string_view className, std::string_view member,
                      std::string detail = {}) const;
    void trace(std::string_view what, std::string_view className, std::string_view member,
               std::span<const Value> arguments) const;

    const std::uint64_t id_;
    std::weak_ptr<Handover> handover_;
    mutable std::mutex mutex_;  // guards classes_ and traceSink_
    std::map<std::string, std::shared_ptr<const ClassDefinition>, std::less<>> classes_;
    std::function<void(std::string_view)> traceSink_;
    std::atomic<bool> tracing_{false};
};

}  // namespace engine
