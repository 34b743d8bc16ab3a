/*
 * Wires the parts in member order: the bridge shares the handover queue and the plugin is built on
 * the bridge, so destruction shuts the plugin down first.
 */
#include "engine/platform/platform.h"

#include "engine/platform/recording_os.h"

namespace engine {

Platform::Platform()
    : handover_(std::make_shared<Handover>()),
      os_(std::make_unique<RecordingOs>()),
      bridge_(handover_),
      plugin_(bridge_) {}

Platform::~Platform() {
    shutdown();
}

RecordingOs* Platform::recordingOs() {
    return dynamic_cast<RecordingOs*>(os_.get());
}

void Platform::setOs(std::unique_ptr<OsServices> os) {
    // A null is ignored, because os() dereferences the pointer unchecked.
    if (os != nullptr) {
        os_ = std::move(os);
    }
}

void Platform::shutdown() {
    plugin_.shutdown();
}

}  // namespace engine
