/*
 * Describes the look of the people and robots at the table as plain data; nothing is drawn here.
 * Each maker takes a default Character, overwrites the fields that set this head apart and returns
 * it by value. A field a maker leaves out keeps its default from the struct, such as short brown
 * hair, round eyes, a button nose and a smile, so changing a default there changes many heads
 * here. The makers are reached through a table indexed by pair and seat, while the partner and the
 * player have functions of their own.
 */
#include "Characters.h"

namespace artgen {

namespace {

// Shortens the colour calls below and leaves alpha at 1. For example, 0x8a2433 has red 0x8a, which
// is 138 / 255 or about 0.54.
Rgb hex(std::uint32_t v) {
    return Rgb::hex(v);
}

// Pair 0: two café regulars, the friendly teachers of the tutorial.
Character cafeBeret() {
    // Skin, skull, jaw and mouth stay at their defaults; the moustache is a slightly lighter grey
    // than the hair.
    Character c;
    c.hat = Hat::Beret;
    c.hatColour = hex(0x8a2433);
    c.hair = Hair::Short;
    c.hairColour = hex(0x8d8d96);
    c.moustache = Moustache::Walrus;
    c.facialHair = hex(0x9a9aa2);
    c.nose = Nose::Round;
    c.eyes = EyeStyle::Dots;
    c.blush = true;
    return c;
}
// Relies on the default short hair, and gives hair and moustache the same colour so that they
// match.
Character cafeCap() {
    Character c;
    c.skin = hex(0xe2a878);
    c.hat = Hat::FlatCap;
    c.hatColour = hex(0x8a6a44);
    c.hairColour = hex(0x2e2420);
    c.moustache = Moustache::Handlebar;
    c.facialHair = hex(0x2e2420);
    c.nose = Nose::Big;
    c.skull = {50, 58, 50};
    return c;
}

// Pair 1: a sea captain and his deckhand.
Character captain() {
    // The jaw of 0.95 is wider than the default 0.85 and gives the full beard a broader base.
    Character c;
    c.skin = hex(0xf3b89a);
    c.hat = Hat::Captain;
    c.hatColour = hex(0xf6f6f2);
    c.hatAccent = hex(0x1f2e5a);
    c.hairColour = hex(0xeeeeee);
    c.beard = Beard::Full;
    c.facialHair = hex(0xf2f2f2);
    c.nose = Nose::Round;
    c.eyes = EyeStyle::Dots;
    c.jaw = 0.95;
    return c;
}
// The skull is a little smaller than the default in all three directions, which makes the big ears
// stand out more.
Character deckhand() {
    Character c;
    c.hat = Hat::SailorCap;
    c.hatColour = hex(0xf8f8f8);
    c.hair = Hair::Curly;
    c.hairColour = hex(0xd9692a);
    c.freckles = true;
    c.mouth = Mouth::Grin;
    c.bigEars = true;
    c.skull = {50, 56, 48};
    return c;
}

// Pair 2: two bikers so grim that the partner dares not make a sign.
Character bikerBandana() {
    // Positive brows pull the inner ends down into a frown, and 7 is heavier than the default
    // weight of 5. A jaw above 1 is wider than the skull: 54 * 1.02 is about 55.
    Character c;
    c.skin = hex(0xd99a6c);
    c.hat = Hat::Bandana;
    c.hatColour = hex(0xc22a2a);
    c.hatAccent = hex(0xfff2e8);
    c.beard = Beard::Stubble;
    c.facialHair = hex(0x3a2618);
    c.hairColour = hex(0x3a2618);
    c.brows = 1.1;
    c.browWeight = 7;
    c.nose = Nose::Big;
    c.eyes = EyeStyle::Sly;
    c.earring = true;
    c.mouth = Mouth::Smirk;
    c.jaw = 1.02;
    c.skull = {54, 58, 50};
    return c;
}
// Hair must be set to None here, because leaving it out would give the default short hair.
Character bikerBald() {
    Character c;
    c.skin = hex(0xc98a5c);
    c.hair = Hair::None;
    c.beard = Beard::Full;
    c.facialHair = hex(0x221812);
    c.glasses = Glasses::Shades;
    c.brows = 1.2;
    c.browWeight = 7;
    c.nose = Nose::Hook;
    c.mouth = Mouth::Flat;
    c.jaw = 1.05;
    c.skull = {55, 58, 52};
    return c;
}

// Pair 3: two gifted students in graduation caps.
Character prodigyBoy() {
    // This is the widest and tallest skull of the cast, set over one of its narrowest jaw ratios;
    // together they give the large-browed child's head.
    Character c;
    c.skull = {56, 63, 52};
    c.jaw = 0.72;
    c.hat = Hat::Mortarboard;
    c.hatColour = hex(0x2a2a3a);
    c.hatAccent = hex(0xf4c030);
    c.hair = Hair::SidePart;
    c.hairColour = hex(0x6a4020);
    c.glasses = Glasses::Big;
    c.glassesColour = hex(0x3060c0);
    c.eyes = EyeStyle::Wide;
    c.iris = hex(0x2a5aa0);
    return c;
}
// Wears the same cap colour as the other student, so the accent, the hair and the glasses have to
// tell the two apart.
Character prodigyGirl() {
    Character c;
    c.skull = {54, 60, 50};
    c.jaw = 0.72;
    c.skin = hex(0xe8b48a);
    c.hat = Hat::Mortarboard;
    c.hatColour = hex(0x2a2a3a);
    c.hatAccent = hex(0xe0405a);
    c.hair = Hair::Pigtails;
    c.hairColour = hex(0x2a1a12);
    c.glasses = Glasses::Round;
    c.glassesColour = hex(0xd03040);
    c.freckles = true;
    c.mouth = Mouth::Grin;
    c.eyes = EyeStyle::Wide;
    return c;
}

// Pair 4: two mentalists who read each other's minds.
Character mentalist() {
    // Has no hair under the turban, but hairColour is still set, to the same value as the beard.
    // The iris repeats the turban's purple, so change those two together.
    Character c;
    c.skin = hex(0xc98e62);
    c.hat = Hat::Turban;
    c.hatColour = hex(0x6a2ca0);
    c.hatAccent = hex(0x2fd07a);
    c.hair = Hair::None;
    c.beard = Beard::Goatee;
    c.facialHair = hex(0x1e1612);
    c.hairColour = hex(0x1e1612);
    c.brows = 0.6;
    c.eyes = EyeStyle::Sly;
    c.iris = hex(0x6a2ca0);
    c.nose = Nose::Long;
    return c;
}
Character conjurer() {
    Character c;
    c.skin = hex(0xf2cfb0);
    c.hat = Hat::TopHat;
    c.hatColour = hex(0x24202c);
    c.hatAccent = hex(0xb02040);
    c.hair = Hair::Slick;
    c.hairColour = hex(0x1e1a26);
    c.moustache = Moustache::Handlebar;
    c.facialHair = hex(0x1e1a26);
    c.iris = hex(0x7a2ad0);
    c.nose = Nose::Pointy;
    c.brows = 0.3;
    c.mouth = Mouth::Smirk;
    c.skull = {48, 62, 48};
    c.jaw = 0.75;
    return c;
}

// Pair 5: two detectives who keep staring at the human.
Character sleuth() {
    // The only negative brows in the cast: they give a worried look, where positive values frown.
    Character c;
    c.hat = Hat::Deerstalker;
    c.hatColour = hex(0xa0703a);
    c.hairColour = hex(0xc0602a);
    c.nose = Nose::Long;
    c.eyes = EyeStyle::Wide;
    c.brows = -0.5;
    c.mouth = Mouth::Flat;
    c.skull = {50, 62, 48};
    c.jaw = 0.78;
    return c;
}
// The brows stay level at 0, so their weight and colour carry the expression. The monocle takes
// its gold from glassesColour, like any other glasses.
Character inspector() {
    Character c;
    c.skin = hex(0xe8b08a);
    c.hat = Hat::Fedora;
    c.hatColour = hex(0x6a6a72);
    c.hatAccent = hex(0x22222a);
    // Ginger brows, bushy enough to show under the brim when they lift.
    c.hairColour = hex(0xa8582a);
    c.browWeight = 6.5;
    c.moustache = Moustache::Pencil;
    c.facialHair = hex(0x3a3028);
    c.glasses = Glasses::Monocle;
    c.glassesColour = hex(0xd4a020);
    c.eyes = EyeStyle::Wide;
    c.nose = Nose::Big;
    return c;
}

// Pair 6: two robots, the fastest at the table.
Character robotBox() {
    // Metal and glow repeat the struct's defaults, so this robot keeps its colours even if those
    // defaults change.
    Character c;
    c.robot = Robot::Boxy;
    c.metal = hex(0x9fb4c8);
    c.hatAccent = hex(0xe04040);
    c.glow = hex(0x49e0ff);
    return c;
}
// The skull differs from the default in height alone, 56 instead of 60, which makes this head
// squatter than its boxy companion.
Character robotDome() {
    Character c;
    c.robot = Robot::Dome;
    c.skull = {52, 56, 50};
    c.metal = hex(0xe89a3a);
    c.hatAccent = hex(0x6a7480);
    c.glow = hex(0xff5040);
    return c;
}

// Pair 7: two spies who never show their signs.
Character spyBeanie() {
    // Hair and beanie share one colour, so they read as a single dark shape. The shades are this
    // spy's main difference from the next.
    Character c;
    c.hat = Hat::Beanie;
    c.hatColour = hex(0x2a2a34);
    c.hatAccent = hex(0x8a8a9a);
    c.hairColour = hex(0x2a2a34);
    c.glasses = Glasses::Shades;
    c.beard = Beard::Stubble;
    c.facialHair = hex(0x2a2018);
    c.mouth = Mouth::Flat;
    return c;
}
// Has the same kind of hat as the first spy but no glasses, so the sly eyes, hooked nose and thin
// moustache do the telling apart.
Character spyBeanie2() {
    Character c;
    c.skin = hex(0xdcae88);
    c.hat = Hat::Beanie;
    c.hatColour = hex(0x3a3440);
    c.hatAccent = hex(0xd04a3a);
    c.hair = Hair::Slick;
    c.hairColour = hex(0x14121a);
    c.moustache = Moustache::Pencil;
    c.facialHair = hex(0x14121a);
    c.eyes = EyeStyle::Sly;
    c.nose = Nose::Hook;
    c.brows = 0.5;
    c.mouth = Mouth::Flat;
    return c;
}

// Pair 8: two great-grandmothers who take their time.
Character grannyBun() {
    // Uses the same small skull as the other grandmother, so hair, glasses and make-up must
    // distinguish them.
    Character c;
    c.skin = hex(0xf6cdb2);
    c.hair = Hair::Bun;
    c.hairColour = hex(0xdcdce4);
    c.glasses = Glasses::Round;
    c.glassesColour = hex(0xc89a30);
    c.wrinkles = true;
    c.blush = true;
    c.earring = true;
    c.lipstick = true;
    c.eyes = EyeStyle::Dots;
    c.skull = {50, 56, 48};
    return c;
}
// Eyes keep the round default, and there is no lipstick or earring, unlike the other grandmother.
Character grannyPerm() {
    Character c;
    c.skin = hex(0xf0c4a4);
    c.hair = Hair::Perm;
    c.hairColour = hex(0xb9a2d8);
    c.glasses = Glasses::Big;
    c.glassesColour = hex(0x8a3a8a);
    c.wrinkles = true;
    c.blush = true;
    c.mouth = Mouth::Grin;
    c.skull = {50, 56, 48};
    return c;
}

// Pair 9: two card sharps who swap cards under the table.
Character dealer() {
    // The only head with the gold mouth, so a change to how that mouth is drawn shows up here
    // alone in the cast.
    Character c;
    c.hat = Hat::DealerVisor;
    c.hatColour = hex(0x2f9a4a);
    c.hatAccent = hex(0x22222a);
    c.hair = Hair::Slick;
    c.hairColour = hex(0x1a1a22);
    c.moustache = Moustache::Pencil;
    c.facialHair = hex(0x1a1a22);
    c.eyes = EyeStyle::Sly;
    c.mouth = Mouth::Gold;
    c.nose = Nose::Pointy;
    c.brows = 0.7;
    return c;
}
// The narrowest jaw of the cast once the skull is counted in: 48 * 0.72 is about 35.
Character hustler() {
    Character c;
    c.skin = hex(0xf0bc94);
    c.hat = Hat::Bowler;
    c.hatColour = hex(0x2a2a30);
    c.hatAccent = hex(0xb02030);
    c.hairColour = hex(0xc0502a);
    c.beard = Beard::Goatee;
    c.facialHair = hex(0xc0502a);
    c.eyes = EyeStyle::Sly;
    c.mouth = Mouth::Smirk;
    c.nose = Nose::Long;
    c.brows = 0.5;
    c.skull = {48, 60, 48};
    c.jaw = 0.72;
    return c;
}

// Pair 10: two old men as calm as tortoises.
Character grandpaBald() {
    // Despite the name, the hair is Tufts and not None, so hairColour matters here.
    Character c;
    c.skin = hex(0xf0c0a0);
    c.hair = Hair::Tufts;
    c.hairColour = hex(0xf4f4f4);
    c.facialHair = hex(0xe8e8e8);
    c.glasses = Glasses::Round;
    c.glassesColour = hex(0x5a4030);
    c.wrinkles = true;
    c.eyes = EyeStyle::Sleepy;
    c.nose = Nose::Round;
    c.bigEars = true;
    return c;
}
// The default short hair stays under the hat, nearly the same white as the beard.
Character grandpaFisher() {
    Character c;
    c.skin = hex(0xe8b890);
    c.hat = Hat::BucketHat;
    c.hatColour = hex(0x7a8a4a);
    c.hairColour = hex(0xe8e8e8);
    c.beard = Beard::Full;
    c.facialHair = hex(0xf0f0f0);
    c.glasses = Glasses::Square;
    c.glassesColour = hex(0x333344);
    c.wrinkles = true;
    c.eyes = EyeStyle::Sleepy;
    c.nose = Nose::Big;
    return c;
}

// Pair 11: two office colleagues who never put their coffee down.
Character clerk() {
    // Wears no hat, so the side parting is fully part of the look; stubble and hair share one
    // brown.
    Character c;
    c.hair = Hair::SidePart;
    c.hairColour = hex(0x5a3a20);
    c.glasses = Glasses::Square;
    c.glassesColour = hex(0x222230);
    c.eyes = EyeStyle::Sleepy;
    c.mouth = Mouth::Flat;
    c.beard = Beard::Stubble;
    c.facialHair = hex(0x5a3a20);
    return c;
}
// Eyes, nose and mouth keep their defaults; the smaller skull and narrower jaw refine the face,
// and lipstick colours the default smile.
Character manager() {
    Character c;
    c.skin = hex(0xa8704a);
    c.hair = Hair::Bob;
    c.hairColour = hex(0x1a1216);
    c.lipstick = true;
    c.earring = true;
    c.blush = true;
    c.skull = {50, 58, 48};
    c.jaw = 0.78;
    return c;
}

// Pair 12: two gamers with lightning-fast hands.
Character gamerHeadset() {
    // Headphones take the single hat slot, so this head cannot wear a cap as well; the messy hair
    // is chosen separately.
    Character c;
    c.hat = Hat::Headphones;
    c.hatColour = hex(0x2a2a34);
    c.hatAccent = hex(0x3ae08a);
    c.hair = Hair::Messy;
    c.hairColour = hex(0x3a6ad0);
    c.eyes = EyeStyle::Wide;
    c.mouth = Mouth::Grin;
    c.skull = {50, 58, 48};
    return c;
}
// Has the same kind of cap as player() further down, in red instead of blue, so a change to that
// hat affects both.
Character gamerCap() {
    Character c;
    c.skin = hex(0xd8a070);
    c.hat = Hat::CapBackwards;
    c.hatColour = hex(0xd03a3a);
    c.hatAccent = hex(0xf8f8f8);
    c.hairColour = hex(0x2a1a12);
    c.freckles = true;
    c.mouth = Mouth::Toothy;
    c.eyes = EyeStyle::Round;
    return c;
}

// Pair 13: two rockers who call faster than anyone.
Character rockerMohawk() {
    // The only open mouth in the cast, under a mild frown of 0.5.
    Character c;
    c.hair = Hair::Mohawk;
    c.hairColour = hex(0xff3a8a);
    c.earring = true;
    c.mouth = Mouth::Open;
    c.brows = 0.5;
    c.browWeight = 6;
    c.skull = {50, 60, 48};
    return c;
}
// Brows stay at the default, since the dark glasses and bared teeth carry the expression.
Character rockerSpiky() {
    Character c;
    c.skin = hex(0xf0c098);
    c.hair = Hair::Spiky;
    c.hairColour = hex(0xf5d04a);
    c.glasses = Glasses::Shades;
    c.beard = Beard::Stubble;
    c.facialHair = hex(0xb09030);
    c.mouth = Mouth::Toothy;
    return c;
}

// Pair 14: the champions, best at every game.
Character championBand() {
    // A jaw of 1.0 is exactly as wide as the skull, which gives a square, athletic face.
    Character c;
    c.skin = hex(0xc68a5a);
    c.hat = Hat::Headband;
    c.hatColour = hex(0xf8f8f8);
    c.hatAccent = hex(0xe03030);
    c.hairColour = hex(0x1a1212);
    c.brows = 0.6;
    c.browWeight = 6;
    c.mouth = Mouth::Grin;
    c.jaw = 1.0;
    c.skull = {52, 58, 50};
    return c;
}
// Shares the headband with the other champion but in blue, and frowns only slightly at 0.35 above
// the default smile.
Character championTail() {
    Character c;
    c.skin = hex(0xf4c8a4);
    c.hat = Hat::Headband;
    c.hatColour = hex(0x2a70d8);
    c.hatAccent = hex(0xf8f8f8);
    c.hair = Hair::Ponytail;
    c.hairColour = hex(0xf0c040);
    c.brows = 0.35;
    c.mouth = Mouth::Smile;
    c.blush = true;
    c.skull = {50, 58, 48};
    c.jaw = 0.78;
    return c;
}

}  // namespace

// The row order is the pair number, so moving a row changes who plays as that pair. The pair must
// lie from 0 to kPairCount - 1, as it indexes the table directly. Seat 3 picks the second column
// and any other seat the first: opponent(5, 3) returns the inspector. When kPairCount grows, add a
// row too, because a missing row would hold null pointers that are then called; surplus rows do
// not compile.
Character opponent(int pair, int seat) {
    using Maker = Character (*)();
    const Maker cast[kPairCount][2] = {
        {cafeBeret, cafeCap},      {captain, deckhand},          {bikerBandana, bikerBald},
        {prodigyBoy, prodigyGirl}, {mentalist, conjurer},        {sleuth, inspector},
        {robotBox, robotDome},     {spyBeanie, spyBeanie2},      {grannyBun, grannyPerm},
        {dealer, hustler},         {grandpaBald, grandpaFisher}, {clerk, manager},
        {gamerHeadset, gamerCap},  {rockerMohawk, rockerSpiky},  {championBand, championTail}};
    return cast[pair][seat == 3 ? 1 : 0]();
}

// Not part of the opponent table, so no pair number can return this head.
Character partner() {
    Character c;
    c.skin = hex(0xf6c8a0);
    c.hair = Hair::Messy;
    c.hairColour = hex(0x7a4a22);
    c.freckles = true;
    c.blush = true;
    c.mouth = Mouth::Grin;
    c.nose = Nose::Round;
    c.bigEars = true;
    return c;
}

// Hair, eyes, nose and skull keep their defaults; the blue cap and fair hair are what mark this
// head.
Character player() {
    Character c;
    c.skin = hex(0xf2c09a);
    c.hat = Hat::CapBackwards;
    c.hatColour = hex(0x2a7ad0);
    c.hatAccent = hex(0xf4c030);
    c.hairColour = hex(0xe8b040);
    c.mouth = Mouth::Smile;
    return c;
}

}  // namespace artgen
