// The bridge: calls find their class, member and overload by exact types; every failure is a
// value of its kind, logged once by class and member, never with an argument's value.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

constexpr const char* kAds = "com.example.Ads";

// The class has setters for single argument types and Popup with two arities, so a call can miss
// by name, by count or by type. Each test gets its own driver, fake and object, which keeps one
// test's scripts and releases from the next.
class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        fake.define(FakeClass(kAds)
                        .constructor({WireType::Object(std::string(kActivityClass))})
                        .method("Show", {})
                        .method("SetCount", {WireType::Int()})
                        .method("SetVolume", {WireType::Float()})
                        .method("SetName", {WireType::String()})
                        .method("Popup", {WireType::String(), WireType::String()})
                        .method("Popup", {WireType::String(), WireType::String(), WireType::String()})
                        .method("GetHeight", {}, WireType::Float())
                        .method("GetTime", {}, WireType::Int())
                        .method("GetLabel", {}, WireType::String())
                        .staticField("VERSION", WireType::Int(), 3)
                        .staticMethod("getInstance", {}, WireType::Object(kAds)));
        ads = bridge.New(kAds, {fake.activity()}).value().asObject();
        // Drops whatever the setup logged, so a test's count of error lines starts at zero.
        driver.clearLogs();
    }

    std::vector<std::string> errorLines() const {
        std::vector<std::string> out;
        for (const auto& line : driver.logs()) {
            if (line.level == log::Level::Error) {
                out.push_back(line.text);
            }
        }
        return out;
    }

    testing::Driver driver;
    // bridge and fake refer into the driver's scene, so driver has to be declared before them.
    Bridge& bridge = driver.scene().platform().bridge();
    FakePlugin& fake = driver.scene().platform().plugin();
    ObjectRef ads;
};

// One row of the table: a call that must fail and the error it must give. The call takes the
// bridge and the object as parameters because the rows are built before a fixture exists.
struct BadCall {
    const char* name;
    std::function<BridgeResult(Bridge&, const ObjectRef& ads)> call;
    BridgeErrorKind kind;
    const char* className;
    const char* member;
    // GoogleTest finds this by argument lookup and prints the row's name in place of the struct's
    // bytes.
    friend void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }
};

class BadCallTest : public BridgeTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadCallTest, AnswersItsKindAndLogsOneLineNamingClassAndMember) {
    const BadCall& c = GetParam();
    const BridgeResult r = c.call(bridge, ads);

    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind, c.kind) << r.error().describe();
    EXPECT_EQ(r.error().className, c.className);
    EXPECT_EQ(r.error().member, c.member);
    // A failed result still hands out a value, and it is null, so a caller that reads it without
    // asking ok() gets null.
    EXPECT_TRUE(r.value().isNull());
    const std::vector<std::string> errors = errorLines();
    ASSERT_EQ(errors.size(), 1u);
    // For the UnknownMethod row this looks for "com.example.Ads.Hide: " followed by the text of
    // NoSuchMethod; with an empty handle the class part is empty and the line has ".Show: ".
    EXPECT_NE(
        errors[0].find(std::string(c.className) + "." + c.member + ": " + std::string(describe(c.kind))),
        std::string::npos)
        << errors[0];
    // Checked for all rows, though only AStringNotShown passes this text as an argument.
    EXPECT_EQ(errors[0].find("tok-SECRET"), std::string::npos) << errors[0];
}

// An unknown name is NoSuchMethod or NoSuchField; a known name with no signature for the given
// count and types is WrongArguments. Types must match exactly: int 1 and double 0.5 are both
// refused for a float, long 1 for an int. A constructor is reported under "<init>", as in the row
// that passes ads where the constructor wants an activity.
INSTANTIATE_TEST_SUITE_P(
    Bridge, BadCallTest,
    ::testing::Values(
        BadCall{"UnknownClass", [](Bridge& b, const ObjectRef&) { return b.New("com.example.Missing", {}); },
                BridgeErrorKind::ClassNotFound, "com.example.Missing", "<init>"},
        BadCall{"UnknownStaticClass",
                [](Bridge& b, const ObjectRef&) {
                    // A missing class outranks the missing member, so the kind is ClassNotFound,
                    // but the error still names the member asked for.
                    return b.CallStatic("com.example.Missing", "getInstance", {});
                },
                BridgeErrorKind::ClassNotFound, "com.example.Missing", "getInstance"},
        BadCall{"UnknownMethod", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "Hide", {}); },
                BridgeErrorKind::NoSuchMethod, kAds, "Hide"},
        BadCall{"UnknownStaticMethod",
                [](Bridge& b, const ObjectRef&) { return b.CallStatic(kAds, "reset", {}); },
                BridgeErrorKind::NoSuchMethod, kAds, "reset"},
        BadCall{"WrongArity", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetCount", {}); },
                BridgeErrorKind::WrongArguments, kAds, "SetCount"},
        BadCall{"NoOverloadOfThatArity",
                [](Bridge& b, const ObjectRef& a) {
                    // Popup exists with two and three strings, so four is a mismatch of arguments
                    // and not an unknown method.
                    return b.Call(a, "Popup", {"a", "b", "c", "d"});
                },
                BridgeErrorKind::WrongArguments, kAds, "Popup"},
        BadCall{"IntForFloat", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetVolume", {1}); },
                BridgeErrorKind::WrongArguments, kAds, "SetVolume"},
        BadCall{"DoubleForFloat", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetVolume", {0.5}); },
                BridgeErrorKind::WrongArguments, kAds, "SetVolume"},
        BadCall{"BoolForInt", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetCount", {true}); },
                BridgeErrorKind::WrongArguments, kAds, "SetCount"},
        BadCall{"LongForInt", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetCount", {1L}); },
                BridgeErrorKind::WrongArguments, kAds, "SetCount"},
        BadCall{"NullForInt", [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetCount", {nullptr}); },
                BridgeErrorKind::WrongArguments, kAds, "SetCount"},
        BadCall{"AStringNotShown",
                [](Bridge& b, const ObjectRef& a) { return b.Call(a, "SetCount", {"tok-SECRET"}); },
                BridgeErrorKind::WrongArguments, kAds, "SetCount"},
        BadCall{"ObjectOfAnotherClass", [](Bridge& b, const ObjectRef& a) { return b.New(kAds, {Value(a)}); },
                BridgeErrorKind::WrongArguments, kAds, "<init>"},
        BadCall{"MissingStaticField", [](Bridge& b, const ObjectRef&) { return b.GetStatic(kAds, "NAME"); },
                BridgeErrorKind::NoSuchField, kAds, "NAME"},
        BadCall{"ReleasedObject",
                [](Bridge& b, const ObjectRef& a) {
                    // The released handle still knows its class, so the error names it; the empty
                    // handle in the next row has no class to name.
                    b.Release(a);
                    return b.Call(a, "Show", {});
                },
                BridgeErrorKind::DeadObject, kAds, "Show"},
        BadCall{"EmptyHandle", [](Bridge& b, const ObjectRef&) { return b.Call(ObjectRef(), "Show", {}); },
                BridgeErrorKind::DeadObject, "", "Show"}));

TEST_F(BridgeTest, AFailureOrAThrowOrAWrongAnswerOfThePluginIsAPluginFailure) {
    fake.fail(kAds, "Show", "the ad network is down");
    fake.answer(kAds, "GetTime", 2.5f);  // declared int
    ClassDefinition thrower("com.example.Thrower");
    // A body answers with a Value or a PluginFailure; this one leaves by an exception, which the
    // bridge must turn into a result and not pass on to the caller.
    thrower.staticMethod("boom", {}, WireType::Void(),
                         [](ClassDefinition::Arguments) -> std::variant<Value, PluginFailure> {
                             throw std::runtime_error("java.lang.NullPointerException");
                         });
    bridge.define(std::move(thrower));

    const BridgeResult failed = bridge.Call(ads, "Show", {});
    const BridgeResult wrongType = bridge.Call(ads, "GetTime", {});
    const BridgeResult threw = bridge.CallStatic("com.example.Thrower", "boom", {});

    EXPECT_EQ(failed.errorKind(), BridgeErrorKind::PluginFailure);
    EXPECT_EQ(failed.error().detail, "the ad network is down");
    EXPECT_EQ(wrongType.errorKind(), BridgeErrorKind::PluginFailure);
    EXPECT_EQ(threw.errorKind(), BridgeErrorKind::PluginFailure);
    EXPECT_NE(threw.error().detail.find("NullPointerException"), std::string::npos);
    // One line for each of the three failures, the wrongly typed answer included.
    EXPECT_EQ(errorLines().size(), 3u);
}

TEST_F(BridgeTest, AnOverloadIsChosenByArityAndAnswersKeepTheirTypes) {
    fake.answer(kAds, "GetHeight", 168.0f);

    // The name is the same in both calls, so the count of strings alone picks the overload; the
    // record below shows the arguments each call arrived with.
    EXPECT_TRUE(bridge.Call(ads, "Popup", {"title", "message"}).ok());
    EXPECT_TRUE(bridge.Call(ads, "Popup", {"title", "message", "yes"}).ok());
    EXPECT_TRUE(bridge.Call(ads, "SetName", {nullptr}).ok());  // a null string is a string
    // The answer was scripted as a float and has to come back as one: Value(168.0), a double,
    // would not be equal.
    EXPECT_EQ(bridge.Call(ads, "GetHeight", {}).value(), Value(168.0f));
    // Unscripted answers are their type's zero.
    EXPECT_EQ(bridge.Call(ads, "GetTime", {}).value(), Value(0));
    EXPECT_EQ(bridge.Call(ads, "GetLabel", {}).value(), Value(""));
    // A failed call's value is null too, so it is the empty error log at the end that shows this
    // call succeeded.
    EXPECT_TRUE(bridge.CallStatic(kAds, "getInstance", {}).value().isNull());
    EXPECT_EQ(bridge.GetStatic(kAds, "VERSION").value(), Value(3));

    const std::vector<FakeRecordEntry> popups = fake.entries(kAds, "Popup");
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].arguments, (std::vector<Value>{"title", "message"}));
    EXPECT_EQ(popups[1].arguments, (std::vector<Value>{"title", "message", "yes"}));
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(BridgeTest, TheHostHandsOutTheCurrentActivity) {
    const BridgeResult activity = bridge.GetStatic(kHostPlayerClass, kCurrentActivityField);
    ASSERT_TRUE(activity.ok());
    EXPECT_EQ(activity.value().asObject(), fake.activity());
    EXPECT_EQ(activity.value().asObject().className(), kActivityClass);
    // Reading a field is recorded under class and field name, like a call. The fixture takes the
    // activity straight from the fake, so the read above is the only one.
    EXPECT_EQ(fake.count(kHostPlayerClass, kCurrentActivityField), 1u);
}

TEST_F(BridgeTest, TheTraceShowsTypesAndNeverValues) {
    std::vector<std::string> trace;
    bridge.setTrace([&](std::string_view line) { trace.emplace_back(line); });
    bridge.Call(ads, "SetName", {"tok-SECRET"});
    bridge.Call(ads, "SetCount", {42});
    // The lambda holds a reference to the local vector while the bridge lives on in the fixture,
    // so the trace comes off before the vector goes out of scope. The Show call after it must add
    // no line.
    bridge.setTrace({});
    bridge.Call(ads, "Show", {});

    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[0], "bridge: Call com.example.Ads.SetName(string)");
    EXPECT_EQ(trace[1], "bridge: Call com.example.Ads.SetCount(int)");
}

TEST(Value, LiteralsKeepTheirTypesAndOnlyReferenceTypesTakeNull) {
    EXPECT_EQ(Value(1).type(), ValueType::Int);
    EXPECT_EQ(Value(1L).type(), ValueType::Long);
    EXPECT_EQ(Value(0.5f).type(), ValueType::Float);
    EXPECT_EQ(Value(0.5).type(), ValueType::Double);
    EXPECT_EQ(Value("text").type(), ValueType::String);
    EXPECT_EQ(Value(true).type(), ValueType::Bool);
    EXPECT_NE(Value(1), Value(1L));
    EXPECT_NE(Value(1.0f), Value(1.0));
    // An accessor of another type gives that type's zero and does not fail, so a wrong read shows
    // only as a 0.
    EXPECT_EQ(Value(7).asFloat(), 0.0f);  // no conversion, ever

    EXPECT_TRUE(WireType::String().accepts(nullptr));
    EXPECT_TRUE(WireType::Object("com.example.IOnClient").accepts(nullptr));
    EXPECT_FALSE(WireType::Int().accepts(nullptr));
    EXPECT_FALSE(WireType::Bool().accepts(nullptr));
    EXPECT_TRUE(WireType::Void().accepts(nullptr));
    // Void takes null and refuses a real value; the 0 here is an int.
    EXPECT_FALSE(WireType::Void().accepts(0));
}

}  // namespace
}  // namespace engine
