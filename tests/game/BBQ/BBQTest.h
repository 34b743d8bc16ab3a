#pragma once
// The barbecue view on the whole game, opened from the camp map as the map opens it, with
// helpers that play it like a child: wait for the shelf, drag products onto grill places, do
// their tasks with the tools, serve them and bin them.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
#include "game/Controllers/BBQ/BBQController.h"
#include "game/Controllers/BBQ/BasketController.h"
#include "game/Controllers/BBQ/GrillController.h"
#include "game/Controllers/BBQ/ItemController.h"
#include "game/Controllers/BBQ/ItemOnGrill.h"
#include "game/Controllers/BBQ/PlaceController.h"
#include "game/Controllers/BBQ/PlateController.h"
#include "game/Controllers/BBQ/TargetItemController.h"
#include "game/Core/ViewsType.h"
#include "support/GameTest.h"

namespace camp::testing {

class BBQTest : public GameTest {
protected:
    using GameTest::GameTest;
    static constexpr std::string_view kView = "Main/BBQ(Clone)";
    static constexpr std::string_view kMap = "Main/Map(Clone)";

    // The map first (the back button returns there), then the view as the map asks for it;
    // runs until the view is made.
    BBQController& OpenView() {
        shell().NextViewInstantiate(get("Main/MainMenu"), ViewsType::Map);
        EXPECT_GE(
            driver.runUntil(
                [&] { return find(kMap) != nullptr && !shell().isChangingLevel && fadeAlpha() < 1e-4f; }, 20),
            0);
        shell().NextViewInstantiate(get(kMap), ViewsType::BBQ);
        EXPECT_GE(driver.runUntil([&] { return find(kView) != nullptr; }, 10), 0);
        madeAt = scene().frame();
        return view();
    }
    // Until the orders are out and the hint shows, the screen clear again.
    void OpenViewAndWaitForTheHint() {
        OpenView();
        ASSERT_GE(driver.runUntil([&] { return inView("FingerHint").activeSelf(); }, 15), 0);
        ASSERT_GE(driver.runUntil([&] { return !shell().BackgroundBlackBoxCollider->isEnabled(); }, 5), 0);
    }

    // Frames run until the object is shown, or -1.
    int FramesUntilShown(std::string_view path, double maxSeconds) {
        return driver.runUntil([&] { return inView(path).activeSelf(); }, maxSeconds);
    }

    BBQController& view() { return *get(kView).getComponent<BBQController>(); }
    engine::GameObject& inView(std::string_view path) {
        return get(std::string(kView) + "/" + std::string(path));
    }
    engine::Vector3 position(std::string_view path) { return inView(path).transform().position(); }

    // Shelf products "Item1" to "Item6", on spots "Spot1" to "Spot6".
    static std::string ShelfItem(int n) {
        return "Shelf/Spot" + std::to_string(n) + "/Item" + std::to_string(n);
    }
    std::string PictureOf(int n) {
        return inView(ShelfItem(n)).getComponent<engine::SpriteRenderer>()->sprite();
    }
    bbq::PlaceController& place(int n) {
        return *inView("Grill/Place" + std::to_string(n)).getComponent<bbq::PlaceController>();
    }
    engine::Vector3 PlaceAt(int n) { return position("Grill/Place" + std::to_string(n)); }
    bbq::PlateController& plate(int seat) {
        return *inView("Seat" + std::to_string(seat) + "/Plate").getComponent<bbq::PlateController>();
    }
    bbq::TargetItemController& tool(std::string_view name) {
        return *inView(name).getComponent<bbq::TargetItemController>();
    }

    // The products on the grill, in the order they were made.
    std::vector<bbq::ItemOnGrill*> Products() {
        std::vector<bbq::ItemOnGrill*> out;
        for (auto* p : scene().findObjectsOfType<bbq::ItemOnGrill>()) {
            out.push_back(p);
        }
        std::sort(out.begin(), out.end(), [](const bbq::ItemOnGrill* a, const bbq::ItemOnGrill* b) {
            return a->creationIndex() < b->creationIndex();
        });
        return out;
    }

    // Drags a shelf product so that it is held with its middle at `to` (the product follows the
    // finger 0.3 to its left and 0.1 below it) and lets go; the release reaches the game in the
    // frame this runs last.
    void DropShelfItem(int n, engine::Vector2 to) {
        ASSERT_TRUE(driver.drag(std::string(kView) + "/" + ShelfItem(n),
                                engine::Vector2{to.x + 0.3f, to.y - 0.1f}, 20));
        driver.frames(1);
    }
    // Drops a shelf product over a place of the grill.
    void PutOnPlace(int n, int placeIndex) {
        const engine::Vector3 p = PlaceAt(placeIndex);
        DropShelfItem(n, {p.x, p.y});
    }
    // Three products on places 1, 3 and 5: frying starts with the third.
    std::vector<bbq::ItemOnGrill*> StartFrying() {
        PutOnPlace(1, 1);
        PutOnPlace(3, 3);
        PutOnPlace(5, 5);
        EXPECT_TRUE(view().IsStartFrying);
        return Products();
    }
    // The first product on the grill whose current task is one of the given tools, or null.
    bbq::ItemOnGrill* AskingFor(std::initializer_list<std::string_view> tools) {
        for (bbq::ItemOnGrill* p : Products()) {
            for (std::string_view t : tools) {
                if (p->CurrentTargetItemName == t) {
                    return p;
                }
            }
        }
        return nullptr;
    }
    // The current task done with its tool; runs until the tool is home again.
    void DoTask(bbq::ItemOnGrill& product) {
        const std::string name = product.CurrentTargetItemName;
        ASSERT_FALSE(name.empty());
        UseTool(name, product);
        ASSERT_FALSE(tool(name).isCanMoving) << "the tool did not take the task";
        WaitForTool(name);
    }
    // Both tasks and the flip, until the product shows its finished sign.
    void Finish(bbq::ItemOnGrill& product) {
        DoTask(product);
        ASSERT_GE(driver.runUntil([&] { return product.isTurn; }, 3), 0);
        TapProduct(product);
        ASSERT_GE(driver.runUntil([&] { return !product.isTurn && product.isCanMoving; }, 5), 0);
        DoTask(product);
        ASSERT_GE(driver.runUntil([&] { return product.isFinished; }, 3), 0);
    }
    // Every product through both tasks and the flip, side by side, as a child keeps them all
    // going so that none burns meanwhile.
    void FinishAll(const std::vector<bbq::ItemOnGrill*>& products) {
        for (bbq::ItemOnGrill* p : products) {
            DoTask(*p);
        }
        for (bbq::ItemOnGrill* p : products) {
            ASSERT_GE(driver.runUntil([&] { return p->isTurn; }, 3), 0);
            TapProduct(*p);
        }
        for (bbq::ItemOnGrill* p : products) {
            ASSERT_GE(driver.runUntil([&] { return !p->isTurn && p->isCanMoving; }, 5), 0);
            DoTask(*p);
        }
        for (bbq::ItemOnGrill* p : products) {
            ASSERT_GE(driver.runUntil([&] { return p->isFinished; }, 3), 0);
        }
    }
    // Drags a product onto a plate and lets go.
    void Serve(bbq::ItemOnGrill& product, int seat) {
        DragProduct(product, plate(seat).transform().position().xy());
    }
    // Plays like a child until the ninth product has been served: up to three ordered products
    // onto the grill, all of them finished, each served to a plate that still wants it.
    void PlayUntilNineServed() {
        for (int round = 0; round < 6 && view().countCharacterEats < BBQController::kServingsToFinish;
             ++round) {
            // What the plates still want, less what the grill already holds.
            std::vector<std::string> wanted;
            for (int seat = 1; seat <= 3; ++seat) {
                for (engine::SpriteRenderer* picture :
                     {plate(seat).TargetItemSprite1.get(), plate(seat).TargetItemSprite2.get(),
                      plate(seat).TargetItemSprite3.get()}) {
                    if (picture->gameObject().activeSelf()) {
                        wanted.push_back(picture->sprite());
                    }
                }
            }
            for (bbq::ItemOnGrill* p : Products()) {
                if (const auto it = std::find(wanted.begin(), wanted.end(), p->Sprite());
                    it != wanted.end()) {
                    wanted.erase(it);
                }
            }
            for (int placeIndex = 1; placeIndex <= 5 && !wanted.empty() && view().CountItemOnDish < 3;
                 placeIndex += 2) {
                if (place(placeIndex).Dish) {
                    continue;
                }
                int item = 1;
                while (item <= 6 && PictureOf(item) != wanted.front()) {
                    ++item;
                }
                ASSERT_LE(item, 6) << wanted.front();
                PutOnPlace(item, placeIndex);
                wanted.erase(wanted.begin());
            }
            std::vector<bbq::ItemOnGrill*> unfinished;
            for (bbq::ItemOnGrill* p : Products()) {
                if (!p->isFinished) {
                    unfinished.push_back(p);
                }
            }
            FinishAll(unfinished);
            for (bbq::ItemOnGrill* p : Products()) {
                ServeWhereWanted(*p);
            }
            ASSERT_GE(driver.runUntil(
                          [&] { return view().CountItemOnDish == static_cast<int>(Products().size()); }, 5),
                      0);
        }
        ASSERT_EQ(view().countCharacterEats, BBQController::kServingsToFinish);
    }
    // Serves a finished product to the first plate whose order still shows its picture.
    void ServeWhereWanted(bbq::ItemOnGrill& product) {
        for (int seat = 1; seat <= 3; ++seat) {
            for (engine::SpriteRenderer* picture :
                 {plate(seat).TargetItemSprite1.get(), plate(seat).TargetItemSprite2.get(),
                  plate(seat).TargetItemSprite3.get()}) {
                if (picture->gameObject().activeSelf() && picture->sprite() == product.Sprite()) {
                    Serve(product, seat);
                    return;
                }
            }
        }
    }
    // Drags a tool onto a product and lets go.
    void UseTool(std::string_view name, const bbq::ItemOnGrill& product) {
        const engine::Vector3 p = product.transform().position();
        ASSERT_TRUE(driver.drag(std::string(kView) + "/" + std::string(name), engine::Vector2{p.x, p.y}, 20));
        driver.frames(1);
    }
    // Drags a product on the grill so that it is held with its middle at `to`, and lets go.
    void DragProduct(const bbq::ItemOnGrill& product, engine::Vector2 to) {
        const engine::Vector3 p = product.transform().position();
        driver.press(engine::Vector2{p.x, p.y});
        for (int i = 1; i <= 20; ++i) {
            driver.frames(1);
            const float k = static_cast<float>(i) / 20;
            driver.move(engine::Vector2{p.x + (to.x + 0.3f - p.x) * k, p.y + (to.y - 0.1f - p.y) * k});
        }
        driver.frames(1);
        driver.release();
        driver.frames(1);
    }
    void TapProduct(const bbq::ItemOnGrill& product) {
        const engine::Vector3 p = product.transform().position();
        ASSERT_TRUE(driver.tap(engine::Vector2{p.x, p.y}));
        driver.frames(1);
    }
    // Runs until the tool is back home and usable.
    void WaitForTool(std::string_view name) {
        ASSERT_GE(driver.runUntil([&] { return tool(name).isCanMoving; }, 10), 0) << name;
    }

    // Clip names the view's own source started since an index into the sound log.
    std::vector<std::string> ViewClips(std::size_t since = 0) const { return ClipsOn(kView, since); }
    std::vector<std::string> ClipsOn(std::string_view object, std::size_t since = 0) const {
        std::vector<std::string> out;
        for (const engine::SoundEvent& e : driver.sounds().since(since)) {
            if (e.kind == engine::SoundEvent::Kind::Start && e.object == object) {
                out.push_back(e.clip);
            }
        }
        return out;
    }
    // Frame of the first start of that clip on any source from `since` on, or -1.
    std::int64_t StartOf(std::string_view clip, std::size_t since = 0) const {
        for (const engine::SoundEvent& e : driver.sounds().since(since)) {
            if (e.kind == engine::SoundEvent::Kind::Start && e.clip == clip) {
                return e.frame;
            }
        }
        return -1;
    }

    std::int64_t madeAt = 0;  // the frame the view was made in
};

}  // namespace camp::testing
