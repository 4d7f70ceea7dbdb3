#pragma once
// The resume stream: what a battle in progress keeps so that it survives the application being closed,
// a defeat, the gem shop and a continue. It is the stream form of SOutil (little-endian ints and floats,
// 1-byte bools, length-prefixed strings), in this order: the app version, the six enemy slot positions,
// the target's enemy slot, round, combo and possession counters, the combo time, the 30 drop totals, the
// six player slots' effects, the youkai (slot index and card record per occupied player slot), the
// enemies (the same per occupied enemy slot), the four reserve buttons, the kill chain, the largest
// damage, the move count and the app version again as a trailer that is never read back.
//
// The bytes are untrusted: a stream is read only once it has been read whole into a scratch battle and
// found in bounds, so a damaged file starts the battle afresh and never leaves it half restored.

#include <array>
#include <string>

class BattleCard;
class CardBattleModel;

class BattleResume {
public:
    enum class Result {
        Usable,
        // The first four bytes are not the running app version.
        OtherVersion,
        // Short, corrupt or out of bounds.
        Damaged,
    };

    // Where the layer drew the six enemy slots; the model keeps no positions of its own.
    struct Layout {
        std::array<std::array<float, 2>, 6> enemySlots{};
    };

    static std::string write(const CardBattleModel& model, const Layout& layout, int appVersion);

    // Bounds besides the stream's own shape: player and enemy slot indices 0-5 and unique per side (so
    // at most six cards a side), the target slot -1-5, the round -1 to stageCount - 1 (no upper bound
    // when stageCount is negative: the stages are not known yet), every float finite.
    static Result check(const std::string& bytes, int appVersion, int stageCount);

    // Replaces the model's field with the stream's: every card on it leaves, the queue and the acting
    // flags are cleared, then counters, slot effects, youkai and enemies (a dead enemy is skipped) and
    // the kill chain come back. Nothing changes unless the result is Usable.
    static Result read(const std::string& bytes, int appVersion, int stageCount, CardBattleModel& model,
                       Layout* layout);

    // The stream enciphered into a file under the resume-file key; false (logged) when the key is not
    // set or the file cannot be written. A crash mid-write leaves the previous file.
    static bool writeFile(const std::string& bytes, const std::string& path);
    // The deciphered bytes; false when the file is missing or not a whole enciphered file, or the key
    // is not set.
    static bool readFile(const std::string& path, std::string* bytes);

private:
    // Reads the whole stream into a model whose field is empty; false at the first fault.
    static bool readInto(const std::string& bytes, int stageCount, CardBattleModel& model, Layout& layout);
    static void clearField(CardBattleModel& model);
};
