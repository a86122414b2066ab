/*
 * Holds plain numbers in groups that count independently, so a number means something only
 * together with its group: 3 is BIRD, SHIRT_COLOR, POOL_MINE, TARGET_PROP and MODE_COMM_BKGD.
 * Nearly all are `int`, and the compiler does not notice when a value of one group is passed for
 * another's. Because the server shares some of them, existing numbers have to stay as they are and
 * new entries need new ones.
 */
#pragma once

/// The numbers that the parts of the app, and for some of them the server, agree on.
namespace korvel::Globals {

// Skin types
inline constexpr int HUMAN = 0;
// Zero is a real skin type, HUMAN, so it cannot also stand for "no type".
inline constexpr int CARNIVORE = 1;
inline constexpr int HORSE = 2;
inline constexpr int BIRD = 3;
inline constexpr int DINOSAUR = 4;

// A character's colour slots, and the category of the background's colour
inline constexpr int SKIN_COLOR = 0;
inline constexpr int HAIR_COLOR = 1;
inline constexpr int LIP_COLOR = 2;
inline constexpr int SHIRT_COLOR = 3;
inline constexpr int PANT_COLOR = 4;
inline constexpr int SHOE_COLOR = 5;
inline constexpr int HAT_COLOR = 6;
inline constexpr int GLOVE_COLOR = 7;
inline constexpr int ACCESSORY_COLOR = 8;
inline constexpr int IRIS_COLOR = 9;
inline constexpr int EYELID_COLOR = 10;
inline constexpr int SOCK_COLOR = 11;
inline constexpr int BELT_COLOR = 12;
inline constexpr int EARRING_COLOR = 13;
inline constexpr int EYEWEAR_COLOR = 14;
inline constexpr int BUCKLE_COLOR = 15;
inline constexpr int CAPE_COLOR = 16;
// The highest slot, not the number of slots: 0 to 16 makes 17, so a loop needs `<=` and an array
// MAX_COLOR + 1 places. A slot added after CAPE_COLOR has to raise this too.
inline constexpr int MAX_COLOR = 16;
// Lies outside 0 to MAX_COLOR, so a loop over the character's slots does not meet it.
inline constexpr int BKGD_COLOR = 100;

// Picker categories
inline constexpr int EXPR_BODY = 100;
// The categories run from 100 to 107, clear of the character's slots, but 100 is both EXPR_BODY
// and BKGD_COLOR.
inline constexpr int EXPR_HEAD = 101;
inline constexpr int CHARACTERS = 102;
inline constexpr int EXPRESSION = 103;
inline constexpr int LOOKS = 104;
inline constexpr int COLORS = 105;
inline constexpr int OUTFITS = 106;
inline constexpr int BODY_PHOTOS = 107;

// Catalogue pools
inline constexpr int POOL_ALL = 0;
inline constexpr int POOL_CATEGORIES = 1;
inline constexpr int POOL_PACK = 2;
inline constexpr int POOL_MINE = 3;
inline constexpr int POOL_COMMUNITY = 4;
inline constexpr int POOL_PRESET = 5;
inline constexpr int POOL_LOCKED = 6;
inline constexpr int POOL_NEW = 7;
inline constexpr int POOL_PRESET_OUTFIT = 8;

// What a selection can be on
inline constexpr int TARGET_EDITOR = 0;
inline constexpr int TARGET_CHARACTER = 1;
inline constexpr int TARGET_DIALOG = 2;
inline constexpr int TARGET_PROP = 3;

// Flip axes
inline constexpr char FLIP_X = 'X';
// The axes are characters, not small numbers: converted to `int`, FLIP_X is 88.
inline constexpr char FLIP_Y = 'Y';
inline constexpr char FLIP_Z = 'Z';

// Media kinds
inline constexpr int MEDIA_IMAGE = 0;
inline constexpr int MEDIA_SOUND = 1;

inline constexpr double HIGHLIGHTING_ALPHA = 0.5;
inline constexpr int DOUBLE_CLICK_PREVENT_TIME = 500; // milliseconds

// Editor modes
inline constexpr int MODE_MAIN = 0;
// The modes run from 0 to 50 without a gap, but related ones are not always neighbours:
// MODE_PARTS_EXPR is 21, MODE_PARTS_COLORS 26 and MODE_PARTS_MOVE 48. A test for several modes has
// to name each one, as a range would take in others.
inline constexpr int MODE_BKGD = 1;
inline constexpr int MODE_PROPSET_BKGD = 2;
inline constexpr int MODE_COMM_BKGD = 3;
inline constexpr int MODE_MOVE = 4;
inline constexpr int MODE_PROP_PACK = 5;
inline constexpr int MODE_PROP = 6;
inline constexpr int MODE_PROPSET = 7;
inline constexpr int MODE_COMM = 8;
inline constexpr int MODE_CHAR_EXPR = 9;
inline constexpr int MODE_CHAR_LOOKS = 10;
inline constexpr int MODE_CHAR_COLORS = 11;
inline constexpr int MODE_SCALE = 12;
inline constexpr int MODE_COLORS_NUM = 13;
inline constexpr int MODE_COLORS = 14;
inline constexpr int MODE_ADD_CHAR = 15;
inline constexpr int MODE_COMIC = 16;
inline constexpr int MODE_EXPR_BODY = 17;
inline constexpr int MODE_EXPR_HEAD = 18;
inline constexpr int MODE_BUBBLE = 19;
inline constexpr int MODE_SPIKE = 20;
inline constexpr int MODE_PARTS_EXPR = 21;
inline constexpr int MODE_PARTS_LOOKS = 22;
inline constexpr int MODE_STRETCH_X = 23;
inline constexpr int MODE_STRETCH_Y = 24;
inline constexpr int MODE_STRETCH_XY = 25;
inline constexpr int MODE_PARTS_COLORS = 26;
inline constexpr int MODE_PAN = 27;
inline constexpr int MODE_PHOTO = 28;
inline constexpr int MODE_DEBUG = 29;
inline constexpr int MODE_EYES = 30;
inline constexpr int MODE_ALIGNMENT = 31;
inline constexpr int MODE_FONT = 32;
inline constexpr int MODE_PADDING = 33;
inline constexpr int MODE_LEADING = 34;
inline constexpr int MODE_GRADIENT = 35;
inline constexpr int MODE_DRAG = 36;
inline constexpr int MODE_TURN = 37;
inline constexpr int MODE_LOOKS_BODY = 38;
inline constexpr int MODE_LOOKS_HEAD = 39;
inline constexpr int MODE_COLOR_DIALOG = 40;
inline constexpr int MODE_CHAR_H = 41;
inline constexpr int MODE_CHAR_W = 42;
inline constexpr int MODE_OPACITY = 43;
inline constexpr int MODE_SWAP_CHAR = 44;
inline constexpr int MODE_RECORD = 45;
inline constexpr int MODE_PHOTOSET = 46;
inline constexpr int MODE_ZOOM = 47;
inline constexpr int MODE_PARTS_MOVE = 48;
inline constexpr int MODE_BLUR = 49;
inline constexpr int MODE_GLOW = 50;

} // namespace korvel::Globals
