// The support transfer of the savegame store: upload to and download from a support server.

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>

#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/state/InfoBanners.h"
#include "core/values/LocalDateTime.h"
#include "core/values/TextTranslation.h"
#include "engine/FileSystem.h"
#include "engine/Http.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {
namespace {

using Json = PersistentSavegame::Json;

const std::string LOG_PREFIX = "[PersistentSavegame] ";

// These English texts are passed unchanged to TextTranslation::T by ShowInfoBanner, so rewording
// one also changes what the translation is asked for.
constexpr const char* UPLOADING = "Uploading savegame for debug purposes...";
constexpr const char* UPLOADED = "Savegame uploaded. Thanks for helping us!";
constexpr const char* UPLOAD_FAILED = "Savegame upload failed.";
constexpr const char* DOWNLOADING = "Downloading new savegame...";
constexpr const char* DOWNLOAD_FAILED = "Savegame download failed.";
constexpr const char* DOWNLOADED = "New savegame downloaded. Please restart the game now!";

// Translates the text once and uses that result for both the log and the banner. The %g format
// drops trailing zeros, so 1.5 is logged as "1.5 s" and 3000 as "3000 s".
void ShowInfoBanner(const std::string& englishText, double seconds) {
    const std::string text = TextTranslation::T(englishText);
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", seconds);
    engine::Log::Info(LOG_PREFIX + "Info banner (" + shown + " s): " + text);
    InfoBanners::Show(text, seconds);
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The host of an https URL, lowered, or nothing with the reason.
std::optional<std::string> HostOf(const std::string& url, std::string& reason) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        reason = "it is no URL";
        return std::nullopt;
    }
    // Only the scheme is lowered for this comparison, so "HTTPS" passes as well as "https".
    if (Lowered(url.substr(0, schemeEnd)) != "https") {
        reason = "it is not HTTPS";
        return std::nullopt;
    }
    const size_t start = schemeEnd + 3;
    // The authority ends at the first slash, question mark or hash after the scheme. Without one,
    // end is npos and the rest of the text is the authority; the conditional keeps start from
    // being subtracted from npos.
    const size_t end = url.find_first_of("/?#", start);
    const std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An at sign would put user information in front of the host, and the text before it could
    // pass for the host. Such a URL is refused instead of being split.
    if (authority.find('@') != std::string::npos) {
        reason = "it carries user information";
        return std::nullopt;
    }
    std::string host;
    std::string port;
    // A bracketed IPv6 literal contains colons of its own, so the port can only be looked for
    // after the closing bracket. The brackets stay in the host: "[::1]:443" gives host "[::1]" and
    // port "443", and an entry in the host list must carry them too.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) {
            reason = "its host is malformed";
            return std::nullopt;
        }
        host = authority.substr(0, close + 1);
        const std::string rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') {
            reason = "its host is malformed";
            return std::nullopt;
        }
        if (!rest.empty()) port = rest.substr(1);
    } else {
        // Splits at the first colon: "Help.Test:8443" gives host "Help.Test" and port "8443". A
        // further colon lands in the port text, where the digit test below refuses it.
        const size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        if (colon != std::string::npos) port = authority.substr(colon + 1);
    }
    // An empty port passes, since all_of is true for an empty range; both "help.test" and
    // "help.test:" are accepted. The port is only checked for form and is not part of the returned
    // host.
    if (host.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        reason = "its host is malformed";
        return std::nullopt;
    }
    return Lowered(host);
}

// Where the URL goes, for the log: the host only (a path or query may carry more than the log should).
std::string HostForLog(const std::string& url) {
    std::string ignored;
    std::optional<std::string> host = HostOf(url, ignored);
    return host ? *host : std::string("an unusable address");
}

// A non-empty error text takes precedence; the status code is reported only when the response
// carries no such text.
std::string FailureOf(const engine::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    return "status " + std::to_string(response.statusCode);
}

// The local date and time as "2026-01-01 12:00:00".
std::string LocalDateTimeText(LocalDateTime at) {
    using namespace std::chrono;
    // 0001-01-01 to 1970-01-01 in seconds.
    constexpr int64_t EPOCH_OFFSET_SECONDS = 62135596800LL;
    // The ticks count from year 1, so the offset moves them to the 1970 epoch of std::chrono; the
    // integer division drops fractions of a second. A value of 62135683261 seconds becomes 86461,
    // which prints as 1970-01-02 00:01:01. The sys_seconds type serves only for calendar
    // arithmetic here: the value stays local time and no time zone is applied.
    const sys_seconds local{seconds{at.ticks / LocalDateTime::TICKS_PER_SECOND - EPOCH_OFFSET_SECONDS}};
    // Rounding down instead of towards zero keeps the time of day from going negative for dates
    // before 1970.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// A file that was not there counts as success, because the callers delete files that often do not
// exist.
bool FailedFileStep(const engine::FileResult& result) {
    return !result.Ok() && result.status != engine::FileStatus::NotFound;
}

}  // namespace

// Runs before either routine sends anything. The tests go from the form of the URL to the host
// list, and the first one that fails gives the reason; an empty optional means the URL may be
// used.
std::optional<std::string> PersistentSavegame::CheckTransferUrl(const std::string& url) {
    std::string reason;
    std::optional<std::string> host = HostOf(url, reason);
    if (!host) return "the address is refused: " + reason;
    // The request built here is only examined and not sent, so its timeout of 0 has no effect on a
    // transfer.
    if (std::optional<std::string> malformed = engine::HttpClient::CheckRequest(engine::HttpRequest::Get(url, 0))) {
        return "the address is refused: " + *malformed;
    }
    std::vector<std::string> allowed;
    std::string entry;
    // The appended comma closes the last entry, so no extra step is needed after the loop.
    // "a.test, B.test" stores "a.test" at the comma, skips the blank because the entry is empty,
    // and stores "b.test" at the appended comma.
    for (char c : engine::Settings::Current().Get(SUPPORT_HOSTS_SETTING) + ",") {
        if (c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            if (!entry.empty()) allowed.push_back(Lowered(entry));
            entry.clear();
        } else {
            entry += c;
        }
    }
    if (allowed.empty()) return "no support host is set, so no savegame is transferred";
    // Names must match as a whole: "help.test" in the list does not admit "eu.help.test". An entry
    // written with a port, such as "help.test:8443", matches nothing, since HostOf has removed the
    // port from the other side.
    const bool listed = std::any_of(allowed.begin(), allowed.end(), [&](const std::string& name) { return name == *host; });
    if (!listed) return "the host " + *host + " is not one of the support hosts";
    return std::nullopt;
}

// Checks the envelope first, then the tree, then whether the tree can be stored. It touches no
// file and no store, so a refusal needs no undoing. The reason is set only on refusal.
std::optional<PersistentSavegame::Json> PersistentSavegame::CheckTransferBody(const std::string& text, std::string& reason) {
    std::string parseError;
    std::optional<Json> body = engine::JsonText::Parse(text, &parseError);
    if (!body) {
        reason = "the answer is no complete JSON text (" + parseError + ")";
        return std::nullopt;
    }
    // The order matters: the object tests come before the key tests, and the subscripts are
    // reached only once the key is known to exist, because subscripting a mutable JSON object
    // inserts a missing key.
    if (!body->is_object() || !body->contains("meta") || !body->contains("data") || !(*body)["meta"].is_object() ||
        !(*body)["meta"].contains("version")) {
        reason = "the answer is no transfer body with \"data\" and \"meta\".\"version\"";
        return std::nullopt;
    }
    const int32_t format = SavegameNode::ToInt((*body)["meta"]["version"]);
    // Only a lower bound applies: format 1 is refused, while 2, 8 and anything higher pass. This
    // is the version of the transfer envelope, separate from the savegame's own version tested
    // below.
    if (format < MIN_TRANSFER_FORMAT_VERSION) {
        reason = "its transfer format version " + std::to_string(format) + " is older than " +
                 std::to_string(MIN_TRANSFER_FORMAT_VERSION);
        return std::nullopt;
    }
    // Moves the tree out to spare a copy of a possibly large savegame; body is not used after
    // this.
    Json data = std::move((*body)["data"]);
    if (!data.is_object()) {
        reason = "its \"data\" is a " + std::string(data.type_name()) + ", not a savegame";
        return std::nullopt;
    }
    // A tree without a version would be thrown away by the load, and the player's game with it.
    auto version = data.find(SAVEGAME_VERSION_KEY);
    if (version == data.end() || SavegameNode::ToInt(*version) <= 0) {
        reason = "its savegame has no version";
        return std::nullopt;
    }
    // It must survive the savegame file exactly as it is.
    try {
        const std::vector<std::uint8_t> bytes = BinaryJsonTree::Encode(data);
        // The limit applies to the binary form, since that is what goes into the savegame file,
        // not to the length of the received JSON text.
        if (bytes.size() > engine::Settings::Current().maxSavegameBytes) {
            reason = "its savegame is larger than a savegame file may be";
            return std::nullopt;
        }
        // Comparing the decoded tree with the original catches a value the binary format would
        // change silently. An exception from either direction ends in the handler below as a
        // refusal.
        if (BinaryJsonTree::Decode(bytes) != data) {
            reason = "its savegame does not read back as it was written";
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        reason = std::string("its savegame cannot be stored: ") + e.what();
        return std::nullopt;
    }
    return data;
}

// The routine takes its own copy of the URL. It goes on after this call has returned, when a
// reference to the caller's string could dangle.
void PersistentSavegame::UploadSavegame(const std::string& url) { StartCoroutine(UploadRoutine(url)); }

void PersistentSavegame::DownloadSavegame(const std::string& url) { StartCoroutine(DownloadRoutine(url)); }

engine::Task<void> PersistentSavegame::UploadRoutine(std::string url) {
    ShowInfoBanner(UPLOADING, 3);
    // The address is checked before saving and before the body is built, so a refused upload
    // leaves the files alone.
    if (std::optional<std::string> refused = CheckTransferUrl(url)) {
        engine::Log::Error(LOG_PREFIX + "Savegame upload not sent: " + *refused + ".");
        ShowInfoBanner(UPLOAD_FAILED, 1.5);
        co_return;
    }
    // Every persistent value writes its current state first.
    Save();

    const engine::Settings& device = engine::Settings::Current();
    Json body = Json::object();
    // Must follow the Save above, whose before-save listeners bring the tree up to date; copied
    // earlier, the upload would miss their latest values.
    body["data"] = _saveObject;
    body["meta"] = Json{{"time", LocalDateTimeText(LocalDateTime::Now())},
                        {"deviceModel", device.deviceModel},
                        {"deviceName", device.deviceName},
                        {"systemMemorySize", device.systemMemorySizeMb},
                        {"version", TRANSFER_FORMAT_VERSION}};
    engine::HttpRequest request = engine::HttpRequest::Put(url, body.dump(), UPLOAD_TIMEOUT_SECONDS);
    request.headers.emplace_back("Content-Type", "application/json");

    // The routine is suspended here while the game runs on. The body was turned into text
    // beforehand, so later changes to the tree do not reach this upload.
    const engine::HttpResponse response = co_await engine::HttpClient::Current().Send(request);
    if (response.IsSuccess()) {
        engine::Log::Info(LOG_PREFIX + "Savegame uploaded to " + HostForLog(url) + ".");
        ShowInfoBanner(UPLOADED, 1.5);
    } else {
        engine::Log::Error(LOG_PREFIX + "Savegame upload to " + HostForLog(url) + " failed: " + FailureOf(response) + ".");
        ShowInfoBanner(UPLOAD_FAILED, 1.5);
    }
}

engine::Task<void> PersistentSavegame::DownloadRoutine(std::string url) {
    ShowInfoBanner(DOWNLOADING, 3);
    if (std::optional<std::string> refused = CheckTransferUrl(url)) {
        engine::Log::Error(LOG_PREFIX + "Savegame download not fetched: " + *refused + ". The savegame is unchanged.");
        ShowInfoBanner(DOWNLOAD_FAILED, 1.5);
        co_return;
    }
    // The response limit set below is the smaller of the client's default and four times the
    // largest savegame file, which leaves room for JSON text being longer than the binary form. A
    // file limit of 10 MB would allow 40 MB, unless the default is lower.
    engine::HttpRequest request = engine::HttpRequest::Get(url, DOWNLOAD_TIMEOUT_SECONDS);
    // A body beyond a savegame's size can only be refused.
    request.maxResponseBytes = static_cast<std::size_t>(
        std::min<std::uint64_t>(engine::HttpRequest::DEFAULT_MAX_RESPONSE_BYTES,
                                engine::Settings::Current().maxSavegameBytes * 4));
    const engine::HttpResponse response = co_await engine::HttpClient::Current().Send(request);
    if (!response.IsSuccess()) {
        engine::Log::Error(LOG_PREFIX + "Savegame download from " + HostForLog(url) + " failed: " + FailureOf(response) +
                           ". The savegame is unchanged.");
        ShowInfoBanner(DOWNLOAD_FAILED, 1.5);
        co_return;
    }
    std::string reason;
    // A successful status says nothing about the content, so the body must pass every check before
    // any file is touched.
    std::optional<Json> data = CheckTransferBody(response.body, reason);
    if (!data) {
        engine::Log::Error(LOG_PREFIX + "The savegame downloaded from " + HostForLog(url) + " is not used: " + reason +
                           ". The savegame is unchanged.");
        ShowInfoBanner(DOWNLOAD_FAILED, 1.5);
        co_return;
    }
    // ReplaceWithDownloaded logs its own reason for failing, so only the banner is added here.
    if (!ReplaceWithDownloaded(*data)) {
        ShowInfoBanner(DOWNLOAD_FAILED, 1.5);
        co_return;
    }
    engine::Log::Info(LOG_PREFIX + "The savegame downloaded from " + HostForLog(url) + " replaced the savegame; the previous one is kept as " +
                      getSavegamePath() + BEFORE_DOWNLOAD_SUFFIX + ".");
    // The banner stays for 3000 seconds, or 50 minutes, because the player has to restart before
    // the downloaded game is played.
    ShowInfoBanner(DOWNLOADED, 3000);
}

// Works in an order that keeps the old game recoverable: save it, write and verify the download
// under ".saving", move the old file to the backup name, move the download to the main name,
// delete older states, and only then switch stores. A failure up to the placing returns false with
// both stores still allowed to save.
bool PersistentSavegame::ReplaceWithDownloaded(const Json& data) {
    std::lock_guard<std::recursive_mutex> lock(ClassLock());
    // Another store may have become current while the download was awaited. The files then belong
    // to that store, so its unread files and its tree count; this store stands in only when none
    // is alive.
    PersistentSavegame* current = CurrentOrNull();
    PersistentSavegame* owner = current ? current : this;
    const std::string main = getSavegamePath();
    const std::string notReplaced = ". The savegame is unchanged.";
    // An unread file may hold a newer game than the tree in use, so replacing it could lose
    // progress that nobody has seen.
    if (!owner->unreadFiles.empty()) {
        engine::Log::Error(LOG_PREFIX + "The downloaded savegame is not used: " + Joined(owner->unreadFiles) +
                           " could not be read and must not be replaced" + notReplaced);
        return false;
    }
    // The file kept aside then holds the latest state of the game being replaced.
    owner->Save();

    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string saving = main + SAVING_SUFFIX;
    const std::string next = main + NEW_SUFFIX;
    const std::string backup = main + BEFORE_DOWNLOAD_SUFFIX;
    auto dropSaving = [&] {
        if (FailedFileStep(files.Delete(saving))) engine::Log::Warning(LOG_PREFIX + "Could not delete " + saving + ".");
    };

    // Clears a leftover from an interrupted save. The same lambda cleans up on each later failure,
    // so no unused download stays under the ".saving" name.
    dropSaving();
    try {
        BinaryJsonTree::WriteBinaryJsonTree(data, saving);
        // Reads the file back from disk, which also covers the writing itself; CheckTransferBody
        // compared the encoding only in memory. Up to here the main file has not been replaced by
        // the download.
        BinaryJsonTree::ReadResult written = BinaryJsonTree::ReadBinaryJsonTree(saving);
        if (!written.Ok() || written.root != data) throw std::runtime_error("the written file does not read back as the download");
    } catch (const std::exception& e) {
        dropSaving();
        engine::Log::Error(LOG_PREFIX + "Could not write the downloaded savegame to " + saving + ": " + e.what() + notReplaced);
        return false;
    }

    // The file the load would take now is the savegame being replaced.
    const std::string previous = files.Exists(next) ? next : main;
    // With no earlier savegame there is nothing to back up, and the flag keeps the failure path
    // from moving an older backup into place.
    const bool hadPrevious = files.Exists(previous);
    if (hadPrevious) {
        if (engine::FileResult kept = files.Rename(previous, backup); !kept.Ok()) {
            dropSaving();
            engine::Log::Error(LOG_PREFIX + "Could not keep " + previous + " as " + backup + ": " + kept.message + notReplaced);
            return false;
        }
    }
    if (engine::FileResult placed = files.Rename(saving, main); !placed.Ok()) {
        if (hadPrevious) {
            // Undoes the backup step under the name the file had before, ".new" or main, so that
            // the load finds it again. If this fails too, the log names the backup as the place
            // where the savegame now is.
            if (engine::FileResult back = files.Rename(backup, previous); !back.Ok()) {
                engine::Log::Error(LOG_PREFIX + "Could not move " + backup + " back to " + previous + ": " + back.message +
                                   ". The savegame is in " + backup + ".");
            }
        }
        dropSaving();
        engine::Log::Error(LOG_PREFIX + "Could not put the downloaded savegame in place of " + main + ": " + placed.message +
                           notReplaced);
        return false;
    }
    // Older states of the replaced game must not be taken for the downloaded one.
    for (const std::string& stale : {next, main + OLD_SUFFIX}) {
        // A ".new" file that served as the backup source has already been renamed, so its absence
        // is normal. Other failures only warn, because the download is already in place and the
        // replacement goes on.
        if (engine::FileResult deleted = files.Delete(stale); FailedFileStep(deleted)) {
            engine::Log::Warning(LOG_PREFIX + "Could not delete " + stale + ": " + deleted.message);
        }
    }

    // The running game's values stay bound to the replaced store, which never saves again; the
    // downloaded tree is played after a restart.
    ignoreSave = true;
    // Both flags must be set before the new store is created: a later autosave, pause or quit save
    // by an old store would otherwise write the replaced game over the download. When owner is
    // this store, the two lines set the same flag.
    owner->ignoreSave = true;
    // Loads from the files just arranged, so it has to come after the placing and the deletions.
    createSingleton(true);
    return true;
}

}  // namespace game
