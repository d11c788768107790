/*
 * Tests the platform services behind the game: remote options, analytics, ads, haptics,
 * attribution, packed files, settings and the registry that hands them out. The simulated and
 * desktop versions are checked by what they leave behind, such as trace lines, telemetry lines,
 * database rows or rumble calls, and the recording fakes by their own logs. Ad results are
 * requested first and arrive on a later Update, so many tests check both before and after that
 * call. The trace, the clock, the preferences and the registry are process-wide, so fixtures and
 * helpers restore or close them around a test.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "platform/AnalyticsOutbox.h"
#include "platform/DesktopHaptics.h"
#include "platform/FolderPackedFiles.h"
#include "platform/Log.h"
#include "platform/MemoryPackedFiles.h"
#include "platform/PlayerPrefs.h"
#include "platform/RecordingAdMediation.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RecordingAttribution.h"
#include "platform/RecordingHaptics.h"
#include "platform/ServiceOptions.h"
#include "platform/Services.h"
#include "platform/SimulatedAdMediation.h"
#include "platform/SimulatedAttribution.h"
#include "platform/TelemetryAnalytics.h"
#include "platform/Time.h"
#include "platform/Trace.h"

namespace {

using namespace engine;
using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;
using Json = nlohmann::ordered_json;

// Reads line by line and drops empty ones, so "a\n\nb\n" gives {"a", "b"}. A stray blank line in
// the output therefore goes unnoticed here.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Opens a trace file for the test's lifetime; Lines() closes it and reads it back.
class TraceCapture {
  public:
    // EXPECT rather than ASSERT, because ASSERT returns from the function and a constructor cannot
    // use that form. The folder already exists at this point, since members are built before the
    // body runs.
    TraceCapture() { EXPECT_TRUE(Trace::Open(dir_.File("trace.jsonl"), nullptr)); }
    ~TraceCapture() { Trace::Close(); }
    // Ends the capture: whatever happens after this call is not recorded. The destructor closes
    // the trace once more, so closing has to be repeatable.
    std::vector<Json> Lines() {
        Trace::Close();
        std::vector<Json> lines;
        for (const auto& l : SplitLines(ReadFile(dir_.File("trace.jsonl")))) lines.push_back(Json::parse(l));
        return lines;
    }
    std::string Text() {
        Trace::Close();
        return ReadFile(dir_.File("trace.jsonl"));
    }

  private:
    // Destroyed after the destructor body, so the trace file is closed before its folder object
    // goes away.
    TempFolder dir_;
};

// The trace lines of one event, without frame and time.
std::vector<Json> Events(const std::vector<Json>& lines, const std::string& event) {
    std::vector<Json> found;
    // Taken by value, because the erasing below and the lookup of a missing key both change the
    // object, and callers filter the same lines several times.
    for (auto line : lines) {
        if (line["event"] != event) continue;
        // Frame and time vary from run to run, and the event name is already known from the
        // filter. What remains is compared as ordered JSON, where key order counts, so expected
        // objects must list their keys in the order they were written.
        line.erase("frame");
        line.erase("time");
        line.erase("event");
        found.push_back(line);
    }
    return found;
}

// ---- options ----

TEST(ServiceOptionsTest, RemoteAssignments) {
    std::string key, error;
    int value = 0;
    ASSERT_TRUE(ParseRemoteAssignment("level_order=2", &key, &value, &error)) << error;
    EXPECT_EQ(key, "level_order");
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(ParseRemoteAssignment("int_type=-1", &key, &value, &error));
    EXPECT_EQ(value, -1);
    // One leading plus sign is allowed, while "+-1" below is not.
    ASSERT_TRUE(ParseRemoteAssignment("x=+7", &key, &value, &error));
    EXPECT_EQ(value, 7);
    // A second equals sign makes the whole assignment invalid; it is not taken as part of the key
    // or the value.
    ASSERT_TRUE(ParseRemoteAssignment("a=b=1", &key, &value, &error) == false);
    // Keys may contain spaces. The value is the largest 32-bit integer; one more, in the list
    // below, is refused instead of wrapping round.
    ASSERT_TRUE(ParseRemoteAssignment("weird key=2147483647", &key, &value, &error));
    EXPECT_EQ(value, 2147483647);

    // These are forms that lenient number parsing lets through: surrounding spaces, a fraction cut
    // off at the point, a hexadecimal prefix, a bare sign. The number must be the whole text after
    // the equals sign, in decimal.
    for (const char* bad : {"level_order", "=1", "level_order=", "level_order=one", "level_order=1.5",
                            "level_order= 1", "level_order=1 ", "level_order=2147483648", "level_order=+-1",
                            "level_order=0x10", "level_order=+"}) {
        error.clear();
        EXPECT_FALSE(ParseRemoteAssignment(bad, &key, &value, &error)) << bad;
        // The message has to name the option so the player knows which argument to correct, and it
        // must fit on one line.
        EXPECT_NE(error.find("--remote"), std::string::npos) << bad << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(ServiceOptionsTest, RemoteFilesAndTheirErrors) {
    TempFolder dir;
    RemoteValues values;
    std::string error;
    WriteFile(dir.File("good.json"), R"({"expertise": 1, "level_order": 3, "garage_customization": -2})");
    ASSERT_TRUE(LoadRemoteFile(dir.File("good.json"), &values, &error)) << error;
    EXPECT_EQ(values, (RemoteValues{{"expertise", 1}, {"level_order", 3}, {"garage_customization", -2}}));

    struct Case {
        const char* text;
        const char* errorPart;
    };
    // The message quotes the offending value as it stands in the JSON, so the text "1" keeps its
    // quotes and differs from the number 1. 4294967296 is 2^32, which would turn into 0 if it were
    // cut to 32 bits.
    for (const Case& c :
         {Case{"{\"expertise\": \"1\"}", "\"expertise\": expected a 32-bit integer, found \"1\""},
          Case{"{\"expertise\": 1.5}", "found 1.5"}, Case{"{\"expertise\": true}", "found true"},
          Case{"{\"expertise\": 4294967296}", "found 4294967296"}, Case{"[1]", "expected a JSON object"},
          Case{"{\"a\": 1,", "not valid JSON"}}) {
        WriteFile(dir.File("bad.json"), c.text);
        // Cleared so that the message of the previous case cannot satisfy the checks of this one.
        error.clear();
        EXPECT_FALSE(LoadRemoteFile(dir.File("bad.json"), &values, &error)) << c.text;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << ": " << error;
        EXPECT_NE(error.find(dir.File("bad.json")), std::string::npos) << error;
    }
    EXPECT_FALSE(LoadRemoteFile(dir.File("missing.json"), &values, &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
    // An endless source or a huge file is refused after a bounded read, not read to the end.
    for (std::string source : {std::string("/dev/zero"), dir.File("huge.json")}) {
        // Pads valid JSON with 2 << 20 = 2097152 spaces, twice the limit, so its size is the only
        // ground for refusing it. The device is read as it is and not written to.
        if (source != "/dev/zero") WriteFile(source, "{\"expertise\": 1" + std::string(2 << 20, ' ') + "}");
        error.clear();
        EXPECT_FALSE(LoadRemoteFile(source, &values, &error)) << source;
        EXPECT_NE(error.find("larger than 1048576 bytes"), std::string::npos) << error;
    }
}

TEST(ServiceOptionsTest, CommandLineValuesOverrideTheFile) {
    TempFolder dir;
    WriteFile(dir.File("remote.json"), R"({"expertise": 1, "level_order": 3})");
    ServiceOptions options;
    options.remoteFile = dir.File("remote.json");
    // A list, not a map, so a repeated key is kept and the last one wins: level_order goes from 3
    // in the file to 1 and then to 2.
    options.remote = {{"level_order", 1}, {"int_type", 2}, {"level_order", 2}};
    RemoteValues values;
    std::string error;
    ASSERT_TRUE(ResolveRemoteValues(options, &values, &error)) << error;
    // One key comes from the file alone, one from the command line alone and one from both, which
    // covers each way of merging.
    EXPECT_EQ(values, (RemoteValues{{"expertise", 1}, {"level_order", 2}, {"int_type", 2}}));
}

TEST(ServiceOptionsTest, AdsAndInterstitialsWords) {
    AdResultOption ads{};
    InterstitialOption interstitials{};
    std::string error;
    ASSERT_TRUE(ParseAdsOption("skipped", &ads, &error));
    EXPECT_EQ(ads, AdResultOption::Skipped);
    ASSERT_TRUE(ParseAdsOption("none", &ads, &error));
    EXPECT_EQ(ads, AdResultOption::None);
    EXPECT_FALSE(ParseAdsOption("sometimes", &ads, &error));
    EXPECT_NE(error.find("--ads"), std::string::npos);
    ASSERT_TRUE(ParseInterstitialsOption("none", &interstitials, &error));
    EXPECT_EQ(interstitials, InterstitialOption::None);
    // The words are matched strictly: the enumerator's own spelling with a capital is not
    // accepted.
    EXPECT_FALSE(ParseInterstitialsOption("Ready", &interstitials, &error));
}

// ---- analytics ----

TEST(AnalyticsTest, RemoteValuesAndDefaults) {
    TelemetryAnalytics analytics(RemoteValues{{"level_order", 2}, {"secret_car_gift_box", 0}});
    EXPECT_EQ(analytics.RemoteInt("level_order", 0), 2);
    EXPECT_EQ(analytics.RemoteInt("secret_car_gift_box", 1), 0) << "a delivered 0 is not the default";
    // A key that was not delivered falls back to the default of this very call, so two callers may
    // pass different defaults for the same key.
    EXPECT_EQ(analytics.RemoteInt("garage_customization", 6), 6);
    EXPECT_EQ(analytics.RemoteInt("expertise", 0), 0);

    RecordingAnalytics fake;
    fake.remote = {{"grind", 1}};
    EXPECT_EQ(fake.RemoteInt("grind", 0), 1);
    EXPECT_EQ(fake.RemoteInt("normal_claim_delay", 3), 3);
    // The fake logs each read with its key, the default offered and the result, including reads
    // that fell back to the default. A test can therefore check which defaults the game passes.
    ASSERT_EQ(fake.RemoteReads().size(), 2u);
    EXPECT_EQ(fake.RemoteReads()[1].key, "normal_claim_delay");
    EXPECT_EQ(fake.RemoteReads()[1].defaultValue, 3);
    EXPECT_EQ(fake.RemoteReads()[1].result, 3);
}

// Sends the same five records to whatever implementation it is given, so the real service and the
// fake can be held to one list of lines. The parameters mix a std::string, a literal, an integer
// and a double to cover the value types, and the last event has no parameters at all.
void SendOneOfEachKind(IAnalytics& a) {
    a.CustomEvent("offer_screen_shown", 4,
                  {{"car_price", std::string("1200")},
                   {"offer_amount", "1500"},
                   {"offer_order", 1},
                   {"totalMoneyAmount", static_cast<double>(3000)}});
    // The balance is the amount left after the change: 3000 - 850 = 2150.
    a.Transaction("money", 5, -850, 2150, "buy_car");
    a.LevelStarted(5, {{"level_type", "Normal"}});
    a.LevelCompleted(5, {{"level_type", "Secret"}});
    a.CustomEvent("garage_button_tapped", 5);
}

// The exact text of the five records, in sending order. Parameters are arrays of pairs, not an
// object, so their order survives any JSON reader. The double keeps its ".0", which tells it apart
// from an integer, and an event without parameters still writes an empty array.
const std::vector<std::string> kExpectedLines = {
    R"({"kind":"custom","name":"offer_screen_shown","level":4,"params":[["car_price","1200"],["offer_amount","1500"],["offer_order",1],["totalMoneyAmount",3000.0]]})",
    R"({"kind":"transaction","currency":"money","level":5,"amount":-850,"balance":2150,"source":"buy_car"})",
    R"({"kind":"level_started","level":5,"params":[["level_type","Normal"]]})",
    R"({"kind":"level_completed","level":5,"params":[["level_type","Secret"]]})",
    R"({"kind":"custom","name":"garage_button_tapped","level":5,"params":[]})",
};

TEST(AnalyticsTest, OneTelemetryLineOfEachKindWithOrderedTypedParameters) {
    TempFolder dir;
    std::string error;
    {
        // The inner scope destroys the service and so ends its use of the file; the same lines are
        // then read a second time to show that closing neither adds nor loses any.
        TelemetryAnalytics analytics({});
        ASSERT_TRUE(analytics.OpenTelemetryFile(dir.File("telemetry.jsonl"), &error)) << error;
        SendOneOfEachKind(analytics);
        // Flushed per line: readable before the file is closed.
        EXPECT_EQ(SplitLines(ReadFile(dir.File("telemetry.jsonl"))), kExpectedLines);
    }
    auto lines = SplitLines(ReadFile(dir.File("telemetry.jsonl")));
    ASSERT_EQ(lines, kExpectedLines);

    // The text comparison already fixes the bytes; parsing shows that a JSON reader also sees the
    // intended types.
    Json custom = Json::parse(lines[0]);
    EXPECT_TRUE(custom["params"][0][1].is_string());
    EXPECT_TRUE(custom["params"][2][1].is_number_integer());
    EXPECT_TRUE(custom["params"][3][1].is_number_float());
    Json transaction = Json::parse(lines[1]);
    EXPECT_TRUE(transaction["amount"].is_number_integer());
    // Spending has to stay negative, so the amount must be handled as a signed number.
    EXPECT_LT(transaction["amount"].get<int64_t>(), 0);

    RecordingAnalytics fake;
    SendOneOfEachKind(fake);
    EXPECT_EQ(fake.Lines(), kExpectedLines) << "the fake records the same lines";
    EXPECT_EQ(fake.Events("offer_screen_shown").size(), 1u);
    // Param returns a pointer that is null for an absent name, so it is asserted before the next
    // line dereferences it. std::get would throw if the value were held as another type.
    ASSERT_NE(fake.Records()[0].Param("offer_order"), nullptr);
    EXPECT_EQ(std::get<int32_t>(*fake.Records()[0].Param("offer_order")), 1);
}

TEST(AnalyticsTest, AnUnwritableTelemetryFileIsAnError) {
    TelemetryAnalytics analytics({});
    std::string error;
    EXPECT_FALSE(analytics.OpenTelemetryFile("/no/such/folder/t.jsonl", &error));
    // The path in the message tells which file could not be opened.
    EXPECT_NE(error.find("/no/such/folder/t.jsonl"), std::string::npos);
}

TEST(AnalyticsTest, RecordsGoToADurableOutboxBesideThePreferences) {
    TempFolder dir;
    std::string path = dir.File("prefs.sqlite");
    {
        auto store = PrefsStore::Open(path);
        store->SetInt("sound", 1);
        std::string error;
        // The outbox uses the database connection of the preferences, so both share one file and
        // its settings.
        auto outbox = AnalyticsOutbox::Open(store->Database(), &error);
        ASSERT_TRUE(outbox) << error;
        TelemetryAnalytics analytics({});
        analytics.SetOutbox(outbox);
        SendOneOfEachKind(analytics);
        // Records need not wait for the disk, but every preference saved after them still must.
        EXPECT_EQ(store->Database()->PragmaValue("synchronous"), "2");
        store->DeleteAll();  // erasing the preferences leaves the outbox alone
    }
    // Opens the file again after the first store, outbox and service are gone, so the records
    // found below must have come from disk.
    auto store = PrefsStore::Open(path);
    EXPECT_TRUE(store->Entries().empty());
    auto outbox = AnalyticsOutbox::Open(store->Database(), nullptr);
    ASSERT_TRUE(outbox);
    EXPECT_EQ(outbox->Count(), 5);
    // The limit of 10 is above the number stored, so everything comes back, oldest first.
    auto pending = outbox->Pending(10);
    ASSERT_EQ(pending.size(), 5u);
    for (size_t i = 0; i < pending.size(); ++i) EXPECT_EQ(pending[i].line, kExpectedLines[i]);
    // Removal covers the given record and all older ones: removing the second of five leaves 5 - 2
    // = 3. A sender can thus confirm a whole batch with its last id.
    EXPECT_TRUE(outbox->Remove(pending[1].id));
    EXPECT_EQ(outbox->Count(), 3);
}

// ---- ads ----

TEST(AdMediationTest, HeadlessInterstitialClosesOnTheNextUpdateExactlyOnce) {
    TraceCapture trace;
    // Without an overlay nobody can close the ad, so the simulation ends it by itself on the next
    // Update.
    SimulatedAdMediation ads(AdResultOption::Finished, InterstitialOption::Ready);
    EXPECT_FALSE(ads.IsAlive());
    // The fields are the app key, then the banner, interstitial and rewarded unit ids.
    ads.Initialize({"secret-app-key", {"bannerunit000001"}, {"interunit0000001"}, {"rewardunit000001"}});
    EXPECT_TRUE(ads.IsAlive());
    int closed = 0, older = 0;
    ads.SetInterstitialClosedCallback([&] { ++older; });
    ads.SetInterstitialClosedCallback([&] { ++closed; });  // a newer request replaces the older callback
    ASSERT_TRUE(ads.IsInterstitialReady());
    ads.ShowInterstitial();
    // The game may still be in the middle of its own request when it asks for an ad, so the
    // callback must not run inside the call.
    EXPECT_EQ(closed, 0) << "never inside the request";
    EXPECT_FALSE(ads.IsInterstitialReady()) << "not while one is showing";
    ads.Update();
    EXPECT_EQ(closed, 1);
    // The second Update shows that the result is used up once delivered.
    ads.Update();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(older, 0);

    // Reading the lines closes the trace, so this comes after the last call to the service. The
    // readiness questions asked by the test are traced too, which is why the list has four
    // entries; the closing line has no request, since the service itself reports it.
    auto lines = trace.Lines();
    auto interstitial = Events(lines, "interstitial");
    EXPECT_EQ(interstitial, (std::vector<Json>{Json::parse(R"({"request":"ready","result":true})"),
                                               Json::parse(R"({"request":"show","result":"shown"})"),
                                               Json::parse(R"({"request":"ready","result":false})"),
                                               Json::parse(R"({"result":"closed"})")}));
    EXPECT_EQ(Events(lines, "ads").size(), 1u);
    for (const auto& line : lines) ASSERT_TRUE(line.contains("frame") && line.contains("time"));
}

// A trace that cannot be written says why once and then writes nothing more, so the game can stop
// with that line instead of playing on without its record.
TEST(TraceTest, AFailedWriteIsReportedAndNothingMoreIsWritten) {
    // On Linux this device opens normally but fails every write with "no space left", which gives
    // a write error without filling a disk.
    ASSERT_TRUE(Trace::Open("/dev/full", nullptr));
    EXPECT_TRUE(Trace::WriteError().empty());
    Trace::Write("scene", {{"name", "Level 1"}});
    EXPECT_EQ(Trace::WriteError(), "cannot write the trace file /dev/full: No space left on device");
    // The message stays the same after another write, so the first cause is kept.
    Trace::Write("scene", {{"name", "Level 2"}});
    EXPECT_EQ(Trace::WriteError(), "cannot write the trace file /dev/full: No space left on device");
    Trace::Close();
    TempFolder dir;
    // Opening a new trace must clear the stored error; otherwise one failure would mark every
    // later trace in the process as broken.
    ASSERT_TRUE(Trace::Open(dir.File("trace.jsonl"), nullptr));
    EXPECT_TRUE(Trace::WriteError().empty()) << "a new trace starts clean";
    Trace::Close();
}

TEST(AdMediationTest, TheKeyAndUnitIdsNeverReachTheTrace) {
    TraceCapture trace;
    SimulatedAdMediation ads(AdResultOption::Finished, InterstitialOption::Ready);
    ads.Initialize({"secret-app-key", {"bannerunit000001"}, {"interunit0000001"}, {"rewardunit000001"}});
    // Goes through loading, showing and the delivery of results, so the ids have a chance to
    // appear in each kind of trace line.
    ads.LoadBanner();
    ads.ShowBanner();
    ads.ShowInterstitial();
    ads.ShowRewarded();
    ads.Update();
    // Searches the raw text rather than parsed fields, so an id would be found under any key or
    // inside a longer string.
    std::string text = trace.Text();
    for (const char* secret : {"secret-app-key", "bannerunit000001", "interunit0000001", "rewardunit000001"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST(AdMediationTest, RewardedResultsFollowTheOption) {
    for (auto [option, expected] : {std::pair{AdResultOption::Finished, RewardedResult::Finished},
                                    std::pair{AdResultOption::Skipped, RewardedResult::Skipped},
                                    std::pair{AdResultOption::Failed, RewardedResult::Failed}}) {
        // Made anew in each round, so the events counted below belong to one option only.
        TraceCapture trace;
        SimulatedAdMediation ads(option, InterstitialOption::Ready);
        ads.Initialize({});
        std::vector<RewardedResult> results;
        ads.SetRewardedResultCallback([&](RewardedResult r) { results.push_back(r); });
        ASSERT_TRUE(ads.IsRewardedAvailable());
        ads.ShowRewarded();
        EXPECT_TRUE(results.empty());
        ads.Update();
        // A repeated Update must not deliver the result again; the comparison below expects
        // exactly one entry.
        ads.Update();
        EXPECT_EQ(results, std::vector<RewardedResult>{expected});
        auto rewarded = Events(trace.Lines(), "rewarded");
        // The three lines are the availability question, the request to show and the result.
        ASSERT_EQ(rewarded.size(), 3u);
        EXPECT_EQ(rewarded[2], (Json{{"result", ToString(expected)}}));
    }
}

TEST(AdMediationTest, NothingAvailableMeansNoCallbackAtAll) {
    TraceCapture trace;
    SimulatedAdMediation ads(AdResultOption::None, InterstitialOption::None);
    ads.Initialize({});
    int calls = 0;
    ads.SetRewardedResultCallback([&](RewardedResult) { ++calls; });
    ads.SetInterstitialClosedCallback([&] { ++calls; });
    EXPECT_FALSE(ads.IsRewardedAvailable());
    EXPECT_FALSE(ads.IsInterstitialReady());
    // Showing is asked for although nothing is available, as a caller that skips the question
    // would do. The request is traced as refused, and no callback follows even after several
    // updates.
    ads.ShowRewarded();
    ads.ShowInterstitial();
    for (int i = 0; i < 3; ++i) ads.Update();
    EXPECT_EQ(calls, 0);
    auto lines = trace.Lines();
    // The last entry is the refused request; the availability question before it is also in the
    // trace.
    EXPECT_EQ(Events(lines, "rewarded").back(),
              Json::parse(R"({"request":"show","result":"not_available"})"));
    EXPECT_EQ(Events(lines, "interstitial").back(),
              Json::parse(R"({"request":"show","result":"not_ready"})"));
}

TEST(AdMediationTest, BannerLoadShowHide) {
    TraceCapture trace;
    SimulatedAdMediation ads(AdResultOption::Finished, InterstitialOption::Ready);
    // Asked for before anything is loaded: the request is refused and not remembered, so the
    // banner has to be requested again after loading.
    ads.ShowBanner();
    ads.Initialize({});
    ads.LoadBanner();
    ads.ShowBanner();
    EXPECT_TRUE(ads.BannerVisible());
    ads.HideBanner();
    EXPECT_FALSE(ads.BannerVisible());
    auto banner = Events(trace.Lines(), "banner");
    EXPECT_EQ(banner, (std::vector<Json>{Json::parse(R"({"request":"show","result":"not_loaded"})"),
                                         Json::parse(R"({"request":"load","result":"loaded"})"),
                                         Json::parse(R"({"request":"show","result":"shown"})"),
                                         Json::parse(R"({"request":"hide","result":"hidden"})")}));
}

// Stands in for the window's ad screens. It keeps the callbacks instead of calling them, so the
// test decides when the player closes an ad and with which result. An empty function means that
// the overlay was not asked to show anything.
class FakeOverlay : public IAdOverlay {
  public:
    void ShowInterstitial(std::function<void()> closed) override { closeInterstitial = std::move(closed); }
    void ShowRewarded(std::function<void(RewardedResult)> done) override { endRewarded = std::move(done); }
    void SetBannerVisible(bool visible) override { banner = visible; }
    std::function<void()> closeInterstitial;
    std::function<void(RewardedResult)> endRewarded;
    bool banner = false;
};

TEST(AdMediationTest, InAWindowThePlayerEndsTheOverlay) {
    SimulatedAdMediation ads(AdResultOption::Finished, InterstitialOption::Ready);
    FakeOverlay overlay;
    ads.SetOverlay(&overlay);
    ads.Initialize({});
    int closed = 0;
    std::vector<RewardedResult> results;
    ads.SetInterstitialClosedCallback([&] { ++closed; });
    ads.SetRewardedResultCallback([&](RewardedResult r) { results.push_back(r); });

    ads.ShowInterstitial();
    ASSERT_TRUE(overlay.closeInterstitial);
    // With an overlay set, Update alone no longer ends the ad; it only delivers an ending that the
    // overlay has reported.
    ads.Update();
    EXPECT_EQ(closed, 0) << "open until the player closes it";
    overlay.closeInterstitial();
    EXPECT_EQ(closed, 0) << "delivered from Update, not from the overlay's call";
    ads.Update();
    EXPECT_EQ(closed, 1);

    ads.ShowRewarded();
    ASSERT_TRUE(overlay.endRewarded);
    // The player's result wins over the configured one: the option says Finished, yet Skipped is
    // delivered.
    overlay.endRewarded(RewardedResult::Skipped);  // the player closed it early
    ads.Update();
    EXPECT_EQ(results, std::vector<RewardedResult>{RewardedResult::Skipped});

    ads.LoadBanner();
    ads.ShowBanner();
    EXPECT_TRUE(overlay.banner);

    // --ads failed: fails without showing anything.
    ads.SetOptions(AdResultOption::Failed, InterstitialOption::Ready);
    // Emptied so the check below can tell whether the overlay was asked again; the function from
    // the earlier ad would otherwise still be there.
    overlay.endRewarded = nullptr;
    ads.ShowRewarded();
    EXPECT_FALSE(overlay.endRewarded);
    // The failure also waits for Update, so callers see the same timing whether or not an ad
    // appeared.
    ads.Update();
    EXPECT_EQ(results.back(), RewardedResult::Failed);
}

// The overlay can outlive the service and still hold its callback. There is no value to compare
// afterwards: the test passes if the late call returns without touching the destroyed service.
TEST(AdMediationTest, AnOverlayCallingBackAfterTheServiceIsGoneDoesNothing) {
    FakeOverlay overlay;
    {
        SimulatedAdMediation ads(AdResultOption::Finished, InterstitialOption::Ready);
        ads.SetOverlay(&overlay);
        ads.Initialize({});
        ads.ShowRewarded();
    }
    ASSERT_TRUE(overlay.endRewarded);
    overlay.endRewarded(RewardedResult::Finished);
}

TEST(AdMediationTest, RecordingFakeIsSteeredByTheTest) {
    RecordingAdMediation ads;
    int closed = 0;
    std::vector<RewardedResult> results;
    ads.Initialize({"k", {"b"}, {"i"}, {"r"}});
    EXPECT_EQ(ads.Units().appKey, "k");
    ads.SetInterstitialClosedCallback([&] { ++closed; });
    ads.SetRewardedResultCallback([&](RewardedResult r) { results.push_back(r); });
    ads.ShowInterstitial();
    EXPECT_TRUE(ads.InterstitialShowing());
    // Closing delivers the callback at once, without an Update, and returns whether an
    // interstitial was open. The second call therefore returns false and leaves the count at 1.
    EXPECT_TRUE(ads.CloseInterstitial());
    EXPECT_FALSE(ads.CloseInterstitial());
    EXPECT_EQ(closed, 1);
    ads.rewardedAvailable = false;
    ads.ShowRewarded();
    // The refused request opened nothing, so there is nothing to end and no result is recorded.
    EXPECT_FALSE(ads.EndRewarded(RewardedResult::Finished));
    ads.rewardedAvailable = true;
    // With a result set here, the fake ends the ad by itself and the test need not call
    // EndRewarded.
    ads.autoRewardedResult = RewardedResult::Finished;
    ads.ShowRewarded();
    ads.Update();
    EXPECT_EQ(results, std::vector<RewardedResult>{RewardedResult::Finished});
    // Requests are counted whether or not an ad was available, so the refused one is included.
    EXPECT_EQ(ads.Count("show_rewarded"), 2);
}

// ---- haptics ----

TEST(HapticsTest, TheRecordingFakeKeepsOnlyWhatPlayedInItsCounts) {
    RecordingHaptics haptics;
    haptics.Pulse(HapticPulse::HeavyImpact);
    haptics.SetEnabled(false);
    haptics.Pulse(HapticPulse::HeavyImpact);
    haptics.PlayContinuous(0.6f, 0.18f, 500, HapticPulse::Success);
    // A request made while switched off is not held back for later: after switching on, the effect
    // has to be asked for again.
    EXPECT_FALSE(haptics.ContinuousPlaying());
    haptics.SetEnabled(true);
    haptics.PlayContinuous(0.6f, 0.18f, 500, HapticPulse::Success);
    EXPECT_TRUE(haptics.ContinuousPlaying());
    haptics.StopContinuous();
    EXPECT_EQ(haptics.PulseCount(HapticPulse::HeavyImpact), 1);
    EXPECT_EQ(haptics.ContinuousCount(), 1);
    // The call log keeps everything, including the ignored requests and the two switches: two
    // pulses, two SetEnabled, two PlayContinuous and one StopContinuous. Index 5 is therefore the
    // second PlayContinuous.
    EXPECT_EQ(haptics.Calls().size(), 7u);
    EXPECT_FLOAT_EQ(haptics.Calls()[5].sharpness, 0.18f);
}

// Each entry is one rumble command, with the low-frequency motor first and the high-frequency
// motor second.
struct RumbleLog {
    std::vector<std::pair<Uint16, Uint16>> calls;
};

// Scales a strength from 0 to 1 to the 16-bit range SDL uses, rounding to nearest: 0.25 * 65535 =
// 16383.75 gives 16384. A strength above 1 would not fit the result type.
Uint16 Motor(float strength) {
    return static_cast<Uint16>(std::lround(strength * 0xFFFF));
}

// A virtual game controller whose rumble callback records what the desktop haptics send.
class VirtualController : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        SDL_VirtualJoystickDesc desc;
        // Clears the fields not set below, so SDL does not read leftover pointers as callbacks.
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Scrapyard test pad";
        // SDL keeps this pointer and passes it back on each rumble, so the log must live until the
        // device is detached. TearDown detaches it before the fixture is destroyed.
        desc.userdata = &log;
        // The callback is a plain C function pointer, so the lambda cannot capture anything and
        // reaches the log through userdata. Returning 0 tells SDL that the rumble worked.
        desc.Rumble = [](void* userdata, Uint16 low, Uint16 high) -> int {
            static_cast<RumbleLog*>(userdata)->calls.push_back({low, high});
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The clock is shared by the whole process and some tests set it by hand, so it is saved
        // here and put back in TearDown.
        savedTime = TimeState::Get();
    }
    void TearDown() override {
        TimeState::Get() = savedTime;
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    RumbleLog log;
    // Stays -1 until a device is attached. TearDown also runs after a failed SetUp and uses this
    // to skip the detaching.
    int index = -1;
    TimeState savedTime;
};

TEST_F(VirtualController, PulsesAndContinuousHapticsRumbleTheController) {
    // Created after SetUp has attached the virtual pad, so there is a controller for it to find.
    DesktopHaptics haptics(true);
    ASSERT_TRUE(haptics.HasController());

    haptics.Pulse(HapticPulse::HeavyImpact);
    ASSERT_EQ(log.calls.size(), 1u);
    // A heavy impact drives the low motor fully and the high motor at half; the rigid one below
    // leans the other way, at a quarter and full.
    EXPECT_EQ(log.calls[0], (std::pair<Uint16, Uint16>{0xFFFF, Motor(0.5f)}));
    haptics.Pulse(HapticPulse::RigidImpact);
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[1], (std::pair<Uint16, Uint16>{Motor(0.25f), 0xFFFF}));

    haptics.PlayContinuous(0.6f, 0.18f, 500, HapticPulse::Success);
    EXPECT_TRUE(haptics.ContinuousPlaying());
    // The expected strengths come from the class's own mapping, so the next check covers only
    // their scaling and motor order. The comparison after it tests the mapping itself: at a low
    // sharpness the heavy motor must be the stronger one.
    auto expected = DesktopHaptics::ContinuousRumble(0.6f, 0.18f);
    ASSERT_EQ(log.calls.size(), 3u);
    EXPECT_EQ(log.calls[2], (std::pair<Uint16, Uint16>{Motor(expected.low), Motor(expected.high)}));
    EXPECT_GT(log.calls[2].first, log.calls[2].second) << "a soft haptic is mostly the heavy motor";

    haptics.StopContinuous();
    EXPECT_FALSE(haptics.ContinuousPlaying());
    ASSERT_EQ(log.calls.size(), 4u);
    // Stopping sends an explicit zero to both motors, since the rumble was started to last much
    // longer.
    EXPECT_EQ(log.calls[3], (std::pair<Uint16, Uint16>{0, 0}));
}

TEST_F(VirtualController, ContinuousHapticsEndOnTime) {
    DesktopHaptics haptics(true);
    // The end is measured on the unscaled clock: started at 10 with a duration of 1.5, it is due
    // at 11.5. The effect must still run at 11 and be over at 11.6.
    TimeState::Get().unscaledTime = 10;
    haptics.PlayContinuous(1.0f, 1.0f, 1.5f, HapticPulse::Success);
    ASSERT_EQ(log.calls.size(), 1u);
    TimeState::Get().unscaledTime = 11;
    haptics.Update();
    EXPECT_TRUE(haptics.ContinuousPlaying());
    // An Update in the middle sends nothing more to the controller; the first command stays in
    // force.
    EXPECT_EQ(log.calls.size(), 1u);
    TimeState::Get().unscaledTime = 11.6;
    haptics.Update();
    EXPECT_FALSE(haptics.ContinuousPlaying());
    ASSERT_EQ(log.calls.size(), 2u);
    EXPECT_EQ(log.calls[1], (std::pair<Uint16, Uint16>{0, 0}));
}

TEST_F(VirtualController, SwitchedOffNothingRumbles) {
    DesktopHaptics haptics(true);
    haptics.SetEnabled(false);
    // Counted after switching off, because the switch itself may send a command to the motors.
    size_t before = log.calls.size();
    haptics.Pulse(HapticPulse::Warning);
    haptics.PlayContinuous(0.6f, 0.2f, 5, HapticPulse::Success);
    EXPECT_EQ(log.calls.size(), before);
    EXPECT_FALSE(haptics.ContinuousPlaying());
    haptics.SetEnabled(true);
    haptics.Pulse(HapticPulse::Warning);
    // Exactly one more command, so the requests ignored while switched off were not queued up.
    EXPECT_EQ(log.calls.size(), before + 1);
}

TEST(HapticsTest, WithoutControllersRequestsAreHarmless) {
    DesktopHaptics haptics(false);
    EXPECT_FALSE(haptics.HasController());
    haptics.Pulse(HapticPulse::Selection);
    haptics.PlayContinuous(0.5f, 0.5f, 2, HapticPulse::Success);
    // Whether an effect is playing is tracked without a controller as well, so callers that wait
    // for it to end behave the same on every machine.
    EXPECT_TRUE(haptics.ContinuousPlaying());
    haptics.StopContinuous();
    EXPECT_FALSE(haptics.ContinuousPlaying());
}

// ---- attribution ----

TEST(AttributionTest, TheTraceNamesTheEventNotTheToken) {
    TraceCapture trace;
    // Pairs of event name and token. Tracking receives the token, and the trace looks up the name
    // that belongs to it.
    SimulatedAttribution attribution({{"level_10", "lvl010"}, {"level_20", "lvl020"}});
    attribution.TrackEvent("lvl020");
    attribution.TrackEvent("zzzzzz");
    // Fetched as raw text, so the token can be searched for anywhere in the file before the lines
    // are parsed.
    std::string text = trace.Text();
    EXPECT_EQ(text.find("lvl020"), std::string::npos);
    std::vector<Json> lines;
    for (const auto& l : SplitLines(text)) lines.push_back(Json::parse(l));
    // An unknown token is still traced, with a null name and known set to false, so a mistaken
    // token can be noticed in the trace.
    EXPECT_EQ(Events(lines, "attribution"),
              (std::vector<Json>{Json::parse(R"({"name":"level_20","known":true})"),
                                 Json::parse(R"({"name":null,"known":false})")}));

    RecordingAttribution fake;
    fake.TrackEvent("lvl010");
    EXPECT_EQ(fake.Tokens(), std::vector<std::string>{"lvl010"});
}

// ---- packed files and settings ----

TEST(PackedFilesTest, FilePatterns) {
    EXPECT_TRUE(MatchesFilePattern("English.csv", "*.csv"));
    // The pattern must cover the whole name; a match at the start is not enough.
    EXPECT_FALSE(MatchesFilePattern("English.csv.bak", "*.csv"));
    EXPECT_TRUE(MatchesFilePattern("a.csv", "?.csv"));
    // The question mark stands for exactly one character, while a star may also match none, as
    // with the empty name below.
    EXPECT_FALSE(MatchesFilePattern("ab.csv", "?.csv"));
    EXPECT_TRUE(MatchesFilePattern("anything", "*"));
    EXPECT_TRUE(MatchesFilePattern("", "*"));
    // Stars may stand in the middle and more than once: the first takes "erma" and the second "s".
    EXPECT_TRUE(MatchesFilePattern("German.csv", "G*n.c*v"));
    EXPECT_FALSE(MatchesFilePattern("German.txt", "*.csv"));
}

TEST(PackedFilesTest, ListsRecursivelyByPatternAndReadsText) {
    TempFolder dir;
    std::filesystem::create_directories(dir.File("Languages/extra"));
    WriteFile(dir.File("Languages/English.csv"), "Key,Text\n1,Hello\n");
    WriteFile(dir.File("Languages/German.csv"), "Key,Text\n1,Hallo\n");
    WriteFile(dir.File("Languages/notes.txt"), "x");
    WriteFile(dir.File("Languages/extra/Thai.csv"), "Key,Text\n");
    WriteFile(dir.File("outside.csv"), "no");

    FolderPackedFiles files(dir.Path());
    // Paths are relative to the root and include the folder that was asked for. The order is by
    // character code, where capitals come before small letters, so "extra" follows "German.csv".
    EXPECT_EQ(files.List("Languages", "*.csv"),
              (std::vector<std::string>{"Languages/English.csv", "Languages/German.csv",
                                        "Languages/extra/Thai.csv"}));
    EXPECT_EQ(files.List("Languages", "*.csv", false),
              (std::vector<std::string>{"Languages/English.csv", "Languages/German.csv"}));
    // An empty folder name means the root: the three language tables plus outside.csv make four.
    EXPECT_EQ(files.List("", "*.csv").size(), 4u);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(files.List("NoSuchFolder", "*").empty());
    EXPECT_EQ(files.ReadText("Languages/German.csv"), "Key,Text\n1,Hallo\n");
    EXPECT_FALSE(files.ReadText("Languages/French.csv"));
    EXPECT_FALSE(files.ReadText("Languages/../../etc/passwd"));
    // This path names a file that normally exists on Linux, yet nothing is returned, because
    // absolute paths are not followed out of the root. The caller sees the same empty result as
    // for a missing file.
    EXPECT_FALSE(files.ReadText("/etc/passwd"));
    EXPECT_TRUE(files.Exists("Languages/extra/Thai.csv"));

    // The in-memory version has to follow the same listing rules, including the switch for
    // subfolders, so tests can use it in place of a real folder.
    MemoryPackedFiles memory(
        {{"Languages/English.csv", "a"}, {"Languages/sub/Thai.csv", "b"}, {"Other/x.csv", "c"}});
    EXPECT_EQ(memory.List("Languages", "*.csv"),
              (std::vector<std::string>{"Languages/English.csv", "Languages/sub/Thai.csv"}));
    EXPECT_EQ(memory.List("Languages", "*.csv", false), (std::vector<std::string>{"Languages/English.csv"}));
    EXPECT_EQ(memory.ReadText("Other/x.csv"), "c");
}

TEST(ServiceSettingsTest, TheShippedSettingsHaveTheServicesFormats) {
    // The macro with the path of the source assets comes from the build, so this test reads the
    // settings file that is actually shipped.
    FolderPackedFiles files(SCRAPYARD_SOURCE_ASSETS);
    ServiceSettings settings;
    std::string error;
    ASSERT_TRUE(ServiceSettings::Load(files, &settings, &error)) << error;
    // The formats the mediation and attribution services issue: key, unit ids, milestone tokens.
    EXPECT_EQ(settings.ads.appKey.size(), 86u);
    EXPECT_EQ(settings.ads.appKey.find_first_not_of(
                  "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-"),
              std::string::npos);
    // Each ad kind must have exactly one unit, and its id must be 16 lowercase hexadecimal digits.
    for (const auto* units : {&settings.ads.bannerAdUnits, &settings.ads.interstitialAdUnits,
                              &settings.ads.rewardedVideoAdUnits}) {
        ASSERT_EQ(units->size(), 1u);
        EXPECT_EQ((*units)[0].size(), 16u);
        EXPECT_EQ((*units)[0].find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    for (int level : {10, 20, 30, 40, 50}) {
        std::string token = settings.LevelMilestoneToken(level);
        EXPECT_EQ(token.size(), 6u) << level;
        EXPECT_EQ(token.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
    }
    // Levels between the milestones or beyond the last one have no token.
    EXPECT_EQ(settings.LevelMilestoneToken(15), "");
    EXPECT_EQ(settings.LevelMilestoneToken(60), "");
}

TEST(ServiceSettingsTest, BadSettingsAreReportedWithoutTheirValues) {
    ServiceSettings settings;
    std::string error;
    EXPECT_FALSE(
        ServiceSettings::Parse(R"({"ads": {"appKey": "", "bannerAdUnits": ["x"]}})", &settings, &error));
    // The message names the setting by its full path, so it can be found in the file without
    // quoting any value.
    EXPECT_NE(error.find("ads.appKey is missing"), std::string::npos) << error;
    // Here the key is filled in and the unit list has the wrong type. The error concerns the list,
    // and the key that was read beside it must not appear in the message.
    EXPECT_FALSE(ServiceSettings::Parse(R"({"ads": {"appKey": "topsecret", "bannerAdUnits": "x"}})",
                                        &settings, &error));
    EXPECT_NE(error.find("ads.bannerAdUnits: expected an array"), std::string::npos) << error;
    EXPECT_EQ(error.find("topsecret"), std::string::npos);
    EXPECT_FALSE(ServiceSettings::Parse("{", &settings, &error));
    // Holds no files at all, so loading fails on the missing file and the message has to give its
    // name.
    MemoryPackedFiles empty;
    EXPECT_FALSE(ServiceSettings::Load(empty, &settings, &error));
    EXPECT_NE(error.find("services.json"), std::string::npos);
}

// ---- the registry ----

class ServicesRegistry : public ::testing::Test {
  protected:
    // Also reset before the test, since the registry is static and an earlier test may have left
    // services in it.
    void SetUp() override { Services::Reset(); }
    void TearDown() override {
        // The services go first: the desktop analytics write to an outbox in the preferences
        // database, so they should be released before that is closed.
        Services::Reset();
        PlayerPrefs::Close();
    }
};

TEST_F(ServicesRegistry, DefaultsAreRecordingFakesAndTheRealAssets) {
    // A cast of a pointer gives null when the type differs, so a wrong service fails the check
    // instead of throwing.
    EXPECT_NE(dynamic_cast<RecordingAnalytics*>(&Services::Analytics()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingAdMediation*>(&Services::Ads()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingHaptics*>(&Services::Haptics()), nullptr);
    EXPECT_NE(dynamic_cast<RecordingAttribution*>(&Services::Attribution()), nullptr);
    EXPECT_TRUE(Services::PackedFiles().Exists(ServiceSettings::kFileName));
    EXPECT_EQ(Services::Settings().ads.appKey.size(), 86u);

    // The returned handles point to the very objects the registry now hands out, so a test can act
    // through the registry and inspect the fake directly.
    auto fakes = Services::InstallRecording();
    Services::Analytics().CustomEvent("shop_button_tapped", 3);
    EXPECT_EQ(fakes.analytics->Records().size(), 1u);
    Services::Haptics().Pulse(HapticPulse::Success);
    EXPECT_EQ(fakes.haptics->PulseCount(HapticPulse::Success), 1);
}

TEST_F(ServicesRegistry, StartDesktopWiresOptionsIntoTheServices) {
    TempFolder dir;
    // Opened before the services start, because the analytics outbox is kept in this database.
    ASSERT_TRUE(PlayerPrefs::Open(dir.File(PlayerPrefs::kFileName)).ok());
    WriteFile(dir.File("remote.json"), R"({"expertise": 1})");
    ServiceOptions options;
    options.ads = AdResultOption::Skipped;
    options.remote = {{"level_order", 2}};
    options.remoteFile = dir.File("remote.json");
    options.telemetryFile = dir.File("telemetry.jsonl");
    std::string error;
    ASSERT_TRUE(Services::StartDesktop(options, {}, &error)) << error;

    // One value from the command line, one from the file and one from the caller's default show
    // that the merged values reach the service.
    EXPECT_EQ(Services::Analytics().RemoteInt("level_order", 0), 2);
    EXPECT_EQ(Services::Analytics().RemoteInt("expertise", 0), 1);
    EXPECT_EQ(Services::Analytics().RemoteInt("garage_customization", 6), 6);
    // One transaction goes to both places: the telemetry file checked next and the outbox checked
    // after it. An amount of zero is recorded like any other.
    Services::Analytics().Transaction("money", 0, 0, 1500, "initial");
    EXPECT_EQ(
        SplitLines(ReadFile(dir.File("telemetry.jsonl"))),
        std::vector<std::string>{
            R"({"kind":"transaction","currency":"money","level":0,"amount":0,"balance":1500,"source":"initial"})"});
    // Opens a second outbox on the same database and counts the rows, so it sees what the service
    // stored and not a copy in memory.
    EXPECT_EQ(AnalyticsOutbox::Open(PlayerPrefs::Store().Database(), nullptr)->Count(), 1);

    auto& ads = Services::Ads();
    ads.Initialize(Services::Settings().ads);
    std::vector<RewardedResult> results;
    ads.SetRewardedResultCallback([&](RewardedResult r) { results.push_back(r); });
    ads.ShowRewarded();
    // The registry passes its own Update on to the ads, which deliver the pending result there.
    // With no overlay given, the configured outcome is used.
    Services::Update();
    EXPECT_EQ(results, std::vector<RewardedResult>{RewardedResult::Skipped});
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&Services::Haptics()), nullptr);
}

TEST_F(ServicesRegistry, ABadOptionIsAnErrorAndReplacesNothing) {
    auto fakes = Services::InstallRecording();
    TempFolder dir;
    WriteFile(dir.File("remote.json"), R"({"expertise": "one"})");
    ServiceOptions options;
    options.remoteFile = dir.File("remote.json");
    std::string error;
    EXPECT_FALSE(Services::StartDesktop(options, {}, &error));
    EXPECT_NE(error.find("expertise"), std::string::npos) << error;
    // Compares addresses to show that the old service is still installed. The handles keep the
    // fakes alive, so a replacement could not have landed at the same address.
    EXPECT_EQ(&Services::Analytics(), fakes.analytics.get());

    // Starts again from empty options, so the bad remote file is out of the way and only the
    // telemetry path can fail.
    options = {};
    options.telemetryFile = dir.File("no/such/dir/t.jsonl");
    EXPECT_FALSE(Services::StartDesktop(options, {}, &error));
    EXPECT_NE(error.find("--telemetry"), std::string::npos) << error;

    // The options are plain defaults here; the failure comes from the assets folder, which does
    // not exist.
    EXPECT_FALSE(Services::StartDesktop({}, {false, dir.File("no-assets")}, &error));
    EXPECT_NE(error.find("no-assets"), std::string::npos) << error;
    // Checked after the third failure, so none of the failed starts left a half-installed set of
    // services behind.
    EXPECT_EQ(&Services::Ads(), fakes.ads.get());
}

}  // namespace
