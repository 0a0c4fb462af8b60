/*
 * Pins down what the event bus does when its handler list changes, above all while a trigger is
 * still running. Each table case arranges handlers on a Bench, then triggers kKey once per
 * expected log and compares the letters written. EventManager is one object for the process, so
 * tests empty it before and after use. The later tests check the event object itself: its
 * argument, and its way to handlers through the bus and the common dispatcher.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "event/KyCommonEventDispatcher.h"
#include "event/QXEvent.h"
#include "orvenda/util/EventManager.h"

namespace {

constexpr const char* kKey = "QX_RECONNECT_EVENT";
constexpr const char* kOther = "QX_CONNECT_TIME_OUT_EVENT";

// Stands for the object a handler belongs to; destroying it or revoking its registrations must
// silence the handler.
struct Probe : rt::Owner {};

// Handlers named by a letter; each writes its letter to the log when called, then runs its action.
struct Bench {
  std::string log;
  std::map<char, std::unique_ptr<Probe>> owners;
  // Looked up when a handler is called, so an action may be set after its handler is registered.
  std::map<char, std::function<void()>> actions;

  // Builds a new Handler on each call, yet unreg('B') must find what reg('B') stored. The lambdas
  // cannot be compared, so the match has to rest on the owner and the one-letter name, which are
  // the same for the same letter while its owner lives.
  EventManager::Handler h(char name) {
    auto& owner = owners[name];
    if (!owner) owner = std::make_unique<Probe>();
    // The lambda holds a pointer to this Bench, so the Bench must stay in place while its handlers
    // can be called.
    return EventManager::Handler(owner.get(), std::string(1, name), [this, name](rt::Event&) {
      log += name;
      // Uses find because actions[name] would insert an empty function, and calling that throws.
      if (auto it = actions.find(name); it != actions.end()) it->second();
    });
  }
  void reg(char name, const char* key = kKey) { EventManager::instance().register_(key, h(name)); }
  void unreg(char name, const char* key = kKey) { EventManager::instance().remove(key, h(name)); }
};

struct Case {
  const char* name;
  std::function<void(Bench&)> arrange;
  // A second entry shows what the first trigger left behind: {"ABC", ""} means all three ran and
  // then none was registered.
  std::vector<std::string> logs;  // what each successive trigger of kKey calls
};

class EventManagerCases : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { EventManager::instance().destroy(); }
  void TearDown() override { EventManager::instance().destroy(); }
};

TEST_P(EventManagerCases, TriggerCallsTheExpectedHandlersInOrder) {
  Bench bench;
  GetParam().arrange(bench);
  for (std::size_t i = 0; i < GetParam().logs.size(); ++i) {
    bench.log.clear();
    EventManager::instance().trigger(QXEvent(kKey));
    EXPECT_EQ(bench.log, GetParam().logs[i]) << "trigger " << i + 1;
  }
}

// In "RegisteredDuringTriggerWaits" A registers D on both triggers. The first gives "AB" since D
// must wait; the second gives "ABD", with A's repeated registration refused as a duplicate.
const Case kCases[] = {
    {"InRegistrationOrder", [](Bench& b) { b.reg('A'); b.reg('B'); b.reg('C'); }, {"ABC", "ABC"}},
    {"DuplicateRefused", [](Bench& b) { b.reg('A'); b.reg('B'); b.reg('A'); }, {"AB"}},
    {"NoneHandlerIgnored", [](Bench& b) { EventManager::instance().register_(kKey, {}); b.reg('A'); }, {"A"}},
    {"OtherKeyNotCalled", [](Bench& b) { b.reg('A', kOther); b.reg('B'); }, {"B"}},
    {"UnknownKeyNothing", [](Bench&) {}, {""}},
    {"RemoveKeepsOrder", [](Bench& b) { b.reg('A'); b.reg('B'); b.reg('C'); b.unreg('B'); }, {"AC"}},
    {"RemoveUnknownDoesNothing", [](Bench& b) { b.reg('A'); b.unreg('Z'); b.unreg('A', kOther); }, {"A"}},
    {"ReRegisteredGoesLast", [](Bench& b) { b.reg('A'); b.reg('B'); b.unreg('A'); b.reg('A'); }, {"BA"}},
    // The retry protocol: every handler that removes itself still runs, in order, exactly once.
    {"SelfRemovingHandlersAllRun",
     [](Bench& b) {
       // Walking the live list by index would skip B here: once A leaves, B moves into the place
       // already visited.
       for (char c : {'A', 'B', 'C'}) {
         b.reg(c);
         b.actions[c] = [&b, c] { b.unreg(c); };
       }
     },
     {"ABC", ""}},
    {"RemovedBeforeItsTurnIsSkipped",
     [](Bench& b) { b.reg('A'); b.reg('B'); b.reg('C'); b.actions['A'] = [&b] { b.unreg('B'); }; },
     {"AC", "AC"}},
    {"RemovingAnEarlierOneSkipsNobody",
     [](Bench& b) { b.reg('A'); b.reg('B'); b.reg('C'); b.actions['B'] = [&b] { b.unreg('A'); }; },
     {"ABC", "BC"}},
    {"RegisteredDuringTriggerWaits",
     [](Bench& b) { b.reg('A'); b.reg('B'); b.actions['A'] = [&b] { b.reg('D'); }; },
     {"AB", "ABD"}},
    {"RemovedAndReRegisteredDuringTriggerWaits",
     [](Bench& b) {
       b.reg('A'); b.reg('B'); b.reg('C');
       // The flag lives inside the stored function and so survives from one trigger to the next; B
       // is moved just once.
       b.actions['A'] = [&b, once = true]() mutable {
         // The comma puts both calls under the if. B loses its old place and counts as new, so it
         // misses this trigger and then follows C: "AC", then "ACB".
         if (once) b.unreg('B'), b.reg('B');
         once = false;
       };
     },
     {"AC", "ACB"}},
    {"DestroyDuringTriggerStopsTheRest",
     [](Bench& b) { b.reg('A'); b.reg('B'); b.actions['A'] = [] { EventManager::instance().destroy(); }; },
     {"A", ""}},
    {"DestroyThenRegisterWorks",
     [](Bench& b) { b.reg('A'); b.reg('B'); EventManager::instance().destroy(); b.reg('C'); },
     {"C"}},
    {"NestedTriggerFinishesFirst",
     [](Bench& b) {
       b.reg('A'); b.reg('B'); b.reg('X', kOther);
       // The inner trigger runs to its end inside A's call, so X is logged before B gets its turn.
       b.actions['A'] = [] { EventManager::instance().trigger(QXEvent(kOther)); };
     },
     {"AXB"}},
    {"DestroyedOwnerIsSkipped", [](Bench& b) { b.reg('A'); b.reg('B'); b.owners['A'].reset(); }, {"B", "B"}},
    {"RevokedOwnerIsSkipped", [](Bench& b) { b.reg('A'); b.reg('B'); b.owners['B']->revokeRegistrations(); }, {"A"}},
    {"OwnerDestroyedDuringTriggerIsSkipped",
     [](Bench& b) { b.reg('A'); b.reg('B'); b.actions['A'] = [&b] { b.owners['B'].reset(); }; },
     {"A", "A"}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Bus, EventManagerCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct CoinCounter : rt::Owner {
  std::vector<std::int64_t> changes;
  void onCoinChange(rt::Event& e) {
    const auto& event = dynamic_cast<KyBasicEvent&>(e);
    // get_if gives null for another type or an unset argument, and such events are not recorded.
    if (const auto* n = std::get_if<std::int64_t>(&event.m_eventArgs)) changes.push_back(*n);
  }
};

TEST(Bus, HandlersReceiveTheTriggeredEventWithItsArgument) {
  EventManager::instance().destroy();
  CoinCounter counter;
  EventManager::instance().register_(QXEvent::QX_COIN_CHANGE_EVENT, {&counter, &CoinCounter::onCoinChange});
  QXEvent change(QXEvent::QX_COIN_CHANGE_EVENT);
  // A plain int is assigned, but the handler reads std::int64_t, so the argument must widen on the
  // way in.
  change.m_eventArgs = -20;
  EventManager::instance().trigger(change);
  EXPECT_EQ(counter.changes, std::vector<std::int64_t>{-20});
  EventManager::instance().destroy();
}

TEST(KyBasicEvent, ArgumentIsUnsetUntilTheRaiserSetsIt) {
  QXEvent e(QXEvent::QX_EVENT, QXEvent::QX_NUMBER_SELECT_EVENT, true);
  EXPECT_FALSE(e.hasEventArgs());
  EXPECT_EQ(e.detail(), "QX_NUMBER_SELECT_EVENT");
  EXPECT_TRUE(e.bubbles());
  e.m_eventArgs = 7;
  EXPECT_TRUE(e.hasEventArgs());
  EXPECT_EQ(std::get<std::int64_t>(e.m_eventArgs), 7);
  // What raisers store arrives as the type readers look for, without casts.
  e.m_eventArgs = "SECTION_TOURNAMENT";
  // A string literal also converts to bool, so this makes sure the text was stored and not true.
  EXPECT_EQ(std::get<std::string>(e.m_eventArgs), "SECTION_TOURNAMENT");
  e.m_eventArgs = true;
  EXPECT_TRUE(std::holds_alternative<bool>(e.m_eventArgs));
}

struct Listener : rt::Owner {
  std::vector<std::string> details;
  void onEvent(rt::Event& e) { details.push_back(static_cast<KyBasicEvent&>(e).detail()); }
};

// The listener is on the common dispatcher, not on EventManager, and has been called by the time
// fnBroadcast returns. It copies the detail because the event is a temporary.
TEST(KyBasicEvent, BroadcastRaisesTheEventOnTheCommonDispatcher) {
  Listener listener;
  KyCommonEventDispatcher::instance().addEventListener(QXEvent::QX_EVENT, {&listener, &Listener::onEvent});
  QXEvent(QXEvent::QX_EVENT, QXEvent::QX_BACK_EVENT).fnBroadcast();
  EXPECT_EQ(listener.details, std::vector<std::string>{"QX_BACK_EVENT"});
}

}  // namespace
