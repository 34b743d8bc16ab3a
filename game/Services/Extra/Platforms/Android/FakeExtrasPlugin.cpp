/*
 * Describes the plugin's Java class to the fake bridge and scripts its replies.
 * DefineFakeExtrasPlugin registers the signatures and then installs the default answers; a test
 * can afterwards change their timing or silence them. Both switches walk the same table, so
 * another answered dialog needs an entry there as well as a signature in the class.
 */
#include "game/Services/Extra/Platforms/Android/FakeExtrasPlugin.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/platform.h"
#include "game/Services/Extra/Common/Utils.h"

namespace Marn::Extra::Platforms::Android {

namespace {

using Common::Utils;
using engine::WireType;

// The requests answered, and the answer's name on the client proxy.
constexpr std::array<std::pair<const char*, const char*>, 4> kAnswered{{
    {"ShowRateDialog", "OnRateDialogResult"},
    {"PopupsShow", "OnPopupsResponse"},
    {"CheckPermissionCamera", "OnCheckPermissionCamera"},
    {"AppTryQuitShow", "OnAppTryQuit"},
}};

}  // namespace

void DefineFakeExtrasPlugin(engine::FakePlugin& fake) {
    const WireType i = WireType::Int();
    const WireType s = WireType::String();
    // These signatures must agree with what ClientAndroid sends, including one PopupsShow for each
    // button count from one to three.
    fake.define(engine::FakeClass(std::string(Utils::MarnExtra))
                    .constructor({WireType::Object(std::string(engine::kActivityClass)),
                                  WireType::Object(std::string(Utils::IOnClient))})
                    .method("GetRateValue", {}, i)
                    .method("ShowRateDialog", {})
                    .method("SendRateDialogAnalitics", {})
                    .method("ToastShow", {i, s})
                    .method("PopupsShow", {s, s, s})
                    .method("PopupsShow", {s, s, s, s})
                    .method("PopupsShow", {s, s, s, s, s})
                    .method("CheckPermissionCamera", {})
                    .method("ShowRequestPermissionCamera", {})
                    .method("ShowRequestPermissionMicrophone", {})
                    .method("AppTryQuitShow", {i}));
    AnswerExtrasWith(fake, engine::ReactionTiming::FromWorker);
}

void AnswerExtrasWith(engine::FakePlugin& fake, engine::ReactionTiming timing) {
    // Clears the earlier reactions first, so a second call with another timing replaces them and
    // does not add to them.
    StopAnsweringExtras(fake);
    for (const auto& [request, answer] : kAnswered) {
        // Arguments count from 0, so 1 is the client proxy and 0 the activity. The single 0 sent
        // back reads as YES for the popup, the camera check and the quit dialog, but as a rating
        // of 0 for the rate dialog.
        fake.react(Utils::MarnExtra, request,
                   {engine::ProxySource::constructionArgument(1), answer, {std::int32_t{0}}, timing});
    }
}

void StopAnsweringExtras(engine::FakePlugin& fake) {
    for (const auto& [request, answer] : kAnswered) {
        fake.stopReacting(Utils::MarnExtra, request);
    }
}

}  // namespace Marn::Extra::Platforms::Android
