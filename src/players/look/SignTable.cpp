/*
 * Describes every pair's four signs as keyed motions and joins them with the pair's parts, poses
 * and variant in one table. The shorthand helpers make keys, track() gives a part's property one
 * key list for each of the facing, third and turned poses, and row() groups the tracks that play
 * together. pairLook builds the whole table on its first call and afterwards only hands out
 * references to it. Keys are either offsets from a part's base (plus, base) or stated values (at),
 * and the two must not be confused when a row is changed.
 */
#include "players/look/LookTables.h"
#include "players/look/TableShorthand.h"

namespace zibs::look {

using namespace shorthand;

namespace {

constexpr Prop kFrame = Prop::Frame;
constexpr Prop kPos = Prop::Position;
constexpr Prop kScale = Prop::Scale;
constexpr Prop kRot = Prop::Rotation;
constexpr Prop kShow = Prop::Visible;
// Named values for the `discrete` argument of track(), so that a row does not show a bare true or
// false.
constexpr bool kJump = true;
constexpr bool kSmooth = false;

// track() leaves this flag false, so a track that needs it set is wrapped in this call. The track
// is taken by value and no other is touched.
SignTrack sameSideways(SignTrack t) {
    t.sameSideways = true;
    return t;
}
// `silent` follows the pose order facing, third, turned, and by default no pose is silent.
SignRow row(std::vector<SignTrack> tracks, std::array<bool, 3> silent = {false, false, false}) {
    return {std::move(tracks), silent};
}
constexpr std::array<bool, 3> kSilentTurned{false, false, true};

// Three bumps of d in 1.2 s.
Keys bumps(XY d) {
    // wiggle() stops after two bumps, so the third is spelled out here. The offset peaks at 0.2,
    // 0.6 and 1.0, and the base key at 1.2 brings the part back to rest.
    return {base(0), plus(0.2, d), base(0.4), plus(0.6, d), base(0.8), plus(1.0, d), base(1.2)};
}
// Hidden, then shown again, twice: two blinks in a second.
Keys blinks() {
    // On a jumping track the part is hidden from 0 to 0.3, shown until 0.6, hidden until 1.0 and
    // then shown. The last key matters: without it the part would end the sign hidden.
    return {at(0, {0}),   at(0.2, {0}), at(0.3, {1}), at(0.5, {1}),
            at(0.6, {0}), at(0.8, {0}), at(1.0, {1})};
}

std::array<SignRow, 4> signsOf01234(int pair) {
    switch (pair) {
        case 0:
            // The mouth's frames are stated, not offset: 4 holds until 1.0 and 3 follows at 1.2,
            // whatever the pose's base. The last row has an empty target name and lifts by 1
            // twice, at 0.3 and 0.9, ending at 1.2.
            return {row({track("Mouth", kFrame, kJump, all(hold({4}, 1.0, {3}, 1.2)))}),
                    row({sameSideways(track("Ear", kPos, kJump, all(wiggle({-1.5, -0.5}, 0.3))))}),
                    row({track("Sourcil1", kPos, kJump, all(out({0, 3}, 0.5, 1.0))),
                         track("Sourcil1", kScale, kJump, all(out({-0.1, 0}, 0.5, 1.0))),
                         track("Sourcil2", kPos, kJump, all(out({0, 3}, 0.5, 1.0))),
                         track("Sourcil2", kScale, kJump, all(out({-0.1, 0}, 0.5, 1.0)))}),
                    row({track("", kPos, kJump, all(wiggle({0, -1}, 0.3)))})};
        case 1:
            // Here the eyes' frame is an offset: a base frame of 2 would give 3 until 0.6 and 2
            // again at 0.8. The two brows move opposite ways, -2 and +1 in y, with the same times.
            return {row({track("Eyes", kFrame, kSmooth, all(holdPlus({1}, 0.6, 0.8)))}),
                    row({sameSideways(track("Ear", kPos, kJump, all(wiggle({-1, -0.5}, 0.3))))}),
                    row({track("Sourcil1", kPos, kJump, all(out({0, -2}, 0.5, 1.0))),
                         track("Sourcil2", kPos, kJump, all(out({0, 1}, 0.5, 1.0)))}),
                    row({track("", kPos, kJump, all(wiggle({0, 1.5}, 0.3)))})};
        case 2:
            // The mouth's frame changes in all poses, but its place shifts only when facing (+10.5
            // in x) and turned (-25). Both tracks share the times 0.6 and 0.8, so that the new
            // frame and the shift come and go together.
            return {row({track("Mouth", kFrame, kJump, all(holdPlus({3}, 0.6, 0.8))),
                         track("Mouth", kPos, kJump,
                               poses(holdPlus({10.5, 0}, 0.6, 0.8), std::nullopt,
                                     holdPlus({-25, 0}, 0.6, 0.8)))}),
                    row({track("Finger", kShow, kJump, all(shown(0.9, 1.2)))}),
                    row({track("Nose", kPos, kJump,
                               all({base(0), plus(0.2, {0, -2}), base(0.4), plus(0.7, {0, -2}),
                                    base(1.0)}))}),
                    row({track("", kPos, kJump, all(wiggle({0, 1.5}, 0.2)))})};
        case 3:
            // The third row's mouth uses a frame pair for each pose: 0 then 1 facing, 2 then 3 in
            // the third. The turned pose has an empty key list, which is a present value and so
            // not the same as std::nullopt.
            return {row({track("Eye", kFrame, kSmooth, all(hold({1}, 0.9, {0}, 1.2)))}),
                    row({track("Hand", kShow, kJump, all(shown(0.9, 1.2)))}),
                    row({track("Mouth", kFrame, kJump,
                               poses(hold({0}, 0.6, {1}, 0.8), hold({2}, 0.6, {3}, 0.8), Keys{}))}),
                    row({sameSideways(track("Ear", kPos, kJump, all(wiggle({-1, -2}, 0.2))))})};
        default:
            // Pair 4 shows no sign at all.
            return {row({}, {true, true, true}), row({}, {true, true, true}),
                    row({}, {true, true, true}), row({}, {true, true, true})};
    }
}

// Covers pairs 5 to 9. Pair 9 is the default case, so signsOf has to keep other numbers out.
std::array<SignRow, 4> signsOf5to9(int pair) {
    switch (pair) {
        case 5:
            return {row({track("Eye", kFrame, kSmooth, all(holdPlus({1}, 0.9, 1.2)))}),
                    row({track("Sourcils", kPos, kJump, all(holdPlus({0, -5}, 0.9, 1.2)))}),
                    row({track("Mouth", kFrame, kJump, all(holdPlus({1}, 0.6, 0.8)))}),
                    row({track("", kPos, kJump, all(wiggle({0, -2}, 0.2)))})};
        case 6:
            // The blinks have no keys for the turned pose, and the row marks that pose silent to
            // match. The third row acts on a table node, reached by its "@" name, and states its
            // frames: 7 until 0.6, then 4 at 0.8.
            return {row({track("Eyes", kShow, kJump, poses(blinks(), blinks(), std::nullopt))},
                        kSilentTurned),
                    row({track("Finger", kShow, kJump, all(shown(0.9, 1.2)))}),
                    row({track("@Corps", kFrame, kJump, all(hold({7}, 0.6, {4}, 0.8)))}),
                    row({track("", kPos, kSmooth, all(wiggle({0, -2}, 0.2)))})};
        case 7: {
            // The facing and third poses share these keys. Frame 0 and the shift of 8 in x both
            // hold until 0.9 and end at 1.2, so the mouth changes shape and place as one. Changing
            // the times of one list means changing the other.
            const Keys mouthFrame = hold({0}, 0.9, {1}, 1.2);
            const Keys mouthPos = holdPlus({8, 0}, 0.9, 1.2);
            // The brows go to -2 in y at 0.2 and 0.6 and are back at base at 0.4 and 0.8.
            const Keys brows = wiggle({0, -2}, 0.2);
            return {row({track("Hand", kShow, kJump, all(shown(0.9, 1.2)))}),
                    row({sameSideways(track("Ponpon", kPos, kSmooth, all(wiggle({-1, -1}, 0.2))))}),
                    row({track("Mouth", kFrame, kJump, poses(mouthFrame, mouthFrame, std::nullopt)),
                         track("Mouth", kPos, kJump, poses(mouthPos, mouthPos, std::nullopt))},
                        kSilentTurned),
                    row({track("Sourcil1", kPos, kSmooth, poses(brows, brows, std::nullopt)),
                         track("Sourcil2", kPos, kSmooth, poses(brows, brows, std::nullopt))},
                        kSilentTurned)};
        }
        case 8:
            // In the third pose the eyes look the other way: they shift by -4 instead of +4 and
            // are flipped until the key at 1.2 states 0. The hand's turn to -60 degrees and its
            // move by (-3, -20) both peak at 0.4 and end at 0.8, which makes them one gesture.
            return {
                row({track("Sourcil", kPos, kSmooth, all(wiggle({0, -3}, 0.2)))}),
                row({track("Eyes", kFrame, kJump, all(holdThenBase({1}, 0.9, 1.2))),
                     track("Eyes", kPos, kJump,
                           poses(holdPlus({4, 0}, 0.9, 1.2), holdPlus({-4, 0}, 0.9, 1.2),
                                 std::nullopt)),
                     track("Eyes", Prop::Flip, kJump,
                           poses(std::nullopt, hold({1}, 0.9, {0}, 1.2), std::nullopt))}),
                row({track("Mouth", kFrame, kJump, all(hold({1}, 0.9, {0}, 1.2))),
                     track("Mouth", kPos, kJump,
                           poses(holdPlus({8, 0}, 0.9, 1.2), holdPlus({6, 2}, 0.9, 1.2),
                                 std::nullopt)),
                     track("Mouth", kScale, kJump,
                           poses(std::nullopt, hold({0.6, 1}, 0.9, {1, 1}, 1.2), std::nullopt))}),
                row({track("Hand", kRot, kSmooth, all({at(0, {0}), at(0.4, {-60}), at(0.8, {0})})),
                     track("Hand", kPos, kSmooth, all(out({-3, -20}, 0.4, 0.8)))})};
        default: {  // 9
            // The nod below ends at 4 * 0.2 = 0.8, the moment this key list hides the extra head.
            // Facing shows "@Head2" and the third pose "@Head1"; the turned pose shows neither.
            const Keys shownHead = shown(0.7, 0.8);
            return {
                row({track("Mouth", kFrame, kJump, all(hold({1}, 0.9, {0}, 1.2))),
                     track("Mouth", kPos, kJump, all(holdPlus({-10, 5}, 0.9, 1.2))),
                     track("Mouth", kScale, kJump,
                           poses(std::nullopt, holdPlus({-0.4, 0}, 0.9, 1.2), std::nullopt))}),
                row({track("Eye", kFrame, kJump, all(holdThenBase({1}, 0.9, 1.2)))}),
                row({track("", kPos, kSmooth, all(wiggle({0, -3}, 0.2))),
                     track("@Head1", kShow, kSmooth, poses(std::nullopt, shownHead, std::nullopt)),
                     track("@Head2", kShow, kSmooth,
                           poses(shownHead, std::nullopt, std::nullopt))}),
                row({track("Sourcil", kFrame, kSmooth, all(hold({1}, 0.9, {0}, 1.2))),
                     track("Sourcil2", kFrame, kSmooth, all(hold({1}, 0.9, {0}, 1.2))),
                     track("Sourcil", kScale, kSmooth, all(hold({0.8, 1}, 0.9, {1, 1}, 1.2))),
                     track("Sourcil2", kScale, kSmooth, all(hold({0.8, 1}, 0.9, {1, 1}, 1.2)))})};
        }
    }
}

// Sets a part's position, scale and frame to stated values, then back to its pose at 1.2 s.
std::vector<SignTrack> mouthTo(XY thirdAt, XY thirdScale, double thirdFrame, XY facingAt,
                               XY facingScale, double facingFrame) {
    // The third pose's values come first in the parameters, while poses() wants facing first, so
    // the order is swapped in each track below. Position and scale end on the pose's base, but the
    // frame ends on a stated 0. A mouth whose base frame is not 0 would therefore not get it back
    // from these keys.
    const auto held = [](XY v) { return holdThenBase(v, 0.9, 1.2); };
    return {track("Mouth", kPos, kJump, poses(held(facingAt), held(thirdAt), std::nullopt)),
            track("Mouth", kScale, kJump, poses(held(facingScale), held(thirdScale), std::nullopt)),
            track("Mouth", kFrame, kJump,
                  poses(hold({facingFrame}, 0.9, {0}, 1.2), hold({thirdFrame}, 0.9, {0}, 1.2),
                        std::nullopt))};
}

std::array<SignRow, 4> signsOf10to14(int pair) {
    switch (pair) {
        case 10:
            // The eyes' scale is stated, 0.95 by 0.7 and then 1 by 1, while the mouth's is an
            // offset: a base of 1 by 1 becomes 0.85 by 0.7 until 0.9. The glasses' and brows'
            // moves are offsets too.
            return {row({track("Eyes", kScale, kJump, all(hold({0.95, 0.7}, 0.9, {1, 1}, 1.2)))}),
                    row({track("Mouth", kFrame, kJump, all(hold({1}, 0.9, {0}, 1.2))),
                         track("Mouth", kScale, kJump, all(holdPlus({-0.15, -0.3}, 0.9, 1.2))),
                         track("Mouth", kPos, kJump,
                               poses(holdPlus({-13, 5}, 0.9, 1.2), holdPlus({-8, 5}, 0.9, 1.2),
                                     Keys{}))}),
                    row({track("Lunettes", kPos, kSmooth,
                               poses(out({0, 3}, 0.5, 1.0), out({1, 2}, 0.5, 1.0), std::nullopt))}),
                    row({track("Sourcil", kPos, kJump, all(holdPlus({0, -3}, 0.9, 1.2))),
                         track("Sourcil2", kPos, kJump, all(holdPlus({0, -3}, 0.9, 1.2)))})};
        case 11:
            // The arm's move and turn share the times 0.3 and 0.8. "HeadBis" gets a single key at
            // 0 for its frame and place, different for facing and third, and is then visible until
            // 1.1. The third row gives three targets the same bumps, so that body and arm stay in
            // step with the empty-named target; a change to one belongs in all three.
            return {
                row({track("Bras", kPos, kSmooth, all(out({-18, -63}, 0.3, 0.8))),
                     track("Bras", kRot, kSmooth, all(out({-70}, 0.3, 0.8)))}),
                row({track("HeadBis", kFrame, kJump,
                           poses(Keys{at(0, {0})}, Keys{at(0, {1})}, std::nullopt)),
                     track("HeadBis", kPos, kJump,
                           poses(Keys{at(0, {146, 136})}, Keys{at(0, {144, 136})}, std::nullopt)),
                     track("HeadBis", kShow, kJump,
                           poses(shown(1.0, 1.1), shown(1.0, 1.1), std::nullopt))},
                    kSilentTurned),
                row({track("", kPos, kSmooth, all(bumps({0, 3}))),
                     track("@Corps", kPos, kSmooth, all(bumps({0, 3}))),
                     track("@Bras", kPos, kSmooth, all(bumps({0, 3})))}),
                row({track("Cafe", kShow, kJump, all(shown(0.9, 1.2)))})};
        case 12: {
            // Both lists add to y, 8 or 5, until 0.9 and return at 1.2. Only the facing pose takes
            // the larger shift.
            const Keys up8 = holdPlus({0, 8}, 0.9, 1.2);
            const Keys up5 = holdPlus({0, 5}, 0.9, 1.2);
            // Both eyes advance two frames together, but only "Eyes" also shifts, by 19 in x and
            // in the third pose alone. In the mouthTo call the third pose gets (138, 156) and
            // frame 2, facing (120, 166) and frame 1.
            return {row({track("Eyes", kFrame, kJump, all(holdPlus({2}, 0.9, 1.2))),
                         track("Eyes2", kFrame, kJump, all(holdPlus({2}, 0.9, 1.2))),
                         track("Eyes", kPos, kJump,
                               poses(std::nullopt, holdPlus({19, 0}, 0.9, 1.2), std::nullopt))}),
                    row({track("Sourcil", kPos, kJump, poses(up8, up5, up5)),
                         track("Sourcil2", kPos, kJump, poses(up8, up5, up5))}),
                    row(mouthTo({138, 156}, {0.6, 0.7}, 2, {120, 166}, {0.7, 0.7}, 1)),
                    row({track("", kPos, kJump, all(wiggle({0, -2}, 0.2)))})};
        }
        case 13:
            // The mouth's frame offset applies to all poses, while its shift differs: (-12, -4)
            // facing, (-5, 0) in the third and an empty list when turned.
            return {row({track("Mouth", kFrame, kJump, all(holdPlus({1}, 0.9, 1.2))),
                         track("Mouth", kPos, kJump,
                               poses(holdPlus({-12, -4}, 0.9, 1.2), holdPlus({-5, 0}, 0.9, 1.2),
                                     Keys{}))}),
                    row({track("Sourcil", kPos, kJump, all(holdPlus({0, 3}, 0.9, 1.2))),
                         track("Sourcil2", kPos, kJump, all(holdPlus({0, 3}, 0.9, 1.2)))}),
                    row({track("", kPos, kSmooth, all(out({0, 3}, 0.5, 1.0)))}),
                    row({track("Main", kShow, kJump, all(shown(0.9, 1.2)))})};
        default: {  // 14: the third pose against the others
            // These scales are stated, so the eyes start and end at 1.2 by 1.1 whatever the pose
            // says. If their resting scale changes, the first and last keys here and in `blink`
            // have to follow, or the eyes would finish the sign at the old size.
            const Keys squint = {at(0, {1.2, 1.1}), at(0.4, {1.0, 0.7}), at(0.8, {1.2, 1.1})};
            const Keys blink = {at(0, {1.2, 1.1}), at(0.4, {0.9, 0.9}), at(0.8, {1.2, 1.1})};
            // Shares the squint's times, 0.4 and 0.8, so that the third pose's eyes narrow and
            // shift together.
            const Keys glance = out({3, 1}, 0.4, 0.8);
            return {row({track("Oreille", kPos, kJump, all(holdPlus({-1, -2}, 0.9, 1.2)))}),
                    row({track("", kPos, kJump, all(holdPlus({0, -1.5}, 0.9, 1.2)))}),
                    row({track("Eyes", kScale, kSmooth, poses(blink, squint, blink)),
                         track("Eyes", kPos, kSmooth, poses(std::nullopt, glance, std::nullopt))}),
                    row({track("Mouth", kScale, kSmooth, all(out({-0.4, 0}, 0.4, 0.8)))})};
        }
    }
}

Variant variantOf(int pair) {
    if (pair == 2) return Variant::MouthFrame;
    if (pair == 3 || pair == 6 || pair == 7) return Variant::HeadFrame;
    // Has to come before the test for 8 and above, which would otherwise take pair 14 as well.
    // Pairs 8 to 13 get Draw; 0, 1, 4 and 5 fall through to None.
    if (pair == 14) return Variant::DrawThirdOnly;
    if (pair >= 8) return Variant::Draw;
    return Variant::None;
}

}  // namespace

// Declared outside the unnamed namespace, so they have external linkage and their signatures must
// match the definitions.
std::array<PoseEntry, 3> posesOf(int pair);
std::vector<PartDef> partsOf(int pair);

// The bounds guard the default cases of the three switches: 4, 9 and 14 are each handled by a
// default, so a pair sent to the wrong function would silently get another pair's signs.
std::array<SignRow, 4> signsOf(int pair) {
    if (pair < 5) return signsOf01234(pair);
    if (pair < 10) return signsOf5to9(pair);
    return signsOf10to14(pair);
}

const PairLook& pairLook(int pair) {
    // A local static is built once, at the first call, and lives until the program ends, so
    // references returned from here stay valid. The parts, poses, signs and variant of all pairs
    // are filled in together.
    static const std::array<PairLook, kPairs> looks = [] {
        std::array<PairLook, kPairs> all;
        for (int p = 0; p < kPairs; ++p) {
            auto& l = all[static_cast<std::size_t>(p)];
            l.parts = partsOf(p);
            l.poses = posesOf(p);
            l.signs = signsOf(p);
            l.variant = variantOf(p);
        }
        return all;
    }();
    // A number outside the table falls back to pair 0 instead of reading past the array: -1 and
    // kPairs both give the first look.
    return looks[static_cast<std::size_t>(pair < 0 || pair >= kPairs ? 0 : pair)];
}

const std::vector<SeatException>& seat3PoseExceptions() {
    // Position entries carry x and y; the Visible entry carries one number, where 0 means hidden,
    // as V() writes it.
    static const std::vector<SeatException> list = {
        {0, Facing, "Mouth", Prop::Position, {947, 196.5}},
        {1, Facing, "Ear", Prop::Position, {1010, 139}},
        {2, Facing, "Mouth", Prop::Position, {936, 159}},
        {13, -1, "Cheveux", Prop::Visible, {0}},
    };
    return list;
}

bool restsFlippedOnSeat3(int pair, const std::string& part) {
    // The same eyes also have flip keys in pair 8's second sign row, so a change to their flipping
    // concerns both places.
    return pair == 8 && part == "Eyes";
}

}  // namespace zibs::look
