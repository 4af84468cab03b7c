/*
 * Builds, signs and sends the promotion requests and sorts each reply into success or failure. A
 * request operation makes a body record and goes through ConnectAPI to Connect, the one coroutine
 * that talks to the network. Connect has SignConnectUrl turn the body into JSON and add the
 * signature to the link, posts that same JSON, waits, and parses the reply with the reader it was
 * given. The text helpers at the top serve the signature, which is computed over sorted UTF-16
 * units and digested as UTF-8. Requests made with checkActioning share one static busy flag.
 */
#include "outreach/ServerConnector.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "core/BuildSettings.h"
#include "outreach/PromotDebug.h"
#include "platform/base/Application.h"
#include "platform/base/Format.h"
#include "platform/ui/TextGenerator.h"
#include "platform/net/Digest.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Time.h"

using namespace platform;

namespace Outreach {

namespace {

// UTF-8 to UTF-16 code units; a malformed byte stands for itself as U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    // Two bytes C3 A9 give (0x03 << 6) | 0x29 = U+00E9. The size test in each branch comes before
    // the reads past i, so a sequence cut off at the end of the text matches no branch and keeps
    // the defaults: U+FFFD and a step of one byte.
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = 0xFFFD;
        std::size_t length = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
            length = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
            length = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) | (text[i + 3] & 0x3F);
            length = 4;
        }
        i += length;
        if (cp >= 0x10000) {
            // Splits a code point above U+FFFF into a surrogate pair. U+1F600 leaves 0xF600 here;
            // its upper bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// UTF-16 back to UTF-8. Sorting splits surrogate pairs; a lone surrogate is written as U+FFFD.
std::string ToUtf8(const std::u16string& units) {
    std::u32string points;
    points.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // Joins any high unit directly followed by a low one, even if sorting brought them
        // together from different characters. A text with a single pair keeps it, since all high
        // units sort just before all low ones. Sorted D83D D83D DE00 DE01 becomes U+FFFD, U+1F600,
        // U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            // Skips the low half, which has just been used; otherwise it would be written a second
            // time as U+FFFD.
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        points.push_back(cp);
    }
    return platform::TextGenerator::EncodeUtf8(points);
}

// The link without its query, for log lines.
std::string Unsigned(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

std::string ServerConnector::addressIP() { return BuildSettings::Current().promotionHost; }

std::string ServerConnector::port() { return std::to_string(BuildSettings::Current().promotionPort); }

std::string ServerConnector::appKey() { return BuildSettings::Current().promotionAppKey; }

std::string ServerConnector::appSecretId() { return BuildSettings::Current().promotionSecret; }

// The port is written out even when it is the scheme's default. There is no trailing slash,
// because the API paths bring their own leading one.
std::string ServerConnector::address() { return std::string(addressHeader) + "://" + addressIP() + ":" + port(); }

std::string ServerConnector::GetTimeStamp() {
    // The service takes the millisecond clock squeezed into a signed 32-bit number: any clock
    // from late January 1970 on reads as the largest such number.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The clamp must come before the cast: converting a double outside the 32-bit range to an
    // integer is undefined behaviour. A clock past the limit therefore gives "2147483647".
    const double clamped = std::clamp(ms, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                      static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    return std::to_string(static_cast<std::int32_t>(clamped));
}

// Returns the digest as hex text. When the digest can't be made, the error is logged and the
// result is an empty string, which GetSign passes on unchanged.
std::string ServerConnector::GetSHA1(const std::string& input) {
    auto digest = Digest::SHA1(std::string_view(input));
    if (!digest) {
        PromotDebug::LogError("SHA1 Error:" + Digest::LastError());
        return "";
    }
    return Digest::Hex(*digest);
}

std::string ServerConnector::GetSign(const std::string& timeStamp, const std::string& bodyjsonData) {
    // The signature does not depend on the order of the pieces: spaces go, the rest is sorted.
    std::u16string units = ToUtf16(bodyjsonData + timeStamp + appSecretId() + appKey());
    // Drops only U+0020; tabs and line breaks stay in. A body "b a" with the time stamp "21",
    // leaving secret and key aside, would end up as "12ab".
    units.erase(std::remove(units.begin(), units.end(), u' '), units.end());
    std::sort(units.begin(), units.end());
    return GetSHA1(ToUtf8(units));
}

// Serializes the body and reads the clock once each, so the text that is signed is also the text
// returned for sending, and the time stamp in the query is the one in the signature. The link must
// not have a query yet, because the added part starts with "?".
std::string ServerConnector::SignConnectUrl(std::string& url, const PromotRequestBody& body) {
    const std::string json = JsonCustom::ToJson(body);
    const std::string timeStamp = GetTimeStamp();
    url += "?timestamp=" + timeStamp + "&sign=" + GetSign(timeStamp, json) + "&appkey=" + appKey();
    return json;
}

// The arguments come by value, so the coroutine frame owns them across the wait and they don't
// depend on the caller's variables. The reader and the delivery hide the reply type, which lets
// one body serve all requests.
Routine ServerConnector::Connect(std::string url, std::shared_ptr<const PromotRequestBody> body, ReplyReader read,
                                 ReplyDelivery deliver, FailCallback faillCallback, bool checkActioning) {
    if (checkActioning && s_inActioning) InvokeAction(faillCallback, std::string(PromotDebug::WaitForLastOneRequest));
    if (checkActioning) s_inActioning = true;
    const std::string plainUrl = url;
    PromotDebug::Log("Start Connect:" + plainUrl);
    // Signing changes its argument, so it gets a copy of its own; plainUrl stays free of the query
    // for the log lines below.
    std::string signedUrl = url;
    const std::string json = SignConnectUrl(signedUrl, *body);
    const float startTime = Time::realtimeSinceStartup();
    PromotDebug::Log("Start Connect Body:" + json);

    auto request = WebRequest::Post(signedUrl, std::vector<std::uint8_t>(json.begin(), json.end()));
    // Must be a named local: it then lives in the frame for the whole wait and is destroyed with
    // it if the routine is dropped. A temporary would end with this statement, before the request
    // is even sent.
    WebRequestAbortGuard abortOnDrop{request};
    request->Send();
    // The frame keeps the request alive; the wait looks at it through a plain pointer (a shared
    // pointer captured in an awaited temporary is released twice by one widely used compiler).
    const WebRequest* waiting = request.get();
    co_await WaitUntil([waiting] { return waiting->isDone(); });

    // Read before the error test, as both outcomes report this text.
    const std::string text = request->text();
    try {
        if (!request->error().empty()) {
            if (checkActioning) s_inActioning = false;
            InvokeAction(faillCallback, "www.Error:" + request->error() + " www.Text " + text);
        } else {
            PromotDebug::Log("url:" + plainUrl + " -> Result Text:" + text);
            bool ok = false;
            std::shared_ptr<PromotResponseBodyMessage> record = read(text, ok);
            // Lowered before a callback runs, so a callback that looks at the flag sees this
            // request as finished.
            if (checkActioning) s_inActioning = false;
            PromotDebug::Log(plainUrl + " Use Time:" + Format::ToString(Time::realtimeSinceStartup() - startTime));
            // Success needs all three: a parsed record, a reader that reported ok, and the code
            // "0000". A well-formed reply with another code goes to the failure callback with its
            // raw text.
            if (record && ok && record->code == "0000") {
                // The inner try keeps an error thrown while repairing or delivering the record
                // apart from a failed request: it is logged, and the failure callback is not
                // called for it.
                try {
                    // Runs before the hand-over, so the success callback receives the record after
                    // this step.
                    record->CheckAndFixNullError();
                    deliver(std::move(record));
                } catch (const std::exception& e) {
                    PromotDebug::LogError("End Connect:" + plainUrl + " success callback Error:" + e.what());
                }
            } else {
                InvokeAction(faillCallback, " www.Text " + text);
            }
        }
    } catch (const std::exception& e) {
        // Reached when the reader or the failure callback throws. The error is only logged, so a
        // reader that throws leaves both callbacks uncalled.
        PromotDebug::LogError("Connect " + plainUrl + ", Exception:" + e.what());
    }
    // Covers the path where the reader throws before the flag was lowered above.
    if (checkActioning) s_inActioning = false;
}

// The named template argument picks the record type the reply is parsed into. The final true makes
// this request take part in the busy flag.
Routine ServerConnector::RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                               SuccessCallback<PromotResponseBodyPromotFlag> successCallback, FailCallback faillCallback) {
    auto body = std::make_shared<PromotRequestBodyGameKey>(std::move(bundle), platform);
    return ConnectAPI<PromotResponseBodyPromotFlag>(getGamePromotFlagAPI, body, std::move(successCallback), std::move(faillCallback), true);
}

// Leaves the busy flag alone, so it neither tests nor changes it and can run beside a checked
// request.
Routine ServerConnector::RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                               SuccessCallback<PromotResponseBodyOnPromotGames> successCallback, FailCallback faillCallback,
                                               std::vector<PromotResourceType> resource_type) {
    auto body = std::make_shared<PromotRequestBodyResourceType>(std::move(bundle), platform, resource_type);
    return ConnectAPI<PromotResponseBodyOnPromotGames>(getPromotGameListAPI, body, std::move(successCallback), std::move(faillCallback), false);
}

Routine ServerConnector::RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int pageIndex,
                                                 SuccessCallback<PromotResponseBodyUnPromotGames> successCallback, FailCallback faillCallback,
                                                 std::vector<PromotResourceType> resource_type) {
    // The page index goes into the body as given; no range is checked here.
    auto body = std::make_shared<PromotRequestBodyResourceTypeAndPage>(std::move(bundle), platform, pageIndex, resource_type);
    return ConnectAPI<PromotResponseBodyUnPromotGames>(getUnPromotGameListAPI, body, std::move(successCallback), std::move(faillCallback), true);
}

Routine ServerConnector::RequestGamePromotResources(SuccessCallback<PromotResponseBodyAdditionPromotGames> successCallback,
                                                    FailCallback faillCallback, std::vector<PromotRequestBodyGameResource> _game_ids) {
    auto body = std::make_shared<PromotRequestBodyGameResourceList>(_game_ids);
    return ConnectAPI<PromotResponseBodyAdditionPromotGames>(getGameResourceListAPI, body, std::move(successCallback),
                                                             std::move(faillCallback), false);
}

Routine ServerConnector::SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                            SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                            bool checkActioning) {
    return SendPromotEvent(sendGameStartEventApi, std::move(bundle), platform, std::move(successCallback), std::move(faillCallback),
                           checkActioning);
}

Routine ServerConnector::SendClickEvenst(SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                         bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds) {
    return SendPromotEvent(sendResourceClickEventApi, std::move(successCallback), std::move(faillCallback), checkActioning,
                           std::move(promotIds));
}

Routine ServerConnector::SendDisplayedEvenst(SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                             bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds) {
    return SendPromotEvent(sendResourceDisplayedEventApi, std::move(successCallback), std::move(faillCallback), checkActioning,
                           std::move(promotIds));
}

// This overload reports a game by bundle and platform, the other one a list of promotion ids. The
// argument lists tell them apart, and both add the device identifier to the body.
Routine ServerConnector::SendPromotEvent(std::string api, std::string bundle, PromotPlatformType platform,
                                         SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                         bool checkActioning) {
    auto body = std::make_shared<PromotEventBodyClientDevice>(Application::deviceUniqueIdentifier(), std::move(bundle), platform);
    return ConnectAPI<PromotResponseBodyMessage>(api, body, std::move(successCallback), std::move(faillCallback), checkActioning);
}

Routine ServerConnector::SendPromotEvent(std::string api, SuccessCallback<PromotResponseBodyMessage> successCallback,
                                         FailCallback faillCallback, bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds) {
    auto body = std::make_shared<PromotEventBodyDeviceAndPromotIds>(Application::deviceUniqueIdentifier(), promotIds);
    return ConnectAPI<PromotResponseBodyMessage>(api, body, std::move(successCallback), std::move(faillCallback), checkActioning);
}

}  // namespace Outreach
