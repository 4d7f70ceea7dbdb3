/*
 * Holds the sorting, grouping and cell rules as functions that keep no state of their own; the
 * sort key lives in the user defaults. A list is made by sorting the cards, taking groupKeys for
 * the sort and groupValue for each youkai, and passing both to layOut, whose cells barCounts then
 * counts. Cells are switched separately: a numeric code becomes a TouchMode, which applyTouchMode
 * puts on a button.
 */
#include "CharacterListRules.h"

#include <algorithm>
#include <cstdlib>

#include "CCUserDefault.h"
#include "CharacterInfo.h"
#include "GameManager.h"
#include "MyCharacter.h"
#include "RarityInfos.h"
#include "RowSearch.h"
#include "SpeciesInfos.h"
#include "TouchSprite.h"

namespace youkailist {

namespace {

GameManager* hub() { return GameManager::sharedGameManager(); }

// Reads one number of the youkai's master row through a member pointer. A youkai without a row
// gives 0, which groupValue turns into the text "0".
int rowValue(const MyCharacter& youkai, int (CharacterInfo::*get)() const) {
    const CharacterInfo* row = youkai.getCharacterInfo();
    return row ? (row->*get)() : 0;
}

}  // namespace

SortTypes storedSort() {
    return static_cast<SortTypes>(CCUserDefault::sharedUserDefault()->getIntegerForKey(kSortKey, kDefaultSort));
}

void storeSort(SortTypes type) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(kSortKey, type);
}

int compareChained(const MyCharacter* a, const MyCharacter* b, SortTypes type) {
    const int primary = MyCharacter::compare(a, b, type);
    // The answer 2 means a tie, so only then are the tie-break keys asked, and the first one that
    // decides wins. A tie key equal to the primary key just ties again and costs one more compare.
    if (primary != 2) return primary;
    for (SortTypes tie : kTieBreaks) {
        const int answer = MyCharacter::compare(a, b, tie);
        if (answer != 2) return answer;
    }
    return 2;
}

std::vector<std::string> sortCards(SortTypes type, const std::vector<std::string>& cards,
                                   const std::function<MyCharacter*(const std::string&)>& find) {
    struct Entry {
        std::string cardNo;
        MyCharacter* youkai;
    };
    std::vector<Entry> placed;
    placed.reserve(cards.size());
    // Without find every youkai is null, the comparison is false for every pair and the cards come
    // back in their input order.
    for (const std::string& cardNo : cards) placed.push_back({cardNo, find ? find(cardNo) : nullptr});
    // Inserting each card before the first placed one it comes before, over a list kept in order, puts it
    // after every card it does not come before: that is a stable sort by "comes before", done here in
    // n log n compares so that a box of hundreds sorts within a frame.
    std::stable_sort(placed.begin(), placed.end(), [type](const Entry& x, const Entry& y) {
        return x.youkai && y.youkai && compareChained(x.youkai, y.youkai, type) == 0;
    });
    std::vector<std::string> out;
    out.reserve(placed.size());
    for (Entry& e : placed) out.push_back(std::move(e.cardNo));
    return out;
}

// --- grouping ---------------------------------------------------------------------------------------------------

Grouping groupingOf(SortTypes type) {
    switch (type) {
        case kSortCharacterFavorite: return Grouping::Favourite;
        case kSortCharacterRarity: return Grouping::Rarity;
        case kSortCharacterAttribute: return Grouping::Attribute;
        case kSortCharacterSpecies: return Grouping::Species;
        case kSortCharacterBond: return Grouping::Bond;
        default: return Grouping::None;
    }
}

std::vector<std::string> groupKeys(SortTypes type) {
    std::vector<int> numbers;
    switch (groupingOf(type)) {
        case Grouping::Favourite:
        case Grouping::Bond: return {"1", "0"};
        case Grouping::Attribute: return {"1", "2", "3", "4", "5"};
        case Grouping::Rarity:
            if (RarityInfos* rarities = hub()->getRarityInfos())
                lvdata::forEach<RarityInfo>(rarities->getmst_rarity(),
                                            [&](RarityInfo* row) { numbers.push_back(row->getrarity()); });
            // Sorting has to come before the unique call below, which drops only neighbouring
            // duplicates: 5, 3, 5 becomes 5, 5, 3 and then 5, 3.
            std::sort(numbers.begin(), numbers.end(), std::greater<>());
            break;
        case Grouping::Species:
            if (SpeciesInfos* species = hub()->getSpeciesInfos())
                lvdata::forEach<SpeciesInfo>(species->getmst_species(),
                                             [&](SpeciesInfo* row) { numbers.push_back(row->getid()); });
            std::sort(numbers.begin(), numbers.end());
            break;
        case Grouping::None: return {};
    }
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<std::string> keys;
    for (int n : numbers) keys.push_back(std::to_string(n));
    return keys;
}

std::string groupValue(Grouping grouping, const MyCharacter& youkai) {
    switch (grouping) {
        // The texts must match those of groupKeys exactly, because layOut compares them as strings
        // to find a value's own bar.
        case Grouping::Favourite: return youkai.getIsFavorite() ? "1" : "0";
        case Grouping::Rarity: return std::to_string(rowValue(youkai, &CharacterInfo::getrarity));
        case Grouping::Attribute: return std::to_string(rowValue(youkai, &CharacterInfo::getattribute));
        case Grouping::Species: return std::to_string(rowValue(youkai, &CharacterInfo::getspecies));
        case Grouping::Bond: return youkai.isKizunaAllOpened() ? "1" : "0";
        case Grouping::None: return {};
    }
    return {};
}

std::vector<Cell> layOut(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    std::vector<Cell> cells;
    cells.reserve(keys.size() + values.size());
    // The keys run in one direction (all the groupings' keys are numbers sorted one way): whether a
    // key lies beyond a value is read off the first and last keys.
    const bool descending = keys.size() > 1 && std::atol(keys.front().c_str()) > std::atol(keys.back().c_str());
    auto beyond = [descending](const std::string& key, const std::string& value) {
        const long k = std::atol(key.c_str()), v = std::atol(value.c_str());
        return descending ? k < v : k > v;
    };
    std::size_t next = 0;
    const std::string* previous = nullptr;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!keys.empty() && (!previous || *previous != values[i])) {
            // Take keys "5", "4", "3" and values "5", "3", "3". The first value lays bar 0 and
            // youkai 0; the second lays bar 1 for the empty group "4", then bar 2 and youkai 1;
            // the third equals the one before and adds only youkai 2. Since next only moves
            // forward, no key gets two bars.
            while (next < keys.size() && !beyond(keys[next], values[i])) {
                cells.push_back({true, static_cast<int>(next)});
                if (keys[next++] == values[i]) break;
            }
        }
        // Points into values, which is not changed during the walk, so the pointer stays valid.
        previous = &values[i];
        cells.push_back({false, static_cast<int>(i)});
    }
    while (next < keys.size()) cells.push_back({true, static_cast<int>(next++)});
    return cells;
}

std::vector<int> barCounts(const std::vector<Cell>& cells) {
    std::vector<int> counts;
    for (const Cell& c : cells) {
        if (c.bar)
            counts.push_back(0);
        else if (!counts.empty())
            ++counts.back();
    }
    return counts;
}

// --- cells --------------------------------------------------------------------------------------------------------

TouchMode touchMode(int code) {
    TouchMode m;
    switch (code) {
        case 1:
            m.enabled = false;
            m.shownDisabled = true;
            break;
        case 2:
            // Codes 2 and 3 show the same dark style; they differ in that 2 also turns short taps
            // off while 3 leaves the cell selectable.
            m.dark = 0;
            m.shortTaps = false;
            break;
        case 3: m.dark = 0; break;
        case 4: m.dark = 1; break;
        case 5:
            // The cost-over plate says why; the youkai itself is shown as it is.
            m.removeDark = true;
            m.shortTaps = false;
            m.costPlate = true;
            break;
        case 6:
            m.removeDark = true;
            m.shortTaps = false;
            break;
        default: break;
    }
    return m;
}

void applyTouchMode(TouchSprite* cell, int code) {
    if (!cell) return;
    const TouchMode m = touchMode(code);
    if (!m.enabled) {
        cell->setTouchDisableWithDisplay();
        return;
    }
    // Code 0 and unknown codes are handled apart from 2 to 6, because they restore the normal
    // display along with the touch instead of setting dark style and short taps one by one.
    if (code < 1 || code > 6) {
        cell->setTouchEnableWithDisplay();
        return;
    }
    cell->setTouchEnable();
    // Tests whether a style is set, not its value: style 0 is a real style and must still darken
    // the cell.
    if (m.dark) cell->enableDark(*m.dark);
    if (m.removeDark) cell->disableDark();
    if (m.shortTaps)
        cell->enableShortTouch();
    else
        cell->disableShortTouch();
}

int errandFlags(bool onErrand, bool coverErrands) {
    if (!onErrand) return 0;
    // 3 is the errand bit 1 together with the cover bit 2, which is the one coveredByErrand tests.
    return coverErrands ? 3 : 1;
}

std::optional<float> openingOffset(float gap, int stored) {
    // Content shorter than the list has one resting place, so the remembered offset does not
    // matter.
    if (gap > 0) return gap;
    if (stored > 0) return std::nullopt;
    // Offsets run from gap up to 0. With a gap of -500 a stored -200 is used as it is, while a
    // stored -800, left from a longer list, is held at -500.
    return std::max(static_cast<float>(stored), gap);
}

std::string idsText(const std::vector<std::string>& cards) {
    std::string text = "[";
    for (std::size_t i = 0; i < cards.size(); ++i) text += (i ? "," : "") + cards[i];
    return text + "]";
}

// A count equal to the maximum still has the normal colour.
int countColour(int count, int maximum) { return count > maximum ? 2 : 0; }

}  // namespace youkailist
