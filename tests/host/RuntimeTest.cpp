/*
 * Checks the runtime beneath the models: the dictionary that finds an extension for an object's
 * type, events, strings, messages and scoped helpers. The small types below give the dictionary
 * something to find: an extension registered for a base type, and another that overrides it for
 * two derived types while a condition holds. That condition is a variable shared by the tests, so
 * a test that changes it has to put it back.
 */
#include "runtime/QORDictionary.h"
#include "runtime/QOREvents.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORMsgCatalog.h"
#include "runtime/QORScopeExit.h"
#include "support/Checks.h"

namespace {

struct ISpeak : QORInterface {
    virtual std::string Speak() = 0;
};
struct ICount : QORInterface {
    virtual int Count() = 0;
};
struct IUnregistered : QORInterface {};

struct Animal final : QORBaseUnknown {
    // Declares the named type under Animal at run time, so one C++ class can stand for Cat, Dog
    // and Seal.
    explicit Animal(std::string_view type) : QORBaseUnknown{QORLateType::Declare(type, "Animal")} {}
    using QORBaseUnknown::MarkDeleted;
};

struct Voice final : QORExtension<ISpeak, ICount, IUnregistered> {
    // The count lives in the extension, so it shows whether two handles share one instance or a
    // new one was made.
    std::string Speak() override { return ++words, "noise"; }
    int Count() override { return words; }
    int words = 0;
};

struct Bark final : QORExtension<ISpeak> {
    std::string Speak() override { return "bark"; }
};

bool awake = true;

// IUnregistered is left out on purpose of this list, though Voice implements it.
const auto voices = QORRegister<Voice>("Voice").On("Animal").As<ISpeak, ICount>();
const auto barks = QORRegister<Bark>("Bark").On("Dog", "Seal").AsWhen<ISpeak>([](const auto&) { return awake; });

TEST(Dictionary, TheMostDerivedStandingEntryAnswers) {
    const auto speak = [](std::string_view type) { return QORHandle<ISpeak>(QORMake<Animal>(type))->Speak(); };
    EXPECT_EQ(speak("Cat"), "noise");
    EXPECT_EQ(speak("Dog"), "bark");
    EXPECT_EQ(speak("Seal"), "bark");
    awake = false;
    // The condition is asked at each lookup; when it fails, the entry of the base type answers.
    EXPECT_EQ(speak("Dog"), "noise");
    awake = true;

    // The cast goes by the dictionary, not by C++ inheritance, so the handle is null and using it
    // throws.
    const QORHandle<IUnregistered> derivedOnly = QORHandle<ISpeak>{QORMake<Animal>("Cat")};
    EXPECT_THROW(*derivedOnly, QORNullHandleError);
}

TEST(Dictionary, AnExtensionIsSharedAndDiesWithItsLastHandleUnlessKept) {
    const auto cat = QORMake<Animal>("Cat");
    QORHandle<ISpeak> speaker = cat;
    speaker->Speak();
    EXPECT_EQ(QORHandle<ICount>(cat)->Count(), 1);
    EXPECT_EQ(speaker, cat);
    speaker = nullptr;
    // The last handle took the first Voice with it, so a new one starts from 0.
    EXPECT_EQ(QORHandle<ICount>(cat)->Count(), 0);

    // From here on the extension lives as long as the cat, and the word spoken through a temporary
    // handle is still counted afterwards.
    QORBaseUnknown_var(QORHandle<ISpeak>{cat})->KeepWithImpl();
    QORHandle<ISpeak>(cat)->Speak();
    const QORHandle<ICount> counter = cat;
    EXPECT_EQ(counter->Count(), 1);

    cat->MarkDeleted();
    // A handle to an extension tests false once its object is deleted, even though the handle
    // itself was not reset.
    EXPECT_FALSE(counter);
}

TEST(ThenAlways, RunsItsSecondStepHoweverTheFirstEndsAndLetsAnErrorOfTheSecondPass) {
    int after = 0;
    EXPECT_EQ(QORThenAlways([] { return 7; }, [&] { ++after; }), 7);
    EXPECT_THROW(QORThenAlways([]() -> int { throw QORError{"first"}; }, [&] { ++after; }), QORError);
    EXPECT_EQ(after, 2);
    // An error of the second step, with or without one of the first, is the one that goes on: nothing terminates.
    EXPECT_EQ(ErrorOf([] { QORThenAlways([] {}, [] { throw QORError{"second"}; }); }), "second");
    EXPECT_EQ(ErrorOf([] { QORThenAlways([] { throw QORError{"first"}; }, [] { throw QORError{"second"}; }); }),
              "second");
}

TEST(Events, SubscriptionsMayEndDuringDispatch) {
    constexpr QOREvent kFed{"Fed"};
    const auto cat = QORMake<Animal>("Cat");
    std::string heard;
    QORSubscription first;
    QORSubscription second;
    first = QOREvents::Subscribe(cat, kFed, [&](const auto&) {
        // Ends the subscription whose callback is running. The callback still uses its captures
        // afterwards, so dispatch must keep it alive until it returns.
        first = {};
        second = {};
        heard += "1";
    });
    second = QOREvents::Subscribe(cat, kFed, [&](const auto&) { heard += "2"; });
    const auto third = QOREvents::Subscribe(cat, kFed, [&](const auto&) { heard += "3"; });
    QOREvents::Raise(cat, kFed);
    QOREvents::Raise(cat, {"Stroked"});
    QOREvents::Raise(cat, kFed);
    // The first event gives "1" and "3", as the second subscription ended before its turn; nobody
    // listens to Stroked; the last event reaches only the third.
    EXPECT_EQ(heard, "133");
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it

TEST(UnicodeString, CountsCharactersAndMendsBadBytes) {
    const QORUnicodeString text = "größe-5#größe";
    EXPECT_EQ(text.GetLengthInChar(), 13);
    // Positions count characters from 0, not bytes: the first ß is at 3, so a search from 4 finds
    // the one at 11.
    EXPECT_EQ(text.SearchSubString("ß", 4), 11);
    EXPECT_EQ(text.SearchLastSubString("g"), 8);
    EXPECT_EQ(text.SubString(2, 3), "öße");
    EXPECT_EQ(text.SubString(6).LeadingNumber(), 5);
    EXPECT_EQ(text.SubString(40), "");
    EXPECT_EQ(static_cast<int>(text.Compare(text)), 2);
    EXPECT_EQ(text.Compare("Größe-5#größe"), QORUnicodeString::Likeness::SameButForCase);
    // A lead byte without its continuation becomes one replacement character and the bracket after
    // it survives; an encoded surrogate is invalid and gives one for each of its three bytes.
    EXPECT_EQ(QORUnicodeString{"a\xC3(\xED\xA0\x80"}, "a\uFFFD(\uFFFD\uFFFD\uFFFD");
}

TEST(Messages, TakeParametersAndFallBackOnTheirDefault) {
    const QORRawCollint list{7, 8};
    EXPECT_EQ(ErrorOf([&] { list[0]; }), "There is no position 0 in a list of 2.");
    // The default text is used as the pattern, and a parameter that looks like a placeholder is
    // inserted as it is, not expanded again.
    EXPECT_EQ((QORMessage{"NoSuchCatalog", "Key", "{2}, {1}"}("a", "{1}")), "{1}, a");
}

TEST(LevelFlags, AnOverrideEndsWithItsScope) {
    {
        const QORLevelFlagOverride off{QORUdfLevelManager::USERFEATURE_AXISSYSTEM, false};
        EXPECT_FALSE(QORUdfLevelManager::USERFEATURE_AXISSYSTEM.IsOn());
    }
    EXPECT_TRUE(QORUdfLevelManager::USERFEATURE_AXISSYSTEM.IsOn());
}

}  // namespace
