/*
 * Turns a school into a party as it awakes, then takes it through stages that are called from
 * outside. Glitch spoils the party, GlitchBook acts only after Glitch has, and SetupCake clears
 * the school and brings out the guests and the cake scene. Each stage sets a flag of its own, and
 * those of Glitch and SetupCake keep them from running twice. The static Instance is how other
 * code, such as the candle, reaches the running party.
 */
#include "game/modes/Festoria.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/core/CaptionsManager.h"
#include "game/core/console.h"
#include "game/events/RandomEvent.h"
#include "game/learning/MathBalloon.h"
#include "game/modes/ModeDetector.h"
#include "game/session/controller/GameControllerScript.h"
#include "game/session/elevators/ElevatorScript.h"
#include "game/session/player/PlayerScript.h"
#include "game/session/school/Decorations.h"
#include "game/session/school/SchoolLights.h"
#include "game/session/school/TutorTovin.h"

namespace zt {
namespace {

const Registration<Festoria> registration{"Festoria"};

constexpr Vec3 kPartyStart{5, 4, 0};
constexpr float kStandingHeight = 4;
constexpr Color kGlitchLight{0.5f, 0.5f, 0.5f, 1};
/// Where the guests are scattered when they float off: over the cafeteria.
constexpr Vec2 kFloatingX{-100, 25}, kFloatingZ{250, 340};

// These enumerators are indices into clips, animators and sprites, so their order must match the
// order in which the scene fills those arrays.
enum Clip { kTutorGreeting, kDuzeriruSong };
enum Controller { kTutorLook, kDuzeriruLook, kTovinLook };
enum Picture { kDavurLook, kPresent, kBullyLook };

void ShowAll(const Refs<Object>& objects) {
    for (const Ref<Object>& shown : objects) shown->SetActive(true);
}

/// A look of its own that its animator would paint over, so the animator is held.
void Dress(std::string_view name, const PictureRef& look) {
    const Ref<Object> character = FindObject(name);
    // A character who is not in this school is passed over.
    if (!character) return;
    character->GetInChildren<Sprite>(Inactive::Include)->SetImage(look);
    if (const Ref<Animator> animator = character->Get<Animator>()) animator->SetEnabled(false);
}

}  // namespace

void Festoria::Describe(Fields& fields) {
    using Self = Festoria;
    fields.Required("clips", &Self::clips).Required("animators", &Self::animators).Required("sprites", &Self::sprites);
    fields.Required("machines", &Self::machines).Required("GACI", &Self::GACI).Required("GACI_SODA", &Self::GACI_SODA);
    fields.Optional("Coin", &Self::Coin)
        .Optional("Cameras", &Self::Cameras)
        .Optional("SecondFloor", &Self::SecondFloor);
    fields.Required("Balloons", &Self::Balloons).Required("tovinAnim", &Self::tovinAnim).Required("gc", &Self::gc);
    fields.Optional("hums", &Self::hums);
    fields.Required("aud_Blow", &Self::aud_Blow).Required("aud_GlitchLoop", &Self::aud_GlitchLoop);
    fields.Required("aud_LearnEnd", &Self::aud_LearnEnd).Required("aud_LearnLoop", &Self::aud_LearnLoop);
    fields.Required("surprises", &Self::surprises).Required("SurpriseFestoriaStuff", &Self::SurpriseFestoriaStuff);
    fields.Required("FestoriaStuff", &Self::FestoriaStuff);
    fields.State("glitchActive", &Self::glitchActive).State("SecondGlitchActive", &Self::SecondGlitchActive);
    fields.State("SurpriseReady", &Self::SurpriseReady);
    fields.Action("Glitch", &Self::Glitch)
        .Action("GlitchBook", &Self::GlitchBook)
        .Action("SetupCake", &Self::SetupCake);
}

void Festoria::Awake() {
    console::log("[Festoria] Festoria mode detected...");
    ChangeCharacters();
    ChangeItems();
    ChangeMachines();

    if (const Ref<ElevatorScript> elevator = Find<ElevatorScript>()) elevator->unavailable = true;
    gc->player->SetPosition(kPartyStart);
    // His height is set by hand from here on, first to the party's start and later by
    // FloatCharacters.
    gc->player->Gravity = false;
    if (SecondFloor) SecondFloor->SetActive(false);
    if (Cameras) Cameras->SetActive(false);
    if (const Ref<RandomEvent> events = RandomEvent::instance) events->PauseRandomEvents();

    // Set before the balloons are made, so that whatever wakes with them can already find the
    // party.
    Instance = this;
    Instantiate(*Balloons, Balloons->Parent()).SetActive(true);
}

void Festoria::OnDestroy() {
    // Clears only its own entry: if another party has put itself in meanwhile, that one stays.
    if (Instance == this) Instance = nullptr;
}

void Festoria::ChangeCharacters() {
    console::log("[Festoria] Changing characters...");
    if (const Ref<TutorTovin> tutor = Find<TutorTovin>()) {
        AudioSource& voice = *tutor->object.Get<AudioSource>();
        voice.clip = clips.at(kTutorGreeting);
        voice.Play();
        tutor->animator->SetController(animators.at(kTutorLook));
        // The greeting has just been played here, so the tutor is marked as having given it.
        tutor->SaidHi = true;
    }
    tovinAnim->SetController(animators.at(kTovinLook));
    if (const Ref<Object> duzeriru = FindObject("Duzeriru")) {
        // Her first source is her voice; the second, her tune.
        duzeriru->GetAllInChildren<AudioSource>(Inactive::Include).at(1)->PlayClip(clips.at(kDuzeriruSong));
        duzeriru->Get<Animator>()->SetController(animators.at(kDuzeriruLook));
    }
    if (const Ref<Object> principal = FindObject("Principal of the School")) {
        principal->Child(0).SetActive(false);
        principal->Child(1).SetActive(true);
    }
    Dress("Davur Avave", sprites.at(kDavurLook));
    Dress("Hall Bully", sprites.at(kBullyLook));
}

void Festoria::ChangeItems() {
    for (const auto& [name, count] : kHelpfulPickups) {
        // Each round searches by name again. ChangeItem renames what it is given, so the next
        // search finds another pickup of that name; without the new name, a count of 3 could
        // change the same one three times. When none is left, the remaining rounds do nothing.
        for (int changed = 0; changed < count; ++changed) ChangeItem(FindObject(name));
    }
    ChangeItem(Coin);
}

void Festoria::ChangeItem(Ref<Object> pickup) {
    if (!pickup) return;
    pickup->SetName("Pickup_Present");
    pickup->GetInChildren<Sprite>(Inactive::Include)->SetImage(sprites.at(kPresent));
}

void Festoria::ChangeMachines() {
    for (const Ref<Object>& machine : machines) {
        // The name alone decides the material: one that contains "SodaMachine" gets GACI_SODA, and
        // any other gets GACI. The mesh must be on the machine's first child.
        const bool soda = machine->Name().find("SodaMachine") != std::string::npos;
        machine->Child(0).Get<MeshRenderer>()->SetMaterial(soda ? GACI_SODA : GACI);
    }
}

void Festoria::Glitch() {
    // The exchange raises the flag and returns its old value, so only the first call goes on.
    if (std::exchange(glitchActive, true)) return;
    AudioSource& sound = *gc->audioDevice;
    sound.PlayOneShot(aud_Blow);
    Atmosphere::Current().ambient = kGlitchLight;
    sound.loop = true;
    sound.PlayClip(aud_GlitchLoop);
    gc->SetTextWhite();

    StartRoutine(FloatCharacters());
    for (const Ref<Balloon>& balloon : FindAll<Balloon>()) {
        // Balloons that belong to a MathBalloon are kept, and only the loose ones are destroyed.
        if (!balloon->object.GetInParent<MathBalloon>()) Destroy(balloon->object);
    }
    if (const Ref<Daylight> daylight = Find<Daylight>()) {
        // Stopped first, so that it does not go on to change the sky that is set next.
        daylight->Stop();
        Atmosphere::Current().sky = daylight->night;
    }
    ShowAll(SurpriseFestoriaStuff);
}

Routine Festoria::FloatCharacters() {
    for (const Ref<Object>& guest : surprises) {
        guest->SetPosition({Random::Float(kFloatingX.x, kFloatingX.y), 0, Random::Float(kFloatingZ.x, kFloatingZ.y)});
    }
    PlayerScript& player = *gc->player;
    // The guests rise from 0 and the player at half their pace from 4, so at a height of 10 he is
    // at 9. Only the vertical part of each position is replaced, which leaves sideways movement
    // alone. Scaling by the frame time keeps the pace the same at any frame rate.
    for (float height = 0; height < kFloatHeight; height += kFloatSpeed * Time::Delta()) {
        player.SetPosition(WithY(player.Position(), height / 2 + kStandingHeight));
        for (const Ref<Object>& guest : surprises) guest->SetPosition(WithY(guest->Position(), height));
        co_await NextFrame();
    }
    // The loop ends without applying the height that passed the limit, so the player's last height
    // is set exactly here. The guests stay where the last frame left them.
    player.SetPosition(WithY(player.Position(), kLiftedHeight));
}

void Festoria::GlitchBook() {
    if (!glitchActive) return;
    // Lets the music run out instead of cutting it off. PlayGlitchEnd waits for it to stop, and
    // with the loop still on that wait would not end.
    gc->learnMusic->loop = false;
    SecondGlitchActive = true;
    // As in FT_SpoopManager, the noun is added only where there is no second HUD.
    gc->exitCount->text = gc->HasSecondHud() ? "5/4" : "5/4 Exits";
    gc->exitCount->color = kRed;
    gc->exitsR->SetActive(true);
    StartRoutine(PlayGlitchEnd());
}

Routine Festoria::PlayGlitchEnd() {
    AudioSource& music = *gc->learnMusic;
    co_await Until([&music] { return !music.IsPlaying(); });
    music.PlayClip(aud_LearnEnd);
}

void Festoria::SetupCake() {
    if (SurpriseReady) return;
    console::log("[Festoria] Exit reached!");
    gc->SetAllCharacters(false);
    gc->EnableExitMode(false);
    // Raises SurpriseReady, the flag that the check at the top relies on.
    ExecuteInitCake();
    if (const Ref<Camera> camera = Camera::Main()) camera->occlusionCulling = false;
    ForbidSaving(*gc);
}

void Festoria::ExecuteInitCake() {
    if (const Ref<RandomEvent> events = RandomEvent::instance) {
        // Paused before the current event is stopped, so that no new one can begin in between.
        events->PauseRandomEvents();
        events->StopEventNOW();
    }
    // Also silences the glitch loop, which would not end by itself because Glitch set this source
    // to loop.
    gc->audioDevice->Stop();
    gc->StopNoise();
    SurpriseReady = true;
    gc->SetAllCharacters(false);
    if (gc->CM) gc->CM->DestroyAllCaptions(false);
    // Shown after the characters are switched off, so that a guest who is also one of them stays
    // visible.
    ShowAll(surprises);
    ShowAll(FestoriaStuff);
    for (const Ref<AudioSource>& hum : hums) hum->Stop();
}

}  // namespace zt
