#pragma once
// The immediate-mode GUI of the test panels, on Dear ImGui: behaviours with a GUI hook draw
// their buttons every frame and learn in the same call which one was clicked.
//
// - The GUI pass is frame phase 8 (engine/scene/scene.h), after the late updates. When at
//   least one GuiBehaviour is live it reads the pointer as phase 4 left it, calls onGui of every
//   live one in the order they joined the scene, and keeps what they drew in drawList(); the
//   rasteriser draws that over the picture (engine/render/draw_list.h), so the window and
//   screenshots show it. With none live the pass does nothing and the list is empty.
// - One ImGui context per scene, made when a GUI behaviour is first live and kept until the
//   scene goes. It writes no file: no imgui.ini, no log.
// - Every rectangle and point is in screen pixels from the top left (the pointer counts from
//   the bottom left; the GUI turns it over).
// - A button acts on a completed click: pressed on it and released on it. The GUI sees the
//   pointer once a pass, so a press and a release that come in one frame (a quick tap, or a
//   release and the next press) are shown one pass after the other, each where it was.
// - Text is the engine's font (DejaVu Sans Bold) at a size picked from the screen's shorter side
//   when the context is made.
//
// GUI calls are for onGui only: anywhere else they draw nothing and answer false.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vector.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

struct ImGuiContext;

namespace engine {

class Scene;
class GuiBehaviour;

// A widget's place in GUI pixels, origin at the top left.
struct GuiRect {
    float x = 0;  // left edge
    float y = 0;  // top edge
    float width = 0;
    float height = 0;
};

class Gui {
public:
    explicit Gui(Scene& scene);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // --- for onGui
    // A button with its label centred in the rectangle: true in the pass that completes a click
    // on it. Buttons are told apart by label and place, so two alike at one place are one.
    bool button(std::string_view label, GuiRect rect);

    // --- the pass and its picture
    // Frame phase 8.
    void runPass();
    const DrawList& drawList() const { return drawList_; }
    // Whether the ImGui context has been made (tests: nothing is made for scenes without a GUI).
    bool hasContext() const { return context_ != nullptr; }

private:
    friend class GuiBehaviour;  // joins and leaves
    void add(GuiBehaviour& behaviour);
    void remove(GuiBehaviour& behaviour);

    // The pointer as one pass sees it.
    struct PointerStep {
        bool isDown = false;
        Vector2 at;
    };

    void makeContext();
    void feedPointer();
    void keepDrawData();

    Scene* scene_;
    ImGuiContext* context_ = nullptr;
    std::shared_ptr<CoverageTexture> fontTexture_;
    std::vector<GuiBehaviour*> behaviours_;  // in the order they joined
    std::vector<Ref<GuiBehaviour>> live_;    // the pass's snapshot, kept for its storage
    DrawList drawList_;
    std::string label_;               // the label being drawn, ended by a zero as ImGui wants
    std::vector<PointerStep> steps_;  // presses and releases not shown yet, oldest first
    bool isInPass_ = false;
};

// A behaviour with a GUI hook.
class GuiBehaviour : public Behaviour {
public:
    // Every frame while live, in the GUI pass.
    virtual void onGui(Gui& gui) = 0;

protected:
    void onAttached() final;
    void onDetached() final;
};

}  // namespace engine
