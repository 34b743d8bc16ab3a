#pragma once
// The fake plugin: stands in for the host app's classes and the maker's closed plugin, for
// tests and for the desktop program. It declares classes on the bridge at exact signatures,
// answers as the test scripts it, reports back through proxies, and records everything.
//
//   FakePlugin& fake = scene.platform().plugin();
//   fake.define(FakeClass("com.example.Ads")
//                   .constructor({WireType::Object(std::string(kActivityClass)),
//                                 WireType::Object("com.example.IOnClient")})
//                   .method("Starting", {})
//                   .method("BannerGetHeight", {}, WireType::Float()));
//   fake.answer("com.example.Ads", "BannerGetHeight", 168.0f);
//   fake.react("com.example.Ads", "Starting",
//              {ProxySource::constructionArgument(1), "OnStarting", {}, ReactionTiming::FromWorker});
//
// Answers, per class and member (every overload of it; constructors are kConstructorName):
// the zero of the declared result (false, 0, 0.0, "", null) unless answer() sets a value or
// fail() a failure (the caller hears "plugin failure"). A reaction invokes a proxy that the
// plugin was given, by method name with set arguments, after the call has been recorded:
//   AtOnce      inside the call, on the caller's thread;
//   FromWorker  from a worker thread of the fake's own;
//   WhenFired   when the test calls fire(), on the test's thread.
// Either way the proxy's work runs at the next drain on the frame thread (engine/platform/bridge.h).
//
// The record: every construction, call, static call, static read and proxy invocation (the
// plugin's reports), with typed arguments and the thread it was made on, in one order. It is
// complete unless keepLatest() bounds it (the program does, as it runs for hours).
//
// The host: the fake also is the host app, whose player class (kHostPlayerClass) holds the
// current activity (kCurrentActivityField), an object of kActivityClass.
//
// Threads: every member may be called from any thread. reset() and shutdown() join every
// worker first; after shutdown() a worker asked for runs nothing.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/recent_log.h"
#include "engine/platform/bridge.h"
#include "engine/platform/value.h"

namespace engine {

// Where a reaction finds the proxy it invokes: an argument of the call that sets it off, or of
// the construction of the object called.
struct ProxySource {
    enum class Of : std::uint8_t { Call, Construction };
    Of of = Of::Call;
    std::size_t argument = 0;

    static ProxySource callArgument(std::size_t i) { return {Of::Call, i}; }
    static ProxySource constructionArgument(std::size_t i) { return {Of::Construction, i}; }
};

enum class ReactionTiming : std::uint8_t { AtOnce, FromWorker, WhenFired };

struct Reaction {
    ProxySource proxy;
    std::string method;
    std::vector<Value> arguments;
    ReactionTiming timing = ReactionTiming::AtOnce;
};

struct FakeRecordEntry {
    enum class Kind : std::uint8_t { Construction, Call, StaticCall, StaticRead, ProxyInvocation };
    Kind kind = Kind::Call;
    std::string className;  // for a proxy invocation, the proxy's interface
    std::string member;     // kConstructorName for a construction
    std::vector<Value> arguments;
    std::thread::id thread;
};

// A class's signatures, as the plugin declares them.
class FakeClass {
public:
    explicit FakeClass(std::string name) : name_(std::move(name)) {}

    FakeClass& constructor(std::vector<WireType> parameters);
    FakeClass& method(std::string name, std::vector<WireType> parameters, WireType result = WireType::Void());
    FakeClass& staticMethod(std::string name, std::vector<WireType> parameters,
                            WireType result = WireType::Void());
    // Reads answer the value unless answer() sets another.
    FakeClass& staticField(std::string name, WireType type, Value value);

    const std::string& name() const { return name_; }

private:
    friend class FakePlugin;
    struct Member {
        std::string name;
        std::vector<WireType> parameters;
        WireType result;
        Value initial;
    };
    std::string name_;
    std::vector<std::vector<WireType>> constructors_;
    std::vector<Member> methods_;
    std::vector<Member> staticMethods_;
    std::vector<Member> staticFields_;
};

class FakePlugin {
public:
    explicit FakePlugin(Bridge& bridge);
    ~FakePlugin();
    FakePlugin(const FakePlugin&) = delete;
    FakePlugin& operator=(const FakePlugin&) = delete;

    // --- classes
    // Declares the class on the bridge, in place of any of that name.
    void define(const FakeClass& definition);

    // --- scripts, per class and member
    void answer(std::string_view className, std::string_view member, Value result);
    void fail(std::string_view className, std::string_view member, std::string message);
    // Adds a reaction to every later call of the member.
    void react(std::string_view className, std::string_view member, Reaction reaction);
    // Later calls of the member set off nothing; its answer or failure stays, and so do the
    // reactions already set off.
    void stopReacting(std::string_view className, std::string_view member);
    // Runs the WhenFired reactions set off so far, in order, on this thread: how many ran.
    std::size_t fire();
    std::size_t reactionsWaiting() const;

    // --- the plugin's own calls
    // The plugin calling a proxy, on this thread; recorded.
    BridgeResult invoke(const ObjectRef& proxy, std::string_view method, std::vector<Value> arguments);
    // Runs `work` on a new worker thread of the fake.
    void onWorker(std::function<void()> work);
    // Waits for every worker asked for so far, and the ones they ask for.
    void joinWorkers();

    // --- the record
    std::vector<FakeRecordEntry> record() const;
    // The record's entries for one class (or interface) and member, in order.
    std::vector<FakeRecordEntry> entries(std::string_view className, std::string_view member) const;
    std::size_t count(std::string_view className, std::string_view member) const;
    // From now on only the latest `entries` are kept.
    void keepLatest(std::size_t entries);

    // Joins the workers; forgets the record, the answers, the failures and the reactions. The
    // classes and the host stay.
    void reset();
    // Joins the workers; later ones run nothing.
    void shutdown();

    // The host's current activity.
    const ObjectRef& activity() const { return activity_; }

private:
    struct Script {
        std::optional<Value> answer;
        std::optional<std::string> failure;
        std::vector<Reaction> reactions;
    };
    using Key = std::pair<std::string, std::string>;
    // What a call answers: its value or failure, and the reactions it sets off.
    struct Outcome {
        std::variant<Value, PluginFailure> answer;
        std::vector<Reaction> reactions;
    };

    void note(FakeRecordEntry::Kind kind, std::string_view className, std::string_view member,
              std::span<const Value> arguments);
    Outcome outcome(std::string_view className, std::string_view member, const Value& zero);
    // Reactions find their proxies among the call's arguments, or the called object's
    // construction arguments (a construction's own are both).
    void setOff(const std::vector<Reaction>& reactions, std::span<const Value> callArguments,
                std::span<const Value> constructionArguments);
    void defineHost();

    Bridge* bridge_;
    ObjectRef activity_;
    mutable std::mutex mutex_;  // guards everything below
    std::map<Key, Script> scripts_;
    RecentLog<FakeRecordEntry> record_;
    std::vector<std::function<void()>> fired_;
    std::vector<std::thread> workers_;
    std::vector<std::string> defined_;  // the classes to take off the bridge at the end
    bool shutDown_ = false;
};

}  // namespace engine
