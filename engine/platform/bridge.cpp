/*
 * Finds classes, overloads and proxies by name and runs the code behind them, turning each failure
 * into a logged BridgeError. New, Call and CallStatic share one path: trace, find the definition,
 * choose an overload, run it through runPluginCode, then unpack the answer. Objects carry the id
 * of the bridge that made them, and Call, Release and Invoke turn away those of another bridge.
 * Invoke only posts work, which looks at the proxy's state again when it is drained, so
 * Proxy::close can still cancel it. mutex_ guards the class map and the trace sink and isn't held
 * while plugin code runs.
 */
#include "engine/platform/bridge.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/platform/handover.h"
#include "engine/platform/object_state.h"

namespace engine {

// A proxy's methods. The signatures are fixed when it is made and read on any thread; the work
// belongs to the frame thread, which empties it when the proxy closes, so nothing of the
// receiver outlives it.
struct ProxyState {
    struct Signature {
        std::string name;
        std::vector<WireType> parameters;
    };
    std::vector<Signature> signatures;
    // Matches signatures by index. close empties this list but leaves signatures alone, as Invoke
    // may be reading them on another thread.
    std::vector<std::function<void(std::span<const Value>)>> runs;
    std::weak_ptr<Handover> handover;
};

namespace {

std::atomic<std::uint64_t> gNextBridgeId{1};

// The overload of that name the arguments fit: found, or why not.
template <class Overload>
struct Choice {
    // Points into the searched vector, which must stay alive and unchanged while this is in use.
    const Overload* found = nullptr;
    bool nameKnown = false;
    std::string wanted;  // the overloads' parameter lists, for the error
};

// Takes the first overload of that name that fits. Callers tell three outcomes apart: the name is
// unknown (nameKnown is false), the name is known but nothing fits (wanted then lists every
// overload of it), or found is set. On a match wanted may be partial, since no error will need it.
template <class Overload>
Choice<Overload> choose(const std::vector<Overload>& overloads, std::string_view name,
                        std::span<const Value> arguments) {
    Choice<Overload> choice;
    for (const Overload& o : overloads) {
        if (o.name != name) {
            continue;
        }
        if (choice.nameKnown) {
            choice.wanted += " or ";
        }
        choice.nameKnown = true;
        choice.wanted += describeTypes(o.parameters);
        if (fits(o.parameters, arguments)) {
            choice.found = &o;
            return choice;
        }
    }
    return choice;
}

std::string wrongArguments(std::span<const Value> arguments, const std::string& wanted) {
    return describeTypes(arguments) + " where " + wanted + " is wanted";
}

}  // namespace

// --- errors and results

std::string_view describe(BridgeErrorKind kind) {
    switch (kind) {
        case BridgeErrorKind::ClassNotFound:
            return "class not found";
        case BridgeErrorKind::NoSuchMethod:
            return "no such method";
        case BridgeErrorKind::NoSuchField:
            return "no such field";
        case BridgeErrorKind::WrongArguments:
            return "wrong arguments";
        case BridgeErrorKind::DeadObject:
            return "dead object";
        case BridgeErrorKind::PluginFailure:
            return "plugin failure";
    }
    return "?";
}

std::string BridgeError::describe() const {
    // The qualified call is needed: inside this member, plain describe would find the member and
    // not the free function.
    std::string out = className + "." + member + ": " + std::string(engine::describe(kind));
    if (!detail.empty()) {
        out += " (" + detail + ")";
    }
    return out;
}

const Value& BridgeResult::value() const {
    // The answer is a reference, so a failed result needs an object that outlives the call. On
    // success the reference points into this result and must not be kept longer than it.
    static const Value none;
    const auto* v = std::get_if<Value>(&result_);
    return v != nullptr ? *v : none;
}

const BridgeError& BridgeResult::error() const {
    // A successful result answers this default error, whose kind reads PluginFailure, so ask ok()
    // or errorKind() first.
    static const BridgeError none;
    const auto* e = std::get_if<BridgeError>(&result_);
    return e != nullptr ? *e : none;
}

std::optional<BridgeErrorKind> BridgeResult::errorKind() const {
    if (ok()) {
        return std::nullopt;
    }
    return error().kind;
}

// --- class definitions

void ClassDefinition::put(std::vector<Member>& members, Member member) {
    // Constructors share one name, so only their parameters tell them apart. Static fields have no
    // parameters, so a second field of the same name replaces the first.
    const auto same = std::find_if(members.begin(), members.end(), [&](const Member& m) {
        return m.name == member.name && m.parameters == member.parameters;
    });
    if (same != members.end()) {
        *same = std::move(member);
    } else {
        members.push_back(std::move(member));
    }
}

ClassDefinition& ClassDefinition::constructor(std::vector<WireType> parameters, ConstructorCode code) {
    // Filled by position in the order of Member's fields: name, parameters, result, then four code
    // slots of which one is set. New checks no result type, so Void only fills the place.
    put(constructors_, {std::string(kConstructorName),
                        std::move(parameters),
                        WireType::Void(),
                        std::move(code),
                        {},
                        {},
                        {}});
    return *this;
}

ClassDefinition& ClassDefinition::method(std::string name, std::vector<WireType> parameters, WireType result,
                                         MethodCode code) {
    put(methods_, {std::move(name), std::move(parameters), std::move(result), {}, std::move(code), {}, {}});
    return *this;
}

ClassDefinition& ClassDefinition::staticMethod(std::string name, std::vector<WireType> parameters,
                                               WireType result, StaticCode code) {
    put(staticMethods_,
        {std::move(name), std::move(parameters), std::move(result), {}, {}, std::move(code), {}});
    return *this;
}

ClassDefinition& ClassDefinition::staticField(std::string name, WireType type, FieldCode code) {
    put(staticFields_, {std::move(name), {}, std::move(type), {}, {}, {}, std::move(code)});
    return *this;
}

// --- proxies

Proxy& Proxy::operator=(Proxy&& other) noexcept {
    if (this != &other) {
        // The old proxy must be closed before its handle is overwritten, or the plugin could go on
        // calling an object without an owner. The test above keeps a self-assignment from closing
        // the proxy.
        close();
        object_ = std::move(other.object_);
    }
    return *this;
}

void Proxy::close() {
    if (!object_) {
        return;
    }
    // The plugin's references and queued work share this state, so the change reaches them all.
    // Dropping object_ at the end makes a second close do nothing.
    object_.state_->alive = false;
    // Lets go of what the callbacks captured, even while the plugin still holds the object.
    object_.state_->proxy->runs.clear();
    object_ = {};
}

// --- the bridge

Bridge::Bridge(std::weak_ptr<Handover> handover) : id_(gNextBridgeId++), handover_(std::move(handover)) {}

Bridge::~Bridge() = default;

void Bridge::define(ClassDefinition definition) {
    auto shared = std::make_shared<const ClassDefinition>(std::move(definition));
    const std::lock_guard guard(mutex_);
    classes_.insert_or_assign(shared->name(), std::move(shared));
}

void Bridge::forget(std::string_view className) {
    const std::lock_guard guard(mutex_);
    if (const auto it = classes_.find(className); it != classes_.end()) {
        classes_.erase(it);
    }
}

bool Bridge::hasClass(std::string_view className) const {
    return find(className) != nullptr;
}

// Hands out a share of the definition, so a call under way can finish with it after another define
// or forget has taken it out of the map.
std::shared_ptr<const ClassDefinition> Bridge::find(std::string_view className) const {
    const std::lock_guard guard(mutex_);
    const auto it = classes_.find(className);
    return it != classes_.end() ? it->second : nullptr;
}

void Bridge::setTrace(std::function<void(std::string_view)> sink) {
    const std::lock_guard guard(mutex_);
    // Must be read before the move, which leaves sink in an unspecified state.
    tracing_ = static_cast<bool>(sink);
    traceSink_ = std::move(sink);
}

void Bridge::trace(std::string_view what, std::string_view className, std::string_view member,
                   std::span<const Value> arguments) const {
    if (!tracing_) {
        return;
    }
    const std::string line = "bridge: " + std::string(what) + " " + std::string(className) + "." +
                             std::string(member) + describeTypes(arguments);
    const std::lock_guard guard(mutex_);
    // The sink may have been cleared since the check above. It runs with mutex_ held, so it must
    // not call back into this bridge.
    if (traceSink_) {
        traceSink_(line);
    }
}

// Errors are made here so that each is logged before the caller gets it. The detail goes into the
// log too, so it must name types and not argument values.
BridgeResult Bridge::fail(BridgeErrorKind kind, std::string_view className, std::string_view member,
                          std::string detail) const {
    BridgeError error{kind, std::string(className), std::string(member), std::move(detail)};
    log::error("bridge: " + error.describe());
    return error;
}

namespace {

// Runs the plugin's code; whatever it throws is its failure.
template <class Code, class... Args>
auto runPluginCode(const Code& code, Args&&... args) -> decltype(code(std::forward<Args>(args)...)) {
    // An empty std::function throws when called, so a member declared without code ends as a
    // plugin failure too. Each code type answers a variant that PluginFailure converts to, which
    // lets both paths share one return type.
    try {
        return code(std::forward<Args>(args)...);
    } catch (...) {
        return PluginFailure{"threw: " + describeException(std::current_exception())};
    }
}

}  // namespace

BridgeResult Bridge::New(std::string_view className, const std::vector<Value>& arguments) {
    trace("New", className, kConstructorName, arguments);
    const auto definition = find(className);
    if (definition == nullptr) {
        return fail(BridgeErrorKind::ClassNotFound, className, kConstructorName);
    }
    // Constructors all carry kConstructorName, so nameKnown is false only when the class declares
    // none.
    const auto choice = choose(definition->constructors_, kConstructorName, arguments);
    if (choice.found == nullptr) {
        return fail(BridgeErrorKind::WrongArguments, className, kConstructorName,
                    choice.nameKnown ? wrongArguments(arguments, choice.wanted) : "it has no constructor");
    }
    auto made = runPluginCode(choice.found->construct, std::span<const Value>(arguments));
    if (auto* failure = std::get_if<PluginFailure>(&made)) {
        return fail(BridgeErrorKind::PluginFailure, className, kConstructorName, std::move(failure->message));
    }
    auto state = std::make_shared<ObjectState>();
    // The object keeps the class name and not the definition. Call looks it up each time, so
    // redefining a class also changes the methods of objects already made.
    state->className = definition->name();
    state->bridge = id_;
    state->data = std::move(std::get<std::shared_ptr<void>>(made));
    return Value(ObjectRef(std::move(state)));
}

BridgeResult Bridge::Call(const ObjectRef& object, std::string_view method,
                          const std::vector<Value>& arguments) {
    trace("Call", object.className(), method, arguments);
    // An empty reference, another bridge's object and a released one all get the same answer.
    if (!object || object.state_->bridge != id_ || !object.isAlive()) {
        return fail(BridgeErrorKind::DeadObject, object.className(), method);
    }
    if (object.isProxy()) {
        return fail(BridgeErrorKind::NoSuchMethod, object.className(), method,
                    "a proxy answers the plugin only");
    }
    const auto definition = find(object.className());
    if (definition == nullptr) {
        return fail(BridgeErrorKind::ClassNotFound, object.className(), method);
    }
    const auto choice = choose(definition->methods_, method, arguments);
    if (!choice.nameKnown) {
        return fail(BridgeErrorKind::NoSuchMethod, object.className(), method);
    }
    if (choice.found == nullptr) {
        return fail(BridgeErrorKind::WrongArguments, object.className(), method,
                    wrongArguments(arguments, choice.wanted));
    }
    auto answer = runPluginCode(choice.found->call, object, std::span<const Value>(arguments));
    if (auto* failure = std::get_if<PluginFailure>(&answer)) {
        return fail(BridgeErrorKind::PluginFailure, object.className(), method, std::move(failure->message));
    }
    Value& value = std::get<Value>(answer);
    // The code has already run, so its effects remain; the caller only gets an error in place of a
    // value of the wrong type.
    if (!choice.found->result.accepts(value)) {
        return fail(
            BridgeErrorKind::PluginFailure, object.className(), method,
            "answered " + std::string(typeName(value.type())) + " for " + choice.found->result.describe());
    }
    // value is a reference into answer, so without the move it would be copied.
    return std::move(value);
}

BridgeResult Bridge::CallStatic(std::string_view className, std::string_view method,
                                const std::vector<Value>& arguments) {
    trace("CallStatic", className, method, arguments);
    // From here on as in Call, but with no object whose life must be checked first.
    const auto definition = find(className);
    if (definition == nullptr) {
        return fail(BridgeErrorKind::ClassNotFound, className, method);
    }
    const auto choice = choose(definition->staticMethods_, method, arguments);
    if (!choice.nameKnown) {
        return fail(BridgeErrorKind::NoSuchMethod, className, method);
    }
    if (choice.found == nullptr) {
        return fail(BridgeErrorKind::WrongArguments, className, method,
                    wrongArguments(arguments, choice.wanted));
    }
    auto answer = runPluginCode(choice.found->callStatic, std::span<const Value>(arguments));
    if (auto* failure = std::get_if<PluginFailure>(&answer)) {
        return fail(BridgeErrorKind::PluginFailure, className, method, std::move(failure->message));
    }
    Value& value = std::get<Value>(answer);
    if (!choice.found->result.accepts(value)) {
        return fail(
            BridgeErrorKind::PluginFailure, className, method,
            "answered " + std::string(typeName(value.type())) + " for " + choice.found->result.describe());
    }
    return std::move(value);
}

BridgeResult Bridge::GetStatic(std::string_view className, std::string_view field) {
    trace("GetStatic", className, field, {});
    const auto definition = find(className);
    if (definition == nullptr) {
        return fail(BridgeErrorKind::ClassNotFound, className, field);
    }
    // Fields are stored with an empty parameter list, which the empty arguments fit. A known name
    // is therefore enough, and a miss can only mean NoSuchField.
    const auto choice = choose(definition->staticFields_, field, {});
    if (choice.found == nullptr) {
        return fail(BridgeErrorKind::NoSuchField, className, field);
    }
    auto answer = runPluginCode(choice.found->read);
    if (auto* failure = std::get_if<PluginFailure>(&answer)) {
        return fail(BridgeErrorKind::PluginFailure, className, field, std::move(failure->message));
    }
    Value& value = std::get<Value>(answer);
    if (!choice.found->result.accepts(value)) {
        return fail(
            BridgeErrorKind::PluginFailure, className, field,
            "answered " + std::string(typeName(value.type())) + " for " + choice.found->result.describe());
    }
    return std::move(value);
}

void Bridge::Release(const ObjectRef& object) {
    // Only the flag changes; the data stays with the state for whoever still holds it. Proxies are
    // left out because they end through Proxy::close, which also empties their callbacks.
    if (object && object.state_->bridge == id_ && !object.isProxy()) {
        object.state_->alive = false;
    }
}

Proxy Bridge::makeProxy(std::string interfaceName, std::vector<ProxyMethod> methods) {
    auto proxy = std::make_shared<ProxyState>();
    proxy->handover = handover_;
    for (ProxyMethod& m : methods) {
        proxy->signatures.push_back({std::move(m.name), std::move(m.parameters)});
        proxy->runs.push_back(std::move(m.run));
    }
    auto state = std::make_shared<ObjectState>();
    state->className = std::move(interfaceName);
    state->bridge = id_;
    state->proxy = std::move(proxy);
    return Proxy(ObjectRef(std::move(state)));
}

BridgeResult Bridge::Invoke(const ObjectRef& proxy, std::string_view method, std::vector<Value> arguments) {
    trace("Invoke", proxy.className(), method, arguments);
    if (!proxy || !proxy.isProxy() || proxy.state_->bridge != id_) {
        return fail(BridgeErrorKind::DeadObject, proxy.className(), method, proxy ? "not a proxy" : "");
    }
    const std::shared_ptr<ObjectState>& state = proxy.state_;
    // The fit is tested before the proxy's life, so an unknown method on a closed proxy answers
    // NoSuchMethod, while a fitting call answers DeadObject.
    const auto choice = choose(state->proxy->signatures, method, arguments);
    if (!choice.nameKnown) {
        return fail(BridgeErrorKind::NoSuchMethod, proxy.className(), method);
    }
    if (choice.found == nullptr) {
        return fail(BridgeErrorKind::WrongArguments, proxy.className(), method,
                    wrongArguments(arguments, choice.wanted));
    }
    // The queue is held weakly, so one that is already gone makes the proxy count as dead. The
    // lock keeps it alive through the post.
    const std::shared_ptr<Handover> handover = state->proxy->handover.lock();
    if (!state->alive || handover == nullptr) {
        return fail(BridgeErrorKind::DeadObject, proxy.className(), method);
    }
    // The distance from the start of signatures is the index: the third method gives 2, and
    // runs[2] is its work. Only the index is taken here, as runs belongs to the frame thread.
    const auto index = static_cast<std::size_t>(choice.found - state->proxy->signatures.data());
    // Checked again on the frame thread: the receiver may go between this post and the drain.
    // The work runs from a copy, as it may close its own proxy.
    handover->post([state, index, arguments = std::move(arguments)] {
        // The captured state lives until the drain even if the plugin drops its reference. After a
        // close runs is empty, so the index must be tested again; a method without code is
        // skipped.
        if (state->alive && index < state->proxy->runs.size() && state->proxy->runs[index]) {
            const auto run = state->proxy->runs[index];
            run(arguments);
        }
    });
    return Value();
}

}  // namespace engine
