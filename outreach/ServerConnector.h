/*
 * Separates the typed side of a request from its transport. The public operations fix a path, a
 * body record and a reply type and pass them to the ConnectAPI template. That template wraps the
 * reply type in two function objects, one that parses and one that delivers, so Connect needs no
 * template parameter and can be defined in the source file. The only state kept between calls is
 * the static busy flag.
 */
#pragma once
// The client of the promotion service: each request operation builds its body record and
// returns a routine that sends it as a signed POST and hands the typed reply to the success
// callback, or a text to the failure callback. The caller runs the routine on its own component,
// so stopping that component's routines drops the request (no callback runs then).
//
// The query carries the application key and the signature, so no log line ever shows it: lines
// name the link without its query. The signing secret is never sent.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "outreach/JsonCustom.h"
#include "outreach/PromotRequestRecords.h"
#include "outreach/PromotResponseRecords.h"
#include "outreach/PromotTypes.h"
#include "platform/runtime/Routine.h"

namespace Outreach {

// All members are static, so no object is needed, and the settings are read anew on each call
// instead of being stored here.
class ServerConnector {
public:
    // T must derive from PromotResponseBodyMessage, because ConnectAPI carries the record as that
    // base and casts it back. The callback gets shared ownership and may keep the record after the
    // call.
    template <class T>
    using SuccessCallback = std::function<void(std::shared_ptr<T>)>;
    using FailCallback = std::function<void(const std::string&)>;

    // Only the scheme name; address() adds the "://".
    static constexpr const char* addressHeader = "https";
    // The paths are joined directly to the port number, so each must start with a slash.
    static constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
    static constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
    static constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
    static constexpr const char* getGameResourceListAPI = "/game/resource/list";
    static constexpr const char* sendGameStartEventApi = "/statistic/game/start";
    static constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
    static constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";

    // From the build settings.
    static std::string addressIP();
    static std::string port();
    static std::string appKey();
    // scheme://host:port
    static std::string address();

    // One process-wide flag: some request with the busy check is under way.
    static bool inActioning() { return s_inActioning; }
    // Overwrites the value Connect keeps. As there is one flag for the process, this affects every
    // request with the busy check.
    static void inActioning(bool value) { s_inActioning = value; }

    static platform::Routine RequestGamePromotFlag(std::string bundle, PromotPlatformType platform,
                                                   SuccessCallback<PromotResponseBodyPromotFlag> successCallback, FailCallback faillCallback);
    static platform::Routine RequestPromotGameList(std::string bundle, PromotPlatformType platform,
                                                   SuccessCallback<PromotResponseBodyOnPromotGames> successCallback, FailCallback faillCallback,
                                                   std::vector<PromotResourceType> resource_type);
    static platform::Routine RequestUnPromotGameList(std::string bundle, PromotPlatformType platform, int pageIndex,
                                                     SuccessCallback<PromotResponseBodyUnPromotGames> successCallback,
                                                     FailCallback faillCallback, std::vector<PromotResourceType> resource_type);
    static platform::Routine RequestGamePromotResources(SuccessCallback<PromotResponseBodyAdditionPromotGames> successCallback,
                                                        FailCallback faillCallback, std::vector<PromotRequestBodyGameResource> _game_ids);
    // The caller decides with checkActioning whether an event takes part in the busy flag; for the
    // game and list requests above, that choice is fixed in the source file.
    static platform::Routine SendGameStartEvent(std::string bundle, PromotPlatformType platform,
                                                SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                                bool checkActioning);
    static platform::Routine SendClickEvenst(SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                             bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);
    static platform::Routine SendDisplayedEvenst(SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                                 bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);

    static platform::Routine SendPromotEvent(std::string api, std::string bundle, PromotPlatformType platform,
                                             SuccessCallback<PromotResponseBodyMessage> successCallback, FailCallback faillCallback,
                                             bool checkActioning);
    static platform::Routine SendPromotEvent(std::string api, SuccessCallback<PromotResponseBodyMessage> successCallback,
                                             FailCallback faillCallback, bool checkActioning, std::vector<PromotEventBodyPromotIDs> promotIds);

    // The reply type is known only here. Both lambdas work through the base record, and the
    // callbacks are copied or moved into the routine, so the caller needn't keep them.
    template <class T>
    static platform::Routine ConnectAPI(const std::string& api, std::shared_ptr<const PromotRequestBody> jsonDataPost,
                                        SuccessCallback<T> successCallback, FailCallback faillCallback, bool checkActioning) {
        // Parses into T but returns a base pointer; ok tells Connect whether the text could be
        // read.
        auto read = [](const std::string& text, bool& ok) -> std::shared_ptr<PromotResponseBodyMessage> {
            return JsonCustom::ToObject<T>(text, ok);
        };
        auto deliver = [successCallback](std::shared_ptr<PromotResponseBodyMessage> record) {
            // An unset success callback becomes an exception that Connect catches and logs as a
            // callback error. An unset failure callback, by contrast, is skipped silently by
            // InvokeAction.
            if (!successCallback) throw std::runtime_error("the success callback is not set");
            // The unchecked cast holds because the record given here was made by the reader above
            // with the same T. Pairing this delivery with a reader for another type would break
            // it.
            successCallback(std::static_pointer_cast<T>(std::move(record)));
        };
        // The full link is built now, so a later change of the settings doesn't affect this
        // request.
        return Connect(address() + api, std::move(jsonDataPost), std::move(read), std::move(deliver), std::move(faillCallback),
                       checkActioning);
    }

    // Appends "?timestamp=...&sign=...&appkey=..." to `url` and returns the body text.
    static std::string SignConnectUrl(std::string& url, const PromotRequestBody& body);
    static std::string GetSign(const std::string& timeStamp, const std::string& bodyjsonData);
    static std::string GetSHA1(const std::string& input);
    static std::string GetTimeStamp();

    // Tests first because calling an empty std::function throws std::bad_function_call.
    static void InvokeAction(const std::function<void()>& action) {
        if (action) action();
    }
    static void InvokeAction(const FailCallback& action, const std::string& value) {
        if (action) action(value);
    }

    // Brings the flag back to its start value, since a static otherwise keeps its value for the
    // life of the process.
    static void ResetStatics() { s_inActioning = false; }

private:
    using ReplyReader = std::function<std::shared_ptr<PromotResponseBodyMessage>(const std::string&, bool&)>;
    using ReplyDelivery = std::function<void(std::shared_ptr<PromotResponseBodyMessage>)>;
    static platform::Routine Connect(std::string url, std::shared_ptr<const PromotRequestBody> body, ReplyReader read,
                                     ReplyDelivery deliver, FailCallback faillCallback, bool checkActioning);
    // Private, unlike appKey(): the key travels in the query, while the secret is only an input of
    // GetSign.
    static std::string appSecretId();

    // Being inline, it needs no definition in a source file, and all users of the header share one
    // flag.
    inline static bool s_inActioning = false;
};

}  // namespace Outreach
