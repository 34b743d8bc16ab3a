/*
 * Runs ImGui once a frame for a scene and turns what it drew into the engine's own draw list.
 * runPass() snapshots the live behaviours, makes the context on first need, feeds in the pointer,
 * calls the onGui hooks inside one full-screen window and has keepDrawData() copy the result out.
 * isInPass_ is true only around the hook calls, and button() depends on it. Pointer changes wait
 * in steps_ across passes, so ImGui meets them one state at a time.
 */
#include "engine/gui/gui.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/input/pointer.h"
#include "engine/render/font.h"
#include "engine/scene/game_object.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

// The text's height, from the screen's shorter side: readable on a phone held either way.
constexpr int kShortSideInLinesOfText = 40;
constexpr int kSmallestText = 13;
constexpr int kLargestText = 64;
// ImGui wants time to pass between frames.
constexpr float kLeastFrameTime = 1e-4f;
// Presses and releases waiting to be shown, one a pass: more only pile up under a pointer
// tapping several times a frame.
constexpr std::size_t kStepsKept = 8;

// Makes a context current for a scope, and the one before it again after.
class CurrentContext {
public:
    explicit CurrentContext(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~CurrentContext() { ImGui::SetCurrentContext(previous_); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

private:
    ImGuiContext* previous_;
};

Rgba8 fromImGui(ImU32 c) {
    return {static_cast<std::uint8_t>((c >> IM_COL32_R_SHIFT) & 0xFF),
            static_cast<std::uint8_t>((c >> IM_COL32_G_SHIFT) & 0xFF),
            static_cast<std::uint8_t>((c >> IM_COL32_B_SHIFT) & 0xFF),
            static_cast<std::uint8_t>((c >> IM_COL32_A_SHIFT) & 0xFF)};
}

}  // namespace

Gui::Gui(Scene& scene) : scene_(&scene) {}

Gui::~Gui() {
    // Still null when no GUI behaviour was ever live. The check matters because
    // DestroyContext(nullptr) destroys whichever context is current, which could belong to another
    // scene.
    if (context_ != nullptr) {
        ImGui::DestroyContext(context_);
    }
}

void Gui::add(GuiBehaviour& behaviour) {
    behaviours_.push_back(&behaviour);
}

void Gui::remove(GuiBehaviour& behaviour) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), &behaviour), behaviours_.end());
}

void Gui::makeContext() {
    context_ = ImGui::CreateContext();
    const CurrentContext current(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::GetStyle().FrameBorderSize = 1;  // buttons side by side stay apart

    const std::span<const unsigned char> font = builtInFontData();
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;  // compiled in, never freed
    const Screen& screen = scene_->screen();
    // Integer division, then the clamp: a 1080 by 1920 screen gives 1080 / 40 = 27, while a 320 by
    // 480 one gives 8 and is raised to 13.
    const int textHeight = std::clamp(std::min(screen.width(), screen.height()) / kShortSideInLinesOfText,
                                      kSmallestText, kLargestText);
    // ImGui takes the data as mutable but only reads it.
    io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(font.data()), static_cast<int>(font.size()),
                                   static_cast<float>(textHeight), &config);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Builds the atlas. The pixels stay ImGui's, so they are copied into a texture that the draw
    // list can share and that does not depend on the context's life.
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    auto texture = std::make_shared<CoverageTexture>();
    texture->width = width;
    texture->height = height;
    texture->alpha.assign(pixels, pixels + static_cast<std::size_t>(width) * height);
    fontTexture_ = std::move(texture);
    io.Fonts->SetTexID(fontTexture_.get());
}

void Gui::feedPointer() {
    const Pointer& pointer = scene_->pointer();
    for (const Pointer::Change& change : pointer.thisFramesChanges()) {
        steps_.push_back({change.isPress, change.at});
    }
    // The oldest steps go first: with 10 waiting, the first 2 are dropped and the latest 8 stay,
    // so the sequence still ends in the pointer's newest change.
    if (steps_.size() > kStepsKept) {
        steps_.erase(steps_.begin(), steps_.end() - static_cast<std::ptrdiff_t>(kStepsKept));
    }
    PointerStep now{pointer.isHeld(), pointer.screenPosition()};
    // A waiting step takes the place of the current state. For a tap within one frame, this pass
    // shows the press at its point and the next shows the release; once steps_ is empty the
    // pointer's present state is used again.
    if (!steps_.empty()) {
        now = steps_.front();
        steps_.erase(steps_.begin());
    }
    ImGuiIO& io = ImGui::GetIO();
    // Flips y: on a screen 600 high, a pointer at y 100 from the bottom becomes 500 from the top.
    io.MousePos = {now.at.x, static_cast<float>(scene_->screen().height()) - now.at.y};
    io.MouseDown[0] = now.isDown;
}

void Gui::runPass() {
    drawList_.clear();
    live_.clear();
    // Hooks can attach or detach behaviours, which changes behaviours_, so the calls below go over
    // this snapshot. One that joins during the pass first draws in a later pass.
    for (GuiBehaviour* b : behaviours_) {
        if (b->isLive() && !b->gameObject().isDestroyPending()) {
            live_.emplace_back(*b);
        }
    }
    if (live_.empty()) {
        // Forgets the waiting steps, or an old press would be replayed to the first behaviour that
        // goes live later.
        steps_.clear();
        return;
    }
    if (context_ == nullptr) {
        makeContext();
    }
    const CurrentContext current(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Size, time and pointer must be set before NewFrame(), which takes them in for the whole
    // frame.
    io.DisplaySize = {static_cast<float>(scene_->screen().width()),
                      static_cast<float>(scene_->screen().height())};
    io.DeltaTime = std::max(scene_->deltaTime(), kLeastFrameTime);
    feedPointer();

    ImGui::NewFrame();
    // One window over the whole screen, drawn and framed by nothing: the buttons sit on the game.
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    constexpr ImGuiWindowFlags kScreen =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
        ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
    ImGui::Begin("##screen", nullptr, kScreen);
    isInPass_ = true;
    for (const Ref<GuiBehaviour>& ref : live_) {
        if (GuiBehaviour* b = ref.get()) {
            // Keeps the widgets of different behaviours apart, even with the same label at the
            // same place.
            ImGui::PushID(static_cast<int>(b->creationIndex()));
            callHook(*b, "onGui", [this, b] { b->onGui(*this); });
            ImGui::PopID();
        }
    }
    isInPass_ = false;
    ImGui::End();
    ImGui::PopStyleVar(2);
    ImGui::Render();
    keepDrawData();
}

void Gui::keepDrawData() {
    const ImDrawData* data = ImGui::GetDrawData();
    if (data == nullptr || !data->Valid) {
        return;
    }
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList& list = *data->CmdLists[n];
        // Every ImGui list numbers its vertices from zero, but here they share one array, so
        // indices are shifted by the vertices already stored: with 100 present, index 3 of the
        // next list becomes 103, plus the command's VtxOffset.
        const auto base = static_cast<std::uint32_t>(drawList_.vertices.size());
        for (const ImDrawVert& v : list.VtxBuffer) {
            drawList_.vertices.push_back(
                {v.pos.x - origin.x, v.pos.y - origin.y, v.uv.x, v.uv.y, fromImGui(v.col)});
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            if (cmd.UserCallback != nullptr || cmd.ElemCount == 0) {
                continue;
            }
            DrawBatch batch;
            batch.clip = {cmd.ClipRect.x - origin.x, cmd.ClipRect.y - origin.y, cmd.ClipRect.z - origin.x,
                          cmd.ClipRect.w - origin.y};
            batch.firstIndex = static_cast<std::uint32_t>(drawList_.indices.size());
            batch.indexCount = cmd.ElemCount;
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                drawList_.indices.push_back(base + cmd.VtxOffset +
                                            list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)]);
            }
            drawList_.batches.push_back(batch);
        }
    }
    drawList_.texture = fontTexture_;
}

bool Gui::button(std::string_view label, GuiRect rect) {
    if (!isInPass_) {
        return false;
    }
    label_.assign(label);
    ImGui::SetCursorScreenPos({rect.x, rect.y});
    // The place goes into the id as whole pixels, x and y as separate levels, so equal labels at
    // (10, 20) and (20, 10) differ.
    ImGui::PushID(static_cast<int>(rect.x));
    ImGui::PushID(static_cast<int>(rect.y));
    const bool clicked = ImGui::Button(label_.c_str(), {rect.width, rect.height});
    ImGui::PopID();
    ImGui::PopID();
    return clicked;
}

// --- GuiBehaviour

void GuiBehaviour::onAttached() {
    scene().gui().add(*this);
}

void GuiBehaviour::onDetached() {
    scene().gui().remove(*this);
}

}  // namespace engine
