#pragma once

#include <string>

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"
#include "game/multiplayer/PoseBeat.h"

namespace zt {

class BANANAPEELAAAA;
class CameraScript;
class CharacterController;
class DoorScript;
class DuzeriruScript;
class GameControllerScript;
class GrapplingHook;
class NPC;
class NullManager;
class Rigidbody;
class Slider;
class Text;
class TovinScript;

/// The local player's body. For someone who plays the head teacher it stands for the other player instead.
/// Its body is split by concern over the files Player*.cpp.
class PlayerScript : public Component {
public:
    Ref<GameControllerScript> gc;
    Ref<CameraScript> cameraScript;
    Ref<TovinScript> tovin;
    Ref<DuzeriruScript> duzeriru;
    Ref<DoorScript> door;  ///< of the principal's office

    // The body.

    bool UseCharacterController = true;  ///< else a rigid body
    Ref<CharacterController> cc;
    Ref<Rigidbody> rb;
    Ref<Collider> OldCollider;  ///< the capsule, which meets triggers during noclip
    Ref<Collider> currentCollider;
    Ref<Object> model;  ///< the other player's figure

    // Moving. Speeds are units a second.

    float walkSpeed = 10;
    float runSpeed = 16;
    float playerSpeed = 0;
    float mouseSensitivity = 1;
    Quat playerRotation = kNoRotation;
    Vec3 moveDirection{0};  ///< the velocity that the last step asked for
    Vec3 windVelocity{0};
    bool usingStamina = false;  ///< the run button is held
    bool running = false;       ///< it is held, and there is stamina left
    bool flipped = false;
    /// He can neither turn nor step aside, only go on or back.
    bool keepHeading = false;

    // Stamina and health.

    bool useStamina = true;
    float maxStamina = 100;
    float staminaRate = 10;  ///< a second, both ways
    float stamina = 0;       ///< from -5; items raise it above the maximum
    Ref<Slider> staminaBar;
    float maxHealth = 100;
    float health = 0;
    Ref<Slider> healthBar;
    bool dead = false;
    bool gameOver = false;

    // Falling.

    bool Gravity = true;
    float GravityMultiplier = 1;  ///< scales the damage
    Ref<Object> groundCheck;
    float groundDistance = 2;
    LayerMask groundMask = LayerMask::Of({Layer::Ground});
    bool isGrounded = false;
    float fallingTime = 0;
    float LastY = 0;

    // Guilt.

    float guilt = 0;  ///< seconds left
    std::string guiltType;

    // Where the player is.

    bool inCafe = false;
    bool inFlood = false;
    bool onClassroom = false;
    bool isInBarn = false;
    bool detected = false;  ///< by Vudi, at the camp
    bool trapped = false;
    bool hiding = false;

    // What moves the player.

    bool sweeping = false;
    bool hugging = false;   ///< by 1st Prize
    bool hugging1 = false;  ///< by 5th Prize
    bool pushed = false;    ///< by another player's soda
    bool AllowSodaPush = false;
    Vec3 PushedVelocity{0};
    float sweepingFailsave = 0;  ///< seconds until these end without a further touch
    Ref<NPC> davurAvave;         ///< the one who touched the player last, since there may be clones
    Ref<NPC> firstPrize;
    Ref<NPC> fifthPrize;
    bool SlidingOnBananaPeel = false;
    Ref<BANANAPEELAAAA> BananaPeel;
    float bananaFailsave = 0;
    Refs<GrapplingHook> GrappleLocation;  ///< the hooks that pull

    // Effects.

    bool jumpRope = false;
    Vec3 frozenPosition{0};  ///< the rope game ends when the player is moved away from here
    Ref<Object> jumpRopeScreen;
    Ref<Object> gumScreen;
    bool cutGum = false;
    bool bootsActive = false;
    float bigBootsTime = 0;
    float NoFacultyAlert = 0;  ///< seconds left of the nametag
    Ref<Object> FacultyNametagObject, FacultyNametagIcon;
    Ref<Text> FacultyNametagDuration;
    bool IsFlat = false;
    float FlatDuration = 0;
    bool isInvisible = false;
    bool appleEat = false;    ///< the head teacher is busy with the player's apple
    bool heldObject = false;  ///< something to throw at the boss

    // The boss meter's flashing.

    float Flash = 0;
    bool FlashToggle = false;

    // Multiplayer.

    Vec3 MP_Position{0};  ///< as last received
    Quat MP_Rotation = kNoRotation;
    Vec3 lastPosition{0};  ///< as last shown
    PoseBeat poseBeat;

    static void Describe(Fields& fields);

    // PlayerScript.cpp

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    /// In degrees.
    void Face(float yaw);
    void SetOffsetPos();
    void NoclipEnable(bool Enable);
    void StaminaCheck();
    void ShowNearnessTo(const NullManager& null);
    void CheckHealth();
    void TakeDamage(float damage);
    void Heal(float amount);
    /// Ends the run, with the view turned on the catcher.
    void GetCaught();

    // PlayerMovement.cpp

    /// The speed that the body really has: 0 against a wall.
    float MovingMagintude() const;
    bool IsMoving() const;
    bool Grapple() const { return !GrappleLocation.empty(); }
    /// The pulls of all hooks together.
    Vec3 GetAllGrappleHooks() const;
    void PlayerRotate();
    void PlayerMove();
    void UpdateGravity();

    // PlayerContacts.cpp

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The body and that collider neither block nor report each other from now on.
    void PassThrough(Collider& other) const;
    bool PlayerHasApple() const;
    bool PlayerHasPass() const;
    void SetBackTovinPriority();

    // PlayerEffects.cpp

    /// Records a broken rule for that many seconds, unless a longer guilt stands.
    void ResetGuilt(std::string_view type, float amount);
    void GuiltCheck();
    void ActivateJumpRope();
    void DeactivateJumpRope(bool cut);
    void ActivateBoots();
    void DeactivateBoots();
    void Gummed(float duration, ClipRef splat);
    void SetFlatDuration(float seconds);
    void Fliparoo();
    void IsNearbyABanana(BANANAPEELAAAA& peel);
    /// Keeps the HUD, the map and the cheats away for the rest of the scene.
    void SetHudOff();
    /// For an ending that hands the run on to one that shows a part of the HUD again.
    void ReleaseHud() { hudOff.Stop(); }
    Routine CheatingOff(std::string reason);

private:
    void UpdateEffects();
    Vec3 ChooseVelocity(Vec3 input) const;
    void SendPose();
    void ShowOtherPlayer();
    void EndSlide();
    void ChooseSpeed();

    RoutineHandle viewWidening;
    RoutineHandle flattening;
    RoutineHandle healthFlashing;
    RoutineHandle hudOff;
};

}  // namespace zt
