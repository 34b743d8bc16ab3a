#include <gtest/gtest.h>

#include <string>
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
    void Scaled(float f) { got.push_back("scaled " + std::to_string(static_cast<int>(f * 10))); }
    void Cyrillic() { got.push_back("cyrillic"); }

    std::span<const MessageHandler> messages() const override {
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
    EXPECT_EQ(other.plain, 2);
}

TEST(Message, NamesMatchByteForByte) {
    testing::Driver driver;
    GameObject& o = driver.scene().createObject("O");
    auto& r = o.addComponent<Receiver>();
    sendMessage(o, "ClickOnSon");  // Latin 'o': no receiver
    EXPECT_TRUE(r.got.empty());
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

struct Listener {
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
    e.remove<&Listener::On>(&a);
    e.raise();
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    e.remove<&Listener::On>(&a);
    e.remove<&Listener::On>(&a);  // absent: nothing
    EXPECT_EQ(e.size(), 1u);

    Event<std::string> text;
    text.add<&Listener::OnText>(&a);
    out.clear();
    text.raise("Apple");
    EXPECT_EQ(out, std::vector<int>{5});
}

}  // namespace
}  // namespace engine
