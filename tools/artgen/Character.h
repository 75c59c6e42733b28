#pragma once

#include "Color.h"
#include "Geometry.h"

namespace artgen {

enum class Hair {
    None,
    Short,
    Buzz,
    SidePart,
    Messy,
    Curly,
    Perm,
    Afro,
    Bun,
    Bob,
    Long,
    Pigtails,
    Slick,
    Mohawk,
    Ponytail,
    Tufts,
    Spiky
};
enum class Hat {
    None,
    Beret,
    FlatCap,
    Captain,
    SailorCap,
    Bandana,
    Mortarboard,
    Turban,
    TopHat,
    Deerstalker,
    Fedora,
    Beanie,
    DealerVisor,
    Bowler,
    BucketHat,
    Headphones,
    CapBackwards,
    Headband
};
enum class Beard { None, Full, Stubble, Goatee, Chinstrap };
enum class Moustache { None, Walrus, Handlebar, Pencil };
enum class EyeStyle { Round, Dots, Sleepy, Sly, Wide, Led };
enum class Glasses { None, Round, Square, Shades, Big, Monocle };
enum class Nose { Button, Round, Long, Big, Pointy, Hook };
enum class Mouth { Smile, Grin, Flat, Smirk, Toothy, Gold, Open };
enum class Robot { None, Boxy, Dome };
enum class Mood { Sad, Neutral, Happy };

// Everything that makes one cartoon head.
struct Character {
    Rgb skin = Rgb::hex(0xf5c29a);
    Vec3 skull{52, 60, 50};
    double jaw = 0.85;     // jaw width relative to the skull
    double jawDrop = 0.3;  // how far down the jaw reaches
    Hair hair = Hair::Short;
    Rgb hairColour = Rgb::hex(0x5a3a22);
    Hat hat = Hat::None;
    Rgb hatColour = Rgb::hex(0x444444);
    Rgb hatAccent = Rgb::hex(0xd03030);
    Beard beard = Beard::None;
    Moustache moustache = Moustache::None;
    Rgb facialHair = Rgb::hex(0x5a3a22);
    EyeStyle eyes = EyeStyle::Round;
    Rgb iris = Rgb::hex(0x3a2a1a);
    Glasses glasses = Glasses::None;
    Rgb glassesColour = Rgb::hex(0x333344);
    Nose nose = Nose::Button;
    Mouth mouth = Mouth::Smile;
    double brows = 0;  // + frowning (inner ends down), - worried
    double browWeight = 5;
    bool earring = false;
    bool freckles = false;
    bool blush = false;
    bool lipstick = false;
    bool wrinkles = false;
    bool bigEars = false;
    Robot robot = Robot::None;
    Rgb metal = Rgb::hex(0x9fb4c8);
    Rgb glow = Rgb::hex(0x49e0ff);
};

// The components of a head that can be drawn apart, so that a figure's face parts can be
// separate pictures over a head drawn without them.
namespace component {
enum : unsigned {
    EarL = 1u << 0,
    EarR = 1u << 1,
    EyeL = 1u << 2,
    EyeR = 1u << 3,
    BrowL = 1u << 4,
    BrowR = 1u << 5,
    Nose = 1u << 6,
    Mouth = 1u << 7,
    Moustache = 1u << 8,
    Glasses = 1u << 9,
    Hat = 1u << 10,
    Hair = 1u << 11,
    Beard = 1u << 12,
    Skin = 1u << 13,  // neck, skin, cheeks and everything not named above
    Pompom = 1u << 14,
    All = ~0u,
};
}

// How the head is held for one picture.
struct Pose {
    double yaw = 0;
    double pitch = 0;
    Vec2 gaze{0, 0};  // pupils' offset, -1..1
    Mood mood = Mood::Neutral;
    bool thinking = false;
    unsigned show = component::All;
    int eyes = 0;   // 0 open, 1 shut, 2 glancing aside, 3 wide
    int mouth = 0;  // 0 the character's, 1 wide open, 2 pursed
    int brows = 0;  // 0 resting, 1 raised
};

}  // namespace artgen
