#pragma once
// The barbecue view. Three of the family walk in to their places by three plates; a shelf of
// raw products slides in and each plate's bubble orders three of them. The child drags
// products onto the grill, at most three at a time. Each product asks for two of the tasks
// salt, pepper and oil (the brush), with a flip between them, each against a timer bar; one
// left waiting burns and shows the bin sign. A finished product goes to a plate that ordered
// it and is eaten in two bites; anything can go into the bin. The ninth serving walks the
// family out and the view asks the shell for the map.
//
// The controller holds the shared state and the sounds; the grill and its products, the shelf
// products, the tools, the plates and the bin are small behaviours of their own that find it
// by the view's name, "BBQ(Clone)", when they are made.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/message.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_slot.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "game/Controllers/BBQ/BBQModels.h"
#include "game/Controllers/SoundByName.h"

namespace camp {

class MainController;

namespace bbq {
class BasketController;
class GrillController;
class ItemOnGrill;
class PlaceController;
class PlateController;
}  // namespace bbq

class BBQController final : public engine::Behaviour {
public:
    // The ninth served product ends the game.
    static constexpr int kServingsToFinish = 9;

    // --- set by the template
    // The view has a left border only.
    engine::Ref<engine::Transform> LeftBorder;
    // The family at their places by the plates, and walking (seen from the side); the walking
    // figures start where the family enters and leaves.
    std::array<engine::Ref<engine::GameObject>, 3> Characters;
    std::array<engine::Ref<engine::GameObject>, 3> CharactersSide;
    // The shelf, and its product spots: a spot's own sprite ("Plate2", "Plate3", "Plate4") says
    // what size of product it takes; its first child shows the product.
    engine::Ref<engine::Transform> Items;
    std::vector<engine::Ref<engine::SpriteRenderer>> PlacesForItems;
    // The product pictures; the shelf filling takes the ones it shows out of the list.
    std::vector<bbq::SpriteSizeModel> ItemsSprites;
    // The order bubbles, and the plates in the same order.
    std::vector<engine::Ref<engine::Transform>> Orders;
    std::vector<engine::Ref<bbq::PlateController>> Places;
    engine::Ref<bbq::GrillController> Grill;
    std::vector<engine::Ref<bbq::PlaceController>> PlacesInGrill;
    engine::Ref<bbq::BasketController> Basket;
    // What a product dropped on the grill becomes.
    engine::Template ItemInGrill;
    // The salt, pepper and brush tasks, the bin sign, the flip sign, the finished sign.
    std::vector<std::string> IconSprites;
    engine::Ref<engine::GameObject> FingerHint;
    engine::Ref<engine::AudioSource> Background;
    std::vector<engine::AudioClip> AudioClips;

    // --- state
    std::array<engine::Vector3, 3> CharactersSidePositionForExit{};
    // Something touches the bin; the bin sets and clears it.
    bool IsBasketTriggered = false;
    // The dealing list of tasks, and the next one to deal.
    std::vector<bbq::TaskModel> Tasks;
    int currentTaskIndex = 0;
    bool isAnimationFinger = false;
    // The child holds a shelf product: no hint meanwhile.
    bool IsDishMoved = false;
    // Products counted on the grill, 0 to 3.
    int CountItemOnDish = 0;
    // Frying has started; all three are set together by the third product.
    bool IsStartFrying = false;
    bool isPlay = false;
    bool isStartGame = false;
    int countCharacterEats = 0;
    bool isStart = false;

    void onCreated() override;
    void onShown() override;
    void onStart() override;

    std::span<const engine::MessageHandler> messages() const override;

    // --- called by the shelf products
    void ItemStartMoving();
    void ItemStopMoving();
    bool GetIsCanItemPutInGrill() const;
    std::vector<engine::Ref<bbq::PlaceController>> GetTriggeredPlaceInGrill() const;
    // Puts a copy of the shelf product `dish` on the grill over the places `s`.
    void ItemSetDish(const std::vector<engine::Ref<bbq::PlaceController>>& s, engine::GameObject& dish);
    // Sends a shelf product or a product on the grill into the bin.
    void ItemFoToBasket(engine::GameObject& gm);

    // --- called by the tools
    void TargetItemInPlace(bbq::ItemOnGrill& triggeredObject);
    // The product's next step, 2 s from now.
    void TargetItemGoBack(engine::Ref<bbq::ItemOnGrill> obj);

    // --- called by the plates and the grill places
    // Counts the served product and frees the grill places that still hold it.
    void ClearGrillPlace(engine::Transform& served);
    void CheckGrillPlaces();

    // --- signs and clips for the products and the tools
    // The sign "Basket", "Turn" or "Complete"; empty for any other name.
    std::string GetSprite(std::string_view name) const;
    engine::AudioClip GetSound(std::string_view clipName) const;

    // --- the view's sounds, on its own effects source
    void TakeItem(int countTargetItemOnGrill);
    void PutItem();
    void ReturnItem();
    void SoundPutInPlate();

    // --- the back button
    void ClickBtnBack();

    // --- for the template to call; nothing in the view does
    void TakeItem();
    void TurnItem();
    void SoundSalt();
    void SopundPaper();
    void SoundOil();
    void ClearGrill();
    bool CheckInPlace(int countTargetPlace) const;
    int GetCountTriggeredPlaceOnGrill() const;
    float GetGrillPosisitionX();

    // The two tasks for a product coming onto the grill.
    std::pair<bbq::TaskModel, bbq::TaskModel> DealTasks();

    void PlayAudio(std::string_view clip) { sound_.PlayOnce(clip); }

private:
    void ShuffleTasks();
    void FillShelf();
    // The family walks in one by one (1, then 0, then 2), or all together when the view is
    // shown again; the shelf follows figure 2.
    engine::Routine Entrance(double secondsBeforeFigure0, double secondsBeforeFigure2);
    engine::Routine Walk(int i);
    engine::Routine ShelfAndOrders();
    void DealOrders();
    void ShowHint();
    engine::Routine FingerAnimation();
    engine::Routine PulseFinger();
    engine::Routine MoveFinger(engine::Vector3 to);
    void StartFrying();

    // A new product's way onto its places: centred over them, and a long one hanging over an
    // end of the grill slides onto it after a moment.
    void SlideToPlace(bbq::ItemOnGrill& product, const std::vector<engine::Ref<bbq::PlaceController>>& s);
    engine::Routine SlideOverTheEnd(engine::Ref<bbq::ItemOnGrill> product, engine::Vector3 mean,
                                    engine::Vector3 T);
    engine::Routine Centring(engine::Ref<bbq::ItemOnGrill> product, engine::Vector3 mean);

    engine::Routine IntoTheBin(engine::Ref<engine::GameObject> gm);
    engine::Routine Shrink(engine::Ref<engine::GameObject> gm);
    engine::Routine NextStepAfterTheTool(engine::Ref<bbq::ItemOnGrill> obj);

    engine::Routine Exit();
    engine::Routine Leave(int i);

    engine::Ref<MainController> mainController_;
    SoundByName sound_{*this, AudioClips, MissingClip::EmptiesTheSource};
    engine::RoutineSlot entrance_{*this};
    engine::RoutineSlot fingerAnimation_{*this};
};

}  // namespace camp
