/*
 * Builds links with the shared helpers and answers the quit request on the spot, with no plugin
 * involved.
 */
#include "game/Services/Extra/Platforms/Dummy/ClientDummy.h"

#include "game/Services/Extra/Common/Enums.h"
#include "game/Services/Extra/Platforms/Links.h"

namespace Marn::Extra::Platforms::Dummy {

std::string ClientDummy::GetUrlRate(const std::string& _shareHost) {
    return UrlRate(_shareHost);
}

std::string ClientDummy::GetUrlSite(const std::string& _urlYourSite) {
    return UrlSite(_urlYourSite);
}

std::string ClientDummy::GetUrlMoreGames(const std::string& _developerName) {
    return UrlMoreGames(_developerName);
}

bool ClientDummy::AppTryQuit(int /*_systemLanguage*/) {
    // The answer arrives before this call returns; the true below then keeps Extra::AppTryQuit
    // from answering yes again.
    OnAppTryQuit(static_cast<int>(EButtonResponse::YES));
    return true;
}

}  // namespace Marn::Extra::Platforms::Dummy
