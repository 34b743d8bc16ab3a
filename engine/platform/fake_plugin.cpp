/*
 * Turns each FakeClass into bridge callbacks that record the call, look up what was scripted for
 * that class and member, and return the answer; calls and constructions also set off reactions,
 * which go back to the bridge through invoke(). Scripts, record, fired queue and worker list share
 * one mutex, which is let go before a reaction runs or a thread is joined, since both can come
 * back into the fake. The callbacks hold a pointer to the fake, so the destructor takes its
 * classes off the bridge.
 */
#include "engine/platform/fake_plugin.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// What the fake keeps of each object it made: the arguments, where reactions find proxies.
struct FakeObject {
    std::vector<Value> constructionArguments;
};

// The answer of an unscripted call. The C++ type of each literal matters, as Int and Long differ
// in width; Null and Object leave the switch and give an empty Value.
Value zeroOf(const WireType& type) {
    switch (type.type) {
        case ValueType::Bool:
            return false;
        case ValueType::Int:
            return std::int32_t{0};
        case ValueType::Long:
            return std::int64_t{0};
        case ValueType::Float:
            return 0.0f;
        case ValueType::Double:
            return 0.0;
        case ValueType::String:
            return "";
        case ValueType::Null:
        case ValueType::Object:
            break;
    }
    return {};
}

// The record's starting capacity, too large to be reached, so nothing is dropped until
// keepLatest() sets a smaller one.
constexpr std::size_t kComplete = std::numeric_limits<std::size_t>::max();

}  // namespace

// --- FakeClass

FakeClass& FakeClass::constructor(std::vector<WireType> parameters) {
    constructors_.push_back(std::move(parameters));
    return *this;
}

FakeClass& FakeClass::method(std::string name, std::vector<WireType> parameters, WireType result) {
    methods_.push_back({std::move(name), std::move(parameters), std::move(result), {}});
    return *this;
}

FakeClass& FakeClass::staticMethod(std::string name, std::vector<WireType> parameters, WireType result) {
    staticMethods_.push_back({std::move(name), std::move(parameters), std::move(result), {}});
    return *this;
}

FakeClass& FakeClass::staticField(std::string name, WireType type, Value value) {
    staticFields_.push_back({std::move(name), {}, std::move(type), std::move(value)});
    return *this;
}

// --- FakePlugin

FakePlugin::FakePlugin(Bridge& bridge) : bridge_(&bridge), record_(kComplete) {
    defineHost();
}

FakePlugin::~FakePlugin() {
    // Workers go first: one still running could call the bridge or touch members about to be
    // destroyed.
    shutdown();
    // The bridge may outlive the fake: its classes must not call into it any more.
    bridge_->forget(kHostPlayerClass);
    bridge_->forget(kActivityClass);
    for (const std::string& name : defined_) {
        bridge_->forget(name);
    }
}

void FakePlugin::defineHost() {
    // The activity is the host's, made before anything is recorded; only reading it counts.
    ClassDefinition activity{std::string(kActivityClass)};
    activity.constructor(
        {}, [](ClassDefinition::Arguments) -> std::variant<std::shared_ptr<void>, PluginFailure> {
            return std::shared_ptr<void>();
        });
    bridge_->define(std::move(activity));
    activity_ = bridge_->New(kActivityClass, {}).value().asObject();

    ClassDefinition player{std::string(kHostPlayerClass)};
    player.staticField(std::string(kCurrentActivityField), WireType::Object(std::string(kActivityClass)),
                       [this]() -> std::variant<Value, PluginFailure> {
                           note(FakeRecordEntry::Kind::StaticRead, kHostPlayerClass, kCurrentActivityField,
                                {});
                           // activity_ is only the default: answer() on this class and field
                           // replaces it, and fail() makes the read fail. A read sets off no
                           // reactions.
                           return outcome(kHostPlayerClass, kCurrentActivityField, activity_).answer;
                       });
    bridge_->define(std::move(player));
}

// The callbacks copy the names and the zero, so the FakeClass need not outlive this call. Scripts
// are looked up at each call, by name alone, so they may be set before or after define() and
// overloads share them.
void FakePlugin::define(const FakeClass& definition) {
    const std::string className = definition.name();
    ClassDefinition out{className};
    for (const std::vector<WireType>& parameters : definition.constructors_) {
        out.constructor(parameters,
                        [this, className](ClassDefinition::Arguments args)
                            -> std::variant<std::shared_ptr<void>, PluginFailure> {
                            note(FakeRecordEntry::Kind::Construction, className, kConstructorName, args);
                            Outcome o = outcome(className, kConstructorName, Value());
                            // A failed construction ends here, with no object made and no
                            // reactions set off; a failing method still sets off its own.
                            if (auto* failure = std::get_if<PluginFailure>(&o.answer)) {
                                return std::move(*failure);
                            }
                            auto object = std::make_shared<FakeObject>();
                            object->constructionArguments.assign(args.begin(), args.end());
                            // The arguments go in twice, so both proxy sources find the same
                            // values. An AtOnce reaction runs here, before the caller has the new
                            // object.
                            setOff(o.reactions, args, args);
                            return std::shared_ptr<void>(std::move(object));
                        });
    }
    for (const FakeClass::Member& m : definition.methods_) {
        out.method(m.name, m.parameters, m.result,
                   [this, className, name = m.name, zero = zeroOf(m.result)](
                       const ObjectRef& self,
                       ClassDefinition::Arguments args) -> std::variant<Value, PluginFailure> {
                       note(FakeRecordEntry::Kind::Call, className, name, args);
                       Outcome o = outcome(className, name, zero);
                       const auto object = self.data<FakeObject>();
                       setOff(o.reactions, args,
                              object != nullptr ? std::span<const Value>(object->constructionArguments)
                                                : std::span<const Value>());
                       return std::move(o.answer);
                   });
    }
    for (const FakeClass::Member& m : definition.staticMethods_) {
        out.staticMethod(m.name, m.parameters, m.result,
                         [this, className, name = m.name, zero = zeroOf(m.result)](
                             ClassDefinition::Arguments args) -> std::variant<Value, PluginFailure> {
                             note(FakeRecordEntry::Kind::StaticCall, className, name, args);
                             Outcome o = outcome(className, name, zero);
                             // No object is called here, so a reaction that names a construction
                             // argument gets an empty ObjectRef.
                             setOff(o.reactions, args, {});
                             return std::move(o.answer);
                         });
    }
    for (const FakeClass::Member& m : definition.staticFields_) {
        out.staticField(
            m.name, m.result,
            [this, className, name = m.name, initial = m.initial]() -> std::variant<Value, PluginFailure> {
                note(FakeRecordEntry::Kind::StaticRead, className, name, {});
                return outcome(className, name, initial).answer;
            });
    }
    bridge_->define(std::move(out));
    const std::lock_guard guard(mutex_);
    if (std::find(defined_.begin(), defined_.end(), className) == defined_.end()) {
        defined_.push_back(className);
    }
}

// --- scripts

void FakePlugin::answer(std::string_view className, std::string_view member, Value result) {
    const std::lock_guard guard(mutex_);
    // Makes the script if there is none. answer() and fail() each clear what the other set, so the
    // later one wins; the reactions stay.
    Script& s = scripts_[{std::string(className), std::string(member)}];
    s.answer = std::move(result);
    s.failure.reset();
}

void FakePlugin::fail(std::string_view className, std::string_view member, std::string message) {
    const std::lock_guard guard(mutex_);
    Script& s = scripts_[{std::string(className), std::string(member)}];
    s.failure = std::move(message);
    s.answer.reset();
}

void FakePlugin::react(std::string_view className, std::string_view member, Reaction reaction) {
    const std::lock_guard guard(mutex_);
    scripts_[{std::string(className), std::string(member)}].reactions.push_back(std::move(reaction));
}

void FakePlugin::stopReacting(std::string_view className, std::string_view member) {
    const std::lock_guard guard(mutex_);
    if (const auto it = scripts_.find({std::string(className), std::string(member)}); it != scripts_.end()) {
        it->second.reactions.clear();
    }
}

// Without a script the answer is the zero passed in; a failure comes before an answer, and a
// script holding only reactions still gives the zero, such as 0.0f for a Float method. Reactions
// are copied so that the caller can run them unlocked, even if one changes the script.
FakePlugin::Outcome FakePlugin::outcome(std::string_view className, std::string_view member,
                                        const Value& zero) {
    const std::lock_guard guard(mutex_);
    const auto it = scripts_.find({std::string(className), std::string(member)});
    if (it == scripts_.end()) {
        return {zero, {}};
    }
    const Script& s = it->second;
    if (s.failure) {
        return {PluginFailure{*s.failure}, s.reactions};
    }
    return {s.answer.value_or(zero), s.reactions};
}

void FakePlugin::setOff(const std::vector<Reaction>& reactions, std::span<const Value> callArguments,
                        std::span<const Value> constructionArguments) {
    for (const Reaction& r : reactions) {
        // With construction arguments {activity, client}, constructionArgument(1) picks client, as
        // 1 < 2; index 2 fails the check below and gives an empty ObjectRef.
        const std::span<const Value> from =
            r.proxy.of == ProxySource::Of::Call ? callArguments : constructionArguments;
        // A missing proxy still goes to the bridge, which answers "dead object" and logs it.
        const ObjectRef proxy =
            r.proxy.argument < from.size() ? from[r.proxy.argument].asObject() : ObjectRef();
        switch (r.timing) {
            case ReactionTiming::AtOnce:
                invoke(proxy, r.method, r.arguments);
                break;
            case ReactionTiming::FromWorker:
                // Proxy and reaction are captured by copy: the argument spans and the reaction
                // list belong to the call, which may return before the worker runs.
                onWorker([this, proxy, r] { invoke(proxy, r.method, r.arguments); });
                break;
            case ReactionTiming::WhenFired: {
                const std::lock_guard guard(mutex_);
                fired_.emplace_back([this, proxy, r] { invoke(proxy, r.method, r.arguments); });
                break;
            }
        }
    }
}

std::size_t FakePlugin::fire() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard guard(mutex_);
        // Taking the whole queue lets the reactions run unlocked. One that queues another puts it
        // into the emptied fired_, where it waits for the next fire() and is not counted in this
        // one.
        due.swap(fired_);
    }
    for (const auto& f : due) {
        f();
    }
    return due.size();
}

std::size_t FakePlugin::reactionsWaiting() const {
    const std::lock_guard guard(mutex_);
    return fired_.size();
}

// --- the plugin's own calls

BridgeResult FakePlugin::invoke(const ObjectRef& proxy, std::string_view method,
                                std::vector<Value> arguments) {
    // Noted before the arguments are moved away, so the record has the invocation whatever the
    // bridge answers.
    note(FakeRecordEntry::Kind::ProxyInvocation, proxy.className(), method, arguments);
    return bridge_->Invoke(proxy, method, std::move(arguments));
}

void FakePlugin::onWorker(std::function<void()> work) {
    const std::lock_guard guard(mutex_);
    // Read under the lock that shutdown() sets it under, so no worker enters the list once the
    // flag is up.
    if (shutDown_) {
        return;
    }
    workers_.emplace_back(std::move(work));
}

void FakePlugin::joinWorkers() {
    while (true) {
        std::vector<std::thread> running;
        {
            const std::lock_guard guard(mutex_);
            // Threads are joined unlocked, because a running worker needs the mutex for note() and
            // onWorker(). A worker may start others, which are listed before it ends, so the loop
            // looks again after each batch.
            running.swap(workers_);
        }
        if (running.empty()) {
            return;
        }
        for (std::thread& t : running) {
            t.join();
        }
    }
}

// --- the record

void FakePlugin::note(FakeRecordEntry::Kind kind, std::string_view className, std::string_view member,
                      std::span<const Value> arguments) {
    // The entry owns copies, as the spans may end with the call. The thread id is the caller's, so
    // a FromWorker report shows the worker's.
    FakeRecordEntry entry{kind, std::string(className), std::string(member),
                          std::vector<Value>(arguments.begin(), arguments.end()), std::this_thread::get_id()};
    const std::lock_guard guard(mutex_);
    record_.push_back(std::move(entry));
}

std::vector<FakeRecordEntry> FakePlugin::record() const {
    const std::lock_guard guard(mutex_);
    return {record_.begin(), record_.end()};
}

std::vector<FakeRecordEntry> FakePlugin::entries(std::string_view className, std::string_view member) const {
    std::vector<FakeRecordEntry> out;
    const std::lock_guard guard(mutex_);
    for (const FakeRecordEntry& e : record_) {
        if (e.className == className && e.member == member) {
            out.push_back(e);
        }
    }
    return out;
}

std::size_t FakePlugin::count(std::string_view className, std::string_view member) const {
    const std::lock_guard guard(mutex_);
    return static_cast<std::size_t>(std::count_if(
        record_.begin(), record_.end(),
        [&](const FakeRecordEntry& e) { return e.className == className && e.member == member; }));
}

void FakePlugin::keepLatest(std::size_t entries) {
    const std::lock_guard guard(mutex_);
    // Refills a log of the new capacity from oldest to newest, so the latest stay: keepLatest(2)
    // on A, B, C leaves B and C.
    RecentLog<FakeRecordEntry> kept(entries);
    for (const FakeRecordEntry& e : record_) {
        kept.push_back(e);
    }
    record_ = std::move(kept);
}

void FakePlugin::reset() {
    // Joined before locking, since workers need the mutex to finish; what they recorded or queued
    // is then cleared too.
    joinWorkers();
    const std::lock_guard guard(mutex_);
    scripts_.clear();
    fired_.clear();
    // Built with the old capacity, so a bound set by keepLatest() outlasts the reset.
    record_ = RecentLog<FakeRecordEntry>(record_.capacity());
}

void FakePlugin::shutdown() {
    {
        const std::lock_guard guard(mutex_);
        // The flag goes up before the join: a worker asking for another from then on is turned
        // away, so the joining can end.
        shutDown_ = true;
    }
    joinWorkers();
}

}  // namespace engine
