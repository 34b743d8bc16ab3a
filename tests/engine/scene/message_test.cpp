/*
 * Two ways of calling methods on other objects are checked here. sendMessage goes by name: the
 * target's behaviours publish a table of names and handlers through messages(), and a matching
 * handler is called if the argument fits its parameter. A misfit is dropped with a warning in the
 * driver's log, while an unknown name or a hidden or dead target is passed over without one. Event
 * goes by pointer: listeners are added with a member function fixed at compile time and called in
 * the order of adding.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"

namespace engine {
namespace {

class Receiver final : public Behaviour {
public:
    std::vector<std::string> got;
    void Plain() { got.push_back("plain"); }
    void Named(std::string s) { got.push_back("named " + s); }
    // Logs tenths as a whole number, so 2 becomes 20 and the text does not depend on float
    // formatting.
    void Scaled(float f) { got.push_back("scaled " + std::to_string(static_cast<int>(f * 10))); }
    void Cyrillic() { got.push_back("cyrillic"); }

    std::span<const MessageHandler> messages() const override {
        // Static because the returned span only points at the array, which has to outlive the
        // call.
        static const MessageHandler table[] = {
            handler<&Receiver::Plain>("Plain"), handler<&Receiver::Named>("Named"),
            handler<&Receiver::Scaled>("Scaled"),
            handler<&Receiver::Cyrillic>("ClickOnSоn"),  // the 'о' is Cyrillic
        };
        return table;
    }
};

class Other final : public Behaviour {
public:
    int plain = 0;
    void Plain() { ++plain; }
    std::span<const MessageHandler> messages() const override {
        static const MessageHandler table[] = {handler<&Other::Plain>("Plain")};
        return table;
    }
};

TEST(Message, ReachesEveryDeclaringBehaviourWithItsArgument) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("O");
    auto& r = o.addComponent<Receiver>();
    auto& other = o.addComponent<Other>();
    sendMessage(o, "Plain");
    sendMessage(o, "Named", std::string("Top"));
    sendMessage(o, "Scaled", 2);  // an int serves a float parameter
    sendMessage(o, "Plain", 5);   // a method without parameters takes any argument
    EXPECT_EQ(r.got, (std::vector<std::string>{"plain", "named Top", "scaled 20", "plain"}));
    // Once for the send without an argument and once for the one carrying 5; the Named and Scaled
    // sends pass this behaviour by.
    EXPECT_EQ(other.plain, 2);
}

TEST(Message, NamesMatchByteForByte) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("O");
    auto& r = o.addComponent<Receiver>();
    sendMessage(o, "ClickOnSon");  // Latin 'o': no receiver
    EXPECT_TRUE(r.got.empty());
    // This literal has the Cyrillic letter, as in the table, and looks the same on screen as the
    // one above; retyping either name would change what the test proves.
    sendMessage(o, "ClickOnSоn");
    EXPECT_EQ(r.got, std::vector<std::string>{"cyrillic"});
}

TEST(Message, NoReceiverHiddenOrDeadTargetIsSilent) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("O");
    auto& r = o.addComponent<Receiver>();
    sendMessage(o, "Unknown");
    o.setActive(false);
    sendMessage(o, "Plain");
    // Read before the destroy, because r refers to a component that is gone after the next frame.
    EXPECT_TRUE(r.got.empty());
    const Ref<GameObject> ref = o;
    driver.scene().destroy(o);
    driver.frames(1);
    sendMessage(ref, "Plain");
    EXPECT_TRUE(driver.logs().empty());
}

TEST(Message, WrongArgumentTypeIsRefusedWithAWarning) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("O");
    auto& r = o.addComponent<Receiver>();
    sendMessage(o, "Named", 3);
    EXPECT_TRUE(r.got.empty());
    EXPECT_EQ(driver.logs().size(), 1u);
}

// Models travel as records; neither can be made without its fields.
struct Order {
    Order(std::string dish_, std::vector<int> seats_) : dish(std::move(dish_)), seats(std::move(seats_)) {}
    std::string dish;
    std::vector<int> seats;
};
struct Swap {
    explicit Swap(int from_) : from(from_) {}
    int from;
};
// Adds no fields, so it differs from Order by type alone.
struct BigOrder : Order {
    using Order::Order;
};

class Kitchen final : public Behaviour {
public:
    std::vector<std::string> got;
    // Takes its record by const reference, while Swapped takes one by value; a handler accepts
    // both forms.
    void Served(const Order& o) { got.push_back(o.dish + " for " + std::to_string(o.seats.size())); }
    void Swapped(Swap s) { got.push_back("swap " + std::to_string(s.from)); }
    void Named(std::string s) { got.push_back("named " + s); }
    void Plain() { got.push_back("plain"); }

    std::span<const MessageHandler> messages() const override {
        static const MessageHandler table[] = {
            handler<&Kitchen::Served>("Served"),
            handler<&Kitchen::Swapped>("Swapped"),
            handler<&Kitchen::Named>("Named"),
            handler<&Kitchen::Plain>("Plain"),
        };
        return table;
    }
};

// A string_view would miss every std::string method, so it does not pass as a record.
static_assert(!std::is_constructible_v<MessageArg, std::string_view>);

TEST(Message, ARecordReachesOnlyAMethodOfItsExactType) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("O");
    auto& k = o.addComponent<Kitchen>();
    sendMessage(o, "Served", Order{"Soup", {1, 2}});
    sendMessage(o, "Swapped", Swap{3});
    sendMessage(o, "Plain", Swap{4});  // a method without parameters takes any argument
    EXPECT_EQ(k.got, (std::vector<std::string>{"Soup for 2", "swap 3", "plain"}));
    EXPECT_TRUE(driver.logs().empty());

    struct Mismatch {
        std::string message;
        MessageArg arg;
    };
    // Each row must be refused with one warning, six in all. Two are near misses: an Order holds a
    // string but does not serve Named, and the text "Swap" is no Swap.
    const Mismatch mismatches[] = {
        {"Served", Swap{1}},               // another record type
        {"Served", BigOrder{"Tea", {1}}},  // a derived type is not the type
        {"Served", 7},                     // a scalar
        {"Served", {}},                    // nothing
        {"Named", Order{"Soup", {}}},      // a record for a held type
        {"Swapped", std::string("Swap")},
    };
    // The log was checked to be empty just above, so the count at the end covers these sends
    // alone.
    k.got.clear();
    for (const Mismatch& m : mismatches) {
        sendMessage(o, m.message, m.arg);
    }
    EXPECT_TRUE(k.got.empty());
    EXPECT_EQ(driver.logs().size(), std::size(mismatches));
}

TEST(Message, ScalarsAndStringsAreHeldWithoutARecord) {
    EXPECT_TRUE(std::holds_alternative<int>(MessageArg{3}));
    EXPECT_TRUE(std::holds_alternative<float>(MessageArg{0.5f}));
    EXPECT_TRUE(std::holds_alternative<std::string>(MessageArg{std::string("Top")}));
    EXPECT_TRUE(std::holds_alternative<Vector3>(MessageArg{Vector3{1, 2, 3}}));
    // A type that is not held directly is wrapped in a MessageRecord.
    EXPECT_TRUE(std::holds_alternative<MessageRecord>(MessageArg{Swap{1}}));
}

struct Listener {
    // Shared by the listeners of a test, so one list shows the order across them.
    std::vector<int>* out;
    int id;
    void On() { out->push_back(id); }
    void OnText(std::string s) { out->push_back(static_cast<int>(s.size())); }
};

TEST(Event, RaisesInOrderAndRemovesOneOccurrence) {
    std::vector<int> out;
    Listener a{&out, 1};
    Listener b{&out, 2};
    Event<> e;
    e.raise();  // empty: nothing
    e.add<&Listener::On>(&a);
    e.add<&Listener::On>(&b);
    e.add<&Listener::On>(&a);
    e.raise();
    EXPECT_EQ(out, (std::vector<int>{1, 2, 1}));
    out.clear();
    // Takes out the later of a's two entries: what is left is 1, 2, where dropping the first would
    // give 2, 1.
    e.remove<&Listener::On>(&a);
    e.raise();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    e.remove<&Listener::On>(&a);
    e.remove<&Listener::On>(&a);  // absent: nothing
    EXPECT_EQ(e.size(), 1u);

    Event<std::string> text;
    text.add<&Listener::OnText>(&a);
    out.clear();
    // The literal is converted to the event's std::string parameter; five letters give 5.
    text.raise("Apple");
    EXPECT_EQ(out, std::vector<int>{5});
}

}  // namespace
}  // namespace engine
