#pragma once
// The owned-youkai list's rules, apart from any node: the sort with its fixed chain of tie-breaks, the
// group keys of the grouped sorts and the walk that lays partition bars among the youkai cells, the
// touch modes a cell can be put in, the errand flags of a cell, where a grid opens given a remembered
// offset, and the colour of the youkai count.
//
// Every youkai picker of the game is built on these, so they live here once rather than in each list.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "SortTypes.h"

class MyCharacter;
class TouchSprite;

namespace youkailist {

// The stored sort of every youkai list and the sort it starts with.
inline constexpr const char* kSortKey = "tw.com.vellumrook.lumenvale_app.youkailist.sortkey";
inline constexpr SortTypes kDefaultSort = kSortCharacterObtained;
// The keys that break a tie of the primary key, in this order.
inline constexpr SortTypes kTieBreaks[] = {kSortCharacterAttribute, kSortCharacterRarity, kSortCharacterSpecies,
                                           kSortCharacterId, kSortCharacterLevel};

// The stored sort key (the default when none is stored).
SortTypes storedSort();
void storeSort(SortTypes type);

// 0 when a goes before b under the key and, on a tie, under the tie-breaks; 1 after; 2 when every key ties.
int compareChained(const MyCharacter* a, const MyCharacter* b, SortTypes type);

// The card numbers in list order: each goes before the first already placed card it comes before, so
// cards equal under every key keep their input order. find gives the youkai of a card (null: it sorts
// as "after" everything, so it stays behind the cards placed before it).
std::vector<std::string> sortCards(SortTypes type, const std::vector<std::string>& cards,
                                   const std::function<MyCharacter*(const std::string&)>& find);

// --- grouping ---------------------------------------------------------------------------------------------------

// The grouping a sort shows partition bars for.
enum class Grouping { None, Favourite, Rarity, Attribute, Species, Bond };
Grouping groupingOf(SortTypes type);
// The group keys of the sort, in the order the bars stand (numbers as text): favourite and bond "1"
// then "0"; the rarities of the table, highest first; attributes "1" to "5"; the species of the table,
// lowest first. Empty for a sort without groups.
std::vector<std::string> groupKeys(SortTypes type);
// The youkai's value under the grouping (the favourite and bond flags as "1" and "0").
std::string groupValue(Grouping grouping, const MyCharacter& youkai);

// One cell of the laid-out list: a partition bar (of a group key) or a youkai (by its place in the
// youkai order).
struct Cell {
    bool bar = false;
    int index = 0;  // the group key's index for a bar, the youkai's index for a youkai
};
// Lays bars among the youkai whose group values are given in list order. When a youkai's value differs
// from the one before, every key from where the walk stopped up to and including the value gets a bar
// (so groups without youkai show too); a key that lies beyond the value in the keys' order stops the
// walk without a bar (a value the keys lack gets none, and its youkai stay under the bar before). The
// keys left after the last youkai get their bars at the end. Without keys there are no bars.
std::vector<Cell> layOut(const std::vector<std::string>& keys, const std::vector<std::string>& values);
// For each bar of the cells, the number of youkai cells between it and the next bar (or the end).
std::vector<int> barCounts(const std::vector<Cell>& cells);

// --- cells --------------------------------------------------------------------------------------------------------

// What a touch-mode code does to a cell (codes 0..6; other codes act as 0).
struct TouchMode {
    bool enabled = true;
    bool shownDisabled = false;
    std::optional<int> dark;  // the dark style to show, none for no dark display
    bool removeDark = false;
    bool shortTaps = true;
    bool costPlate = false;
};
TouchMode touchMode(int code);
// Applies the mode to the cell's button.
void applyTouchMode(TouchSprite* cell, int code);

// Errand flags of a cell: 0 not on an errand; 3 on one and the list covers errands; 1 on one otherwise.
// Bit 2 (value 2) means covered.
int errandFlags(bool onErrand, bool coverErrands);
inline bool coveredByErrand(int flags) { return (flags & 2) != 0; }

// Where a grid opens. gap: the list height less the content's (positive when the content is shorter);
// stored: the remembered offset (1 or more means none). None: at the grid's start.
std::optional<float> openingOffset(float gap, int stored);

// Lists of owned youkai travel to the server as one text: the card numbers joined by commas inside
// square brackets ("[12,7]"; "[]" for none).
std::string idsText(const std::vector<std::string>& cards);

// The colour type of the youkai count: red when the list holds more than the box allows.
int countColour(int count, int maximum);

}  // namespace youkailist
