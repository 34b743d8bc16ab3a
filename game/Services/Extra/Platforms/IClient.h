#pragma once
// What the extras platform needs of a client: the plugin client (Android/ClientAndroid.h) or
// the dummy one (Dummy/ClientDummy.h). Each reports back through the platform's IOnPlatform.

#include <string>

namespace Marn::Extra::Platforms {

class IClient {
public:
    IClient() = default;
    IClient(const IClient&) = delete;
    IClient& operator=(const IClient&) = delete;
    virtual ~IClient() = default;

    virtual int GetRateValue() = 0;
    // Answered by OnRateDialogResult.
    virtual void ShowRateDialog() = 0;
    virtual void SendRateDialogAnalitics() = 0;
    // The links (Links.h); "" when one cannot be made.
    virtual std::string GetUrlRate(const std::string& _shareHost) = 0;
    virtual std::string GetUrlSite(const std::string& _urlYourSite) = 0;
    virtual std::string GetUrlMoreGames(const std::string& _developerName) = 0;
    // _showTime: 1 short, 0 long.
    virtual void ToastShow(int _showTime, const std::string& _message) = 0;
    // Answered by OnPopupsResponse.
    virtual void PopupsShow(const std::string& _title, const std::string& _mess,
                            const std::string& _butYes) = 0;
    virtual void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                            const std::string& _butNo) = 0;
    virtual void PopupsShow(const std::string& _title, const std::string& _mess, const std::string& _butYes,
                            const std::string& _butNo, const std::string& _butLaiter) = 0;
    // Answered by OnCheckPermissionCamera.
    virtual void CheckPermissionCamera() = 0;
    virtual void ShowRequestPermissionCamera() = 0;
    virtual void ShowRequestPermissionMicrophone() = 0;
    // Answered by OnAppTryQuit; false when the request failed.
    virtual bool AppTryQuit(int _systemLanguage) = 0;
};

}  // namespace Marn::Extra::Platforms
