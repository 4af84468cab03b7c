#pragma once
// The promotion manager made from a stored template (set up by the test) against the loopback
// service with its default answers.

#include <functional>

#include "OutreachFixture.h"
#include "PromotionCatalog.h"
#include "outreach/OutreachManagers.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Resources.h"

namespace outreachtest {

class ManagerFixture : public OutreachFixture {
protected:
    ManagerFixture() { DefaultReplies(*server); }
    ~ManagerFixture() override { platform::Assets::ResetRegistrations(); }

    // Registers the manager's template (with `configure` applied to the new manager), makes the
    // manager and lets its start-up requests run out.
    Outreach::OutreachManagers* StartManager(std::function<void(Outreach::OutreachManagers&)> configure = {}) {
        platform::Resources::RegisterTemplate("OutreachManagers", [configure] {
            auto* go = platform::GameObject::Create("OutreachManagersTemplate");
            auto* m = go->AddComponent<Outreach::OutreachManagers>();
            if (configure) configure(*m);
            return go;
        });
        Outreach::OutreachManagers* m = Outreach::OutreachManagers::Instance();
        EXPECT_NE(m, nullptr);
        EXPECT_TRUE(StepUntilQuiet());
        t().Step();
        EXPECT_TRUE(StepUntilQuiet());
        return m;
    }

    void Promoted(std::vector<GameSpec> inner, std::vector<GameSpec> ext = {}) {
        nlohmann::json a = nlohmann::json::array(), b = nlohmann::json::array();
        for (auto& g : inner) a.push_back(Game(*server, g));
        for (auto& g : ext) b.push_back(Game(*server, g));
        server->SetReply(Outreach::ServerConnector::getPromotGameListAPI, {200, Ok({{"inner_games", a}, {"ext_games", b}})});
    }
    void OtherPages(std::vector<std::vector<GameSpec>> pages) {
        std::vector<nlohmann::json> json;
        for (auto& page : pages) {
            nlohmann::json list = nlohmann::json::array();
            for (auto& g : page) list.push_back(Game(*server, g));
            json.push_back(list);
        }
        PagedOtherGames(*server, json);
    }
    static std::vector<std::string> Ids(const Outreach::PromotGameList& games) {
        std::vector<std::string> out;
        for (auto& g : games) out.push_back(g ? g->game_id : "null");
        return out;
    }
};

}  // namespace outreachtest
