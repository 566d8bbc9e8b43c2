/*
 * Runs savegame downloads and uploads against a scripted HTTP client and checks the requests, the
 * log, the files on disk and the live store. A failed download has to leave file and store as they
 * were, while a good one puts a new store in place and keeps the old tree under its own suffix. An
 * upload saves first, then sends the tree wrapped with meta data. The fixture writes a small tree
 * before it first asks for the store, and the "marker" item tells which tree a file or store
 * holds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/TestGame.h"
#include "engine/FileSystem.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {
namespace {

using Json = PersistentSavegame::Json;
using Bytes = std::vector<std::uint8_t>;
using engine::HttpRequest;
using engine::HttpResponse;

const std::string URL = "https://support.example/savegames/42";

class SavegameTransferTest : public testing::TestGame {
protected:
    SavegameTransferTest() : scope(fake) {
        // The blank after the comma and the capitals are deliberate input: the download from
        // support.example passes only if entries are trimmed and compared without regard to case.
        engine::Settings::Current().values[PersistentSavegame::SUPPORT_HOSTS_SETTING] = "other.example, Support.Example";
        WriteTree("", Json{{"version", 8}, {"marker", "current"}});
        Store();
    }

    static std::string PathOf(const std::string& suffix) { return PersistentSavegame::getSavegamePath() + suffix; }
    // ASSERT_TRUE returns from the enclosing function, so this helper must return void. A failed
    // write ends only the helper; the calling test goes on.
    static void WriteTree(const std::string& suffix, const Json& tree) {
        ASSERT_TRUE(engine::FileSystem::Real()->WriteAllBytes(PathOf(suffix), BinaryJsonTree::Encode(tree)).Ok());
    }
    static Bytes ReadBytes(const std::string& suffix) { return engine::FileSystem::Real()->ReadAllBytes(PathOf(suffix)).bytes; }
    static Json ReadTree(const std::string& suffix) { return BinaryJsonTree::Decode(ReadBytes(suffix)); }
    static bool Exists(const std::string& suffix) { return std::filesystem::exists(PathOf(suffix)); }

    // formatVersion is the version of the transfer format and goes into meta, apart from the
    // savegame's own version inside data. Both are 8 in a good body, so the old format row changes
    // only this one.
    static std::string Body(const Json& data, const Json& formatVersion = 8) {
        return Json{{"data", data}, {"meta", {{"time", "2026-01-01 00:00:00"}, {"version", formatVersion}}}}.dump();
    }

    // Has to stay declared before scope, which takes it in the constructor's initialiser list:
    // members are initialised in order of declaration.
    std::shared_ptr<engine::FakeHttpClient> fake = std::make_shared<engine::FakeHttpClient>();
    engine::ScopedHttpClient scope;
    engine::LogCapture log;
};

TEST_F(SavegameTransferTest, AnythingWrongWithADownloadLeavesTheSavegameAsItIs) {
    // A complete, acceptable body. The server error row sends it whole and the truncated row sends
    // its first half, so those rows fail on the status and on the cut, not on the contents.
    const std::string good = Body(Json{{"version", 8}, {"marker", "downloaded"}});
    struct Case {
        const char* what;
        std::string url;
        std::optional<HttpResponse> answer;  // nothing: the request must not go out
        const char* logged;
        // Sets the host list to a single blank, which has to count as no host at all.
        bool noHosts = false;
    };
    const std::vector<Case> cases = {
        {"no support host set", URL, std::nullopt, "no support host is set", true},
        {"a host not on the list", "https://elsewhere.example/savegames/42", std::nullopt,
         "elsewhere.example is not one of the support hosts"},
        {"a listed host's name inside another host", "https://support.example.evil.example/x", std::nullopt,
         "is not one of the support hosts"},
        {"user information before the host", "https://support.example@evil.example/x", std::nullopt,
         "carries user information"},
        {"plain HTTP", "http://support.example/savegames/42", std::nullopt, "it is not HTTPS"},
        {"a server error", URL, HttpResponse::WithStatus(500, good), "failed"},
        {"no answer", URL, HttpResponse::NetworkError("connection reset"), "connection reset"},
        {"a truncated download", URL, HttpResponse::WithStatus(200, good.substr(0, good.size() / 2)),
         "no complete JSON text"},
        {"not a transfer body", URL, HttpResponse::WithStatus(200, R"({"data": {"version": 8}})"), "no transfer body"},
        {"an old transfer format", URL, HttpResponse::WithStatus(200, Body(Json{{"version", 8}}, 1)),
         "transfer format version 1"},
        {"data that is no savegame", URL, HttpResponse::WithStatus(200, Body(Json::array({1, 2}))), "not a savegame"},
        {"a savegame without a version", URL, HttpResponse::WithStatus(200, Body(Json{{"marker", "x"}})),
         "has no version"},
    };
    PersistentSavegame& store = Store();
    // Taken once for all rows. Raw bytes are compared, so even a save that only rewrote the tree
    // differently would show.
    const Bytes before = ReadBytes("");
    for (const Case& c : cases) {
        log.Clear();
        fake->ClearResponses();
        engine::Settings::Current().values[PersistentSavegame::SUPPORT_HOSTS_SETTING] = c.noHosts ? " " : "support.example";
        // The request list grows from row to row, so each row is measured against the count before
        // it.
        const size_t requests = fake->Requests().size();
        if (c.answer) fake->SetResponse(c.url, *c.answer);

        store.DownloadSavegame(c.url);
        Advance(1);

        EXPECT_EQ(fake->Requests().size(), requests + (c.answer ? 1 : 0)) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_TRUE(log.Contains("The savegame is unchanged.")) << c.what;
        EXPECT_TRUE(log.Contains("Savegame download failed.")) << c.what;
        // Compared by address: a failed download must not put another store in place, even one
        // with the same contents.
        EXPECT_EQ(&Store(), &store) << c.what;
        EXPECT_EQ(Store().Data()["marker"], "current") << c.what;
        EXPECT_EQ(ReadBytes(""), before) << c.what;
        EXPECT_FALSE(Exists(PersistentSavegame::BEFORE_DOWNLOAD_SUFFIX)) << c.what;
        // The store in use has to go on saving after a failure; only a replaced one stops.
        EXPECT_FALSE(store.IsSaveIgnored()) << c.what;
    }
}

TEST_F(SavegameTransferTest, AGoodDownloadReplacesTheSavegameAndKeepsTheOldOne) {
    PersistentSavegame& old = Store();
    old.SetItem("general.supercash", 12);  // played since the last save: kept in the old one
    WriteTree(".old", Json{{"version", 8}, {"marker", "older"}});
    // A downloaded tree of an older layout is migrated as the new store loads it.
    const Json downloaded = {{"version", 7},
                             {"marker", "downloaded"},
                             {"worlds", {{"WORLD_Quenchola", {{"PC_RaspberryQuenchola", {{"buildMode", "OnlyLandscape"}}}}}}}};
    fake->SetResponse(URL, HttpResponse::WithStatus(200, Body(downloaded)));

    old.DownloadSavegame(URL);
    Advance(1);

    EXPECT_TRUE(log.Contains("New savegame downloaded. Please restart the game now!"));
    // The file still holds version 7 as it was sent. The migration to 8, with OnlyLandscape
    // becoming ReadyToBuy, shows below in the new store's data.
    EXPECT_EQ(ReadTree(""), downloaded);
    const Json kept = ReadTree(PersistentSavegame::BEFORE_DOWNLOAD_SUFFIX);
    EXPECT_EQ(kept["marker"], "current");
    EXPECT_EQ(kept["general"]["supercash"], 12);
    EXPECT_FALSE(Exists(".new"));
    EXPECT_FALSE(Exists(".old"));

    PersistentSavegame& current = Store();
    // The test still calls Save on old further down, so a replaced store has to outlive the swap.
    EXPECT_NE(&current, &old);
    EXPECT_EQ(current.Data()["marker"], "downloaded");
    EXPECT_EQ(current.Data()["version"], 8);
    EXPECT_EQ(current.Data()["worlds"]["WORLD_Quenchola"]["PC_RaspberryQuenchola"]["buildMode"], "ReadyToBuy");
    EXPECT_EQ(old.Save(), PersistentSavegame::SaveResult::Skipped) << "the replaced store never saves again";

    // The next saves rotate the downloaded tree; the kept one stays.
    Advance(130);
    // A save that rotated onto the kept file would have turned this marker into "downloaded".
    EXPECT_EQ(ReadTree(PersistentSavegame::BEFORE_DOWNLOAD_SUFFIX)["marker"], "current");
    EXPECT_EQ(ReadTree("")["marker"], "downloaded");
}

TEST_F(SavegameTransferTest, TheUploadSavesFirstAndSendsTheTransferBody) {
    // Changed in memory only, so finding 77 in the file afterwards shows that the upload saved.
    Store().SetItem("general.supercash", 77);
    fake->SetResponse(URL, HttpResponse::WithStatus(204));
    Store().UploadSavegame(URL);
    Advance(1);

    ASSERT_EQ(fake->Requests().size(), 1u);
    const HttpRequest& sent = fake->Requests()[0];
    EXPECT_EQ(sent.method, HttpRequest::Method::Put);
    EXPECT_EQ(sent.timeoutSeconds, PersistentSavegame::UPLOAD_TIMEOUT_SECONDS);
    const Json body = Json::parse(sent.body);
    EXPECT_EQ(body["data"]["general"]["supercash"], 77);
    std::vector<std::string> metaKeys;
    for (const auto& entry : body["meta"].items()) metaKeys.push_back(entry.key());
    // The order is compared too, so Json has to keep keys as they were inserted; sorted keys would
    // start with deviceModel.
    EXPECT_EQ(metaKeys, (std::vector<std::string>{"time", "deviceModel", "deviceName", "systemMemorySize", "version"}));
    EXPECT_EQ(body["meta"]["version"], 8);
    EXPECT_EQ(ReadTree("")["general"]["supercash"], 77) << "saved before it was sent";
    EXPECT_TRUE(log.Contains("Savegame uploaded. Thanks for helping us!"));

    struct Case {
        std::string url;
        std::optional<HttpResponse> answer;
    };
    // The first two are sent and fail on their status, a redirect included. The last two must not
    // go out: one is plain HTTP, the other names a host that is not on the fixture's list.
    for (const Case& c : {Case{URL, HttpResponse::WithStatus(301)}, Case{URL, HttpResponse::WithStatus(404)},
                          Case{"http://support.example/x", std::nullopt}, Case{"https://another.example/x", std::nullopt}}) {
        log.Clear();
        fake->ClearResponses();
        const size_t requests = fake->Requests().size();
        if (c.answer) fake->SetResponse(c.url, *c.answer);
        Store().UploadSavegame(c.url);
        Advance(1);
        EXPECT_EQ(fake->Requests().size(), requests + (c.answer ? 1 : 0)) << c.url;
        EXPECT_TRUE(log.Contains("Savegame upload failed.")) << c.url;
    }
}

}  // namespace
}  // namespace game
