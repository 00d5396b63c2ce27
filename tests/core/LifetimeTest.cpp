/*
 * Checks the rules of lifetime: what the pointers do on null, on a wrong class and after their
 * object is gone, and how an Event treats handlers whose owners end. The Event tests let Ear
 * objects write letters into a string, so one comparison shows who was called, in which order and
 * how often.
 */
#include <gmock/gmock.h>

#include "core/Event.h"
#include "tests/core/Lamps.h"

namespace Velmor {
namespace {

struct Ear : Object {
    Ear(std::string& log, char name) : log(log), name(name) {}

    void Hear(int times) { log.append(times, name); }
    void Twitch() { log += '!'; }
    // Ends the life of the object while its memory stays valid, unlike a destruction.
    void Deafen() { EndLife(); }

    std::string& log;
    char name;
};

TEST(Pointers, AMistakeThrows) {
    EXPECT_THROW(*Ptr<Lamp>(), NullReferenceException);
    EXPECT_THROW(Ref<Lamp>()->Turn(Flame::Out), NullReferenceException);
    EXPECT_THROW(Cast<Lantern>(MakeRef<Lamp>()), InvalidCastException);
    // A null reference casts to null, while a real object of the wrong class throws.
    EXPECT_FALSE(Cast<Lantern>(Ref<Lamp>()));
    Lamp local;
    // A local variable is not held by any Ref, so it cannot be kept.
    EXPECT_THROW(Keep(&local), InvalidOperationException);

    OrderedMap<int, int> map{{2, 20}, {1, 10}};
    EXPECT_THROW(map.At(3), KeyNotFoundException);
    EXPECT_THROW(map.Add(1, 11), ArgumentException);
    // The values come in order of insertion, not of keys, and the refused Add() has changed
    // nothing.
    EXPECT_THAT(map.Values(), testing::ElementsAre(20, 10));
}

TEST(Pointers, AHandleReadsAsNoneAfterItsObjectAndStaysAKey) {
    Ref<Lantern> lantern = MakeRef<Lantern>();
    const Handle<Lamp> handle = lantern;
    const OrderedMap<Handle<Lamp>, int> map{{handle, 1}};
    EXPECT_EQ(handle, lantern);

    lantern = nullptr;
    EXPECT_EQ(handle, nullptr);
    EXPECT_THROW(*handle, NullReferenceException);
    // The dead handle compares equal to null but is still found as a key, and an empty handle is
    // not taken for it.
    EXPECT_TRUE(map.contains(handle));
    EXPECT_FALSE(map.contains(Handle<Lamp>()));
}

TEST(Event, HandlersRunInOrderAndAreRemovedByOwnerAndOperation) {
    std::string log;
    Ear a(log, 'a');
    Ear b(log, 'b');
    Event<int> event;
    event.Add(&a, &Ear::Hear);
    event.Add(&b, &Ear::Hear);
    event.Add(&a, &Ear::Twitch);
    event.Add(&a, &Ear::Hear);
    event.Raise(1);
    // Hear was added twice for this owner and one of the two goes, the later: the next raise gives
    // "aabb!" and not "bb!aa".
    event.Remove(&a, &Ear::Hear);
    event.Raise(2);
    event.RemoveAll(&a);
    // Takes the handlers away as well, so the Raise() after it adds nothing.
    event.RaiseOnce(1);
    event.Raise(1);
    EXPECT_EQ(log,
              "ab!a"
              "aabb!"
              "b");
}

std::string s_heard;
void HearStatically(int times) {
    s_heard.append(times, 's');
}

TEST(Event, AStaticEventTakesPlainFunctionsAndEndsWithTheOwnersOfTheRest) {
    static Event<int> event;
    s_heard.clear();
    auto ear = std::make_unique<Ear>(s_heard, 'e');
    event.Add(&HearStatically);
    event.Add(ear.get(), &Ear::Hear);
    event.Add(&HearStatically);
    event.Raise(1);
    event.Remove(&HearStatically);
    // The event outlives the ear, whose handler leaves with it. The plain function has no owner
    // and must be removed by hand.
    ear.reset();
    event.Raise(2);
    EXPECT_TRUE(event.HasHandlers());
    event.Remove(&HearStatically);
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_EQ(s_heard,
              "ses"
              "ss");
}

TEST(Event, ChangesDuringARaiseWaitButTheDeadAreNeverCalled) {
    std::string log;
    Ear removed(log, 'r');
    Ear added(log, 'a');
    Ear ended(log, 'e');
    auto destroyed = std::make_unique<Ear>(log, 'd');
    Object meddler;
    Event<int> event;
    // Runs first and changes the list during the raise. In that raise "r" is still called and "a"
    // not yet, while the ended and the destroyed ear stay silent. Raise(2) then reaches "a" alone,
    // twice, which gives "raa".
    event.Add(&meddler, [&](int) {
        event.RemoveAll(&meddler);
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
        ended.Deafen();
        destroyed.reset();
    });
    for (Ear* ear : {&removed, &ended, destroyed.get()}) {
        event.Add(ear, &Ear::Hear);
    }
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, "raa");
}

} // namespace
} // namespace Velmor
