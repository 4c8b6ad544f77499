/*
 * Fires events through EventManager at receivers that record the numbers they hear, and checks who
 * is reached when subscriptions change, callbacks throw or arguments do not fit. The helpers of
 * EventBusTest use one event name and the UI group, so tests that need another group or argument
 * call the bus directly. The tests on Counter follow a MonoSingleton through creation, destruction
 * and renewed creation.
 */
#include "framework/EventManager.h"
#include "framework/GameTypes.h"
#include "framework/MonoSingleton.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

struct Receiver : Owner {
    void OnNumber(int number) {
        heard.push_back(number);
        // Runs after the number is recorded, so a receiver that throws or unsubscribes here has
        // still heard it.
        if (then) then();
    }
    void OnText(const std::string&) {}

    std::vector<int> heard;
    std::function<void()> then;
};

class EventBusTest : public EngineTest {
protected:
    void Subscribe(Receiver& receiver) { bus.Subscribe("OnX", Group::UI, &receiver, &Receiver::OnNumber); }
    void Unsubscribe(Receiver& receiver) { bus.Unsubscribe("OnX", Group::UI, &receiver, &Receiver::OnNumber); }
    void Fire(int number) { bus.Fire("OnX", Group::UI, number); }

    EventManager& bus = EventManager::Instance();
    Receiver a;
    Receiver b;
};

TEST_F(EventBusTest, DeliversOnceForEachSubscriptionInItsGroup) {
    Subscribe(a);
    Subscribe(a);
    Fire(1);
    bus.Fire("OnX", Group::Net, 2);
    Unsubscribe(a);
    // One of the two subscriptions is left, so this arrives once; the enum value reaches the int
    // parameter as 3.
    bus.Fire("OnX", Group::UI, GameState::END);
    EXPECT_THAT(a.heard, ElementsAre(1, 1, 3));
    EXPECT_TRUE(log.Has("fire msg,no receiver: OnX, Net "));

    Unsubscribe(a);
    // The first fire after the last unsubscribe logs nothing; only the next one reports that there
    // is no receiver.
    Fire(4);
    EXPECT_FALSE(log.Has("no receiver: OnX, UI"));
    Fire(5);
    EXPECT_TRUE(log.Has("no receiver: OnX, UI"));
}

TEST_F(EventBusTest, AFailureOrAMisfitEndsOnlyThatFire) {
    Subscribe(a);
    Subscribe(b);
    // The exception ends this fire before b is reached and is logged instead of reaching the
    // caller.
    a.then = [] { throw std::runtime_error("broken"); };
    Fire(1);
    a.then = nullptr;
    // Two arguments, and below a text, do not fit a handler that takes one int, so neither
    // receiver hears them.
    bus.Fire("OnX", Group::UI, 2, 2);
    bus.Fire("OnX", Group::UI, "2");
    Fire(3);

    EXPECT_THAT(a.heard, ElementsAre(1, 3));
    EXPECT_THAT(b.heard, ElementsAre(3));
    EXPECT_TRUE(log.Has("OnX UI broken"));
    EXPECT_EQ(log.Count("does not fit"), 2);
    EXPECT_THROW(bus.Subscribe("OnX", Group::UI, &a, &Receiver::OnText), std::invalid_argument);
}

TEST_F(EventBusTest, ChangesDuringAFireAreForLaterFiresButTheDeadAreSkipped) {
    auto doomed = std::make_unique<Receiver>();
    Receiver late;
    Subscribe(a);
    Subscribe(*doomed);
    Subscribe(b);
    doomed->then = [] { ADD_FAILURE(); };
    // The changes are made while number 1 is being delivered. b still hears it although it was
    // unsubscribed, late hears only number 2, and the destroyed receiver must not be called at
    // all.
    a.then = [&] {
        Unsubscribe(a);
        Unsubscribe(b);
        Subscribe(late);
        doomed.reset();
    };
    Fire(1);
    Fire(2);

    EXPECT_THAT(a.heard, ElementsAre(1));
    EXPECT_THAT(b.heard, ElementsAre(1));
    EXPECT_THAT(late.heard, ElementsAre(2));
}

struct Counter : MonoSingleton<Counter> {
    void Init() override { ++inits; }
    void Dispose() override { ++disposals; }

    static inline int inits = 0;
    static inline int disposals = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, LivesUnderBootUntilItDestroysItself) {
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Find("Boot/Counter"), Counter::Instance().Object());

    Counter::Instance().DestroySelf();
    // The first instance was told to destroy itself, so this access creates a second one: two
    // inits against one disposal.
    Counter::Instance().Startup();
    Settle();
    EXPECT_EQ(Counter::inits, 2);
    EXPECT_EQ(Counter::disposals, 1);
    EXPECT_EQ(FindAllShown("Counter").size(), 1U);
}

}  // namespace
}  // namespace skirmish
