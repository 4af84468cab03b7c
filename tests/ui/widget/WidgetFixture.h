#pragma once
// A scene with a widget manager over the canvas and a widget table of panel templates made in
// code: TopBar (pooled), ShopPanle (not pooled), SettingPanel (a dialog, not pooled), DailyPanel
// (a pooled dialog) and LevelPanel, whose template does not exist. Each panel has a canvas group
// and a main tween that scales it in and out in 0.5 s, named after its id.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Application.h"
#include "platform/runtime/Assets.h"
#include "platform/runtime/Find.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/InterfaceFixture.h"
#include "ui/widget/WidgetDatabase.h"
#include "ui/widget/WidgetManager.h"

namespace interfacetest {

class WidgetFixture : public InterfaceFixture {
protected:
    using Widget = Pallix::Widget::Widget;
    using WidgetName = Pallix::Widget::WidgetName;
    using WidgetManager = Pallix::Widget::WidgetManager;
    using UITween = Pallix::Widget::UITween;

    WidgetManager* manager = nullptr;

    void SetUp() override {
        InterfaceFixture::SetUp();
        // Only what the test makes, whatever folder the test runs in.
        platform::ApplicationSettings settings;
        settings.dataPath = (std::filesystem::path(__FILE__).parent_path() / "data").string();
        platform::Application::Configure(settings);
        for (WidgetName id : {WidgetName::TopBar, WidgetName::ShopPanle, WidgetName::SettingPanel, WidgetName::DailyPanel})
            RegisterPanel("Test/" + Pallix::Widget::NameOf(id));
        platform::Resources::RegisterAsset("WidgetDatabase", [] {
            auto table = std::make_unique<Pallix::Widget::WidgetDatabase>();
            table->database = {{WidgetName::TopBar, "Test/TopBar", true, false},
                               {WidgetName::ShopPanle, "Test/ShopPanle", false, false},
                               {WidgetName::SettingPanel, "Test/SettingPanel", false, true},
                               {WidgetName::DailyPanel, "Test/DailyPanel", true, true},
                               {WidgetName::LevelPanel, "Test/Missing", false, false}};
            return table;
        });
        manager = platform::GameObject::Create("Widgets")->AddComponent<WidgetManager>();
    }
    void TearDown() override { platform::Assets::ResetRegistrations(); }

    // A panel template: what `extra` adds comes on top of the canvas group and the main tween.
    template <class W = Widget>
    static void RegisterPanel(const std::string& path, std::function<void(platform::GameObject&)> extra = {}, bool tween = true) {
        platform::Resources::RegisterTemplate(path, [path, extra, tween] {
            platform::RectTransform* rt = platform::RectTransform::Create(path.substr(path.find('/') + 1));
            rt->gameObject()->AddComponent<platform::CanvasGroup>();
            if (tween) {
                auto* tw = rt->gameObject()->AddComponent<UITween>();
                tw->tweenType = UITween::UITweenType::uiScale;
                tw->tweenName = rt->gameObject()->name();
                tw->showTargetScale = platform::Vector3::one();
            }
            rt->gameObject()->AddComponent<W>();
            if (extra) extra(*rt->gameObject());
            return rt->gameObject();
        });
    }

    Widget* Push(WidgetName id, bool lastActive = false) { return manager->Push(id, true, lastActive, false, false, true); }

    // The stack, top first: "ShopPanle,TopBar".
    std::string Stack() const {
        std::string out;
        for (const auto& w : manager->m_stack) out += (out.empty() ? "" : ",") + (w ? Pallix::Widget::NameOf(w->Id()) : "?");
        return out;
    }
    // Every live widget instance and whether it is switched on, by name: "ShopPanle:on TopBar:off".
    static std::string Live() {
        std::vector<std::string> items;
        for (Widget* w : platform::FindObjectsOfType<Widget>(true))
            if (!w->gameObject()->IsDestroyPending())
                items.push_back(Pallix::Widget::NameOf(w->Id()) + (w->gameObject()->activeSelf() ? ":on" : ":off"));
        std::sort(items.begin(), items.end());
        std::string out;
        for (const auto& s : items) out += (out.empty() ? "" : " ") + s;
        return out;
    }
};

}  // namespace interfacetest
