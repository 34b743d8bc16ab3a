#pragma once
// The platform a scene runs on: the handover queue, the bridge to the host's classes, the
// plugin behind it, and the OS services. The scene owns one (Scene::platform()); it lives as
// long as the scene, across scene loads.
//
// - The plugin is the fake plugin (engine/platform/fake_plugin.h): there is no other here.
// - The OS services start as the recording form (engine/platform/recording_os.h); the window
//   puts its desktop form in their place before the first scene loads.
// - shutdown() joins the plugin's threads; the scene does it before anything else goes, so no
//   report arrives at a scene being taken apart.

#include <memory>

#include "engine/platform/bridge.h"
#include "engine/platform/fake_plugin.h"
#include "engine/platform/handover.h"
#include "engine/platform/os_services.h"

namespace engine {

class RecordingOs;

class Platform {
public:
    Platform();
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Handover& handover() { return *handover_; }
    Bridge& bridge() { return bridge_; }
    FakePlugin& plugin() { return plugin_; }
    OsServices& os() { return *os_; }
    // The recording OS services, or nullptr once another form took their place.
    RecordingOs* recordingOs();
    void setOs(std::unique_ptr<OsServices> os);

    void shutdown();

private:
    std::shared_ptr<Handover> handover_;
    std::unique_ptr<OsServices> os_;
    Bridge bridge_;
    FakePlugin plugin_;  // after the bridge: it goes first, its workers joined
};

}  // namespace engine
