// The start-up files every run reads: the message tables, the app settings, the two master tables the
// start-up and the battle read today, and the game's numbered sounds.

#include "CCTextRenderer.h"
#include "FontManager.h"
#include "Pieces.h"
#include "SampleTls.h"
#include "TopLayer.h"
#include "SoundManager.h"

#include <string>
#include <utility>
#include <vector>

namespace sample::core {

int rankExperience(int rank) { return 12 * (rank - 1) * (rank - 1) + 8 * (rank - 1); }
int rankMaxCost(int rank) { return 20 + 2 * rank; }
int rankMaxFriend(int rank) { return 20 + rank / 2; }
int rankMaxStamina(int rank) { return 19 + rank; }

namespace {

std::string configRow(const std::string& key, int intValue, const std::string& text) {
    return "\"" + key + "\":{\"config_key\":\"" + key + "\",\"int_value\":" + std::to_string(intValue) +
           ",\"string_value\":\"" + text + "\"}";
}

std::string configTable() {
    // The values the start-up, the footer, the notices, the shop and the other menu read, the extra life of bond levels 2
    // to 4 (per cent), and the battle's tunables
    // (tenths) at the battle's own built-in values.
    const std::vector<std::string> rows = {
        configRow("BOND_LEVEL_2", kBondLifePercent[0], ""),
        configRow("BOND_LEVEL_3", kBondLifePercent[1], ""),
        configRow("BOND_LEVEL_4", kBondLifePercent[2], ""),
        configRow("CAP_GEM", kCapGem, ""),
        configRow("HEAL_STAMINA_INTERVAL", 300, ""),
        configRow("NEAR_DEATH_TIME", 50, ""),
        configRow("NORMAL_GACHA_MIN_MATERIAL", kGachaMinMaterial, ""),
        configRow("POSSESION_ENERGY_ATTACK", 50, ""),
        configRow("POSSESION_ENERGY_DEFENSE", 500, ""),
        configRow("POSSESION_ENERGY_PER_SEC", 32, ""),
        configRow("SKILL_COMBO_TIME", 30, ""),
        configRow("SKILL_ENERGY_ATTACK", 100, ""),
        configRow("SKILL_ENERGY_DEFENSE", 300, ""),
        configRow("SKILL_ENERGY_PER_SEC", 35, ""),
        configRow("INFORMATION2_HEADER", 0, kInformationHeader),
        configRow("INFORMATION2_FOOTER", 0, kInformationFooter),
        configRow("EXCHANGEABLE_LEVEL", kExchangeableLevel, ""),
        // The gift code is shown; the item store is closed.
        configRow("HIDDEN_SERIALCODE_ANDROID", 0, ""),
        configRow("ITEM_STORE", 0, ""),
        // The rank rewards' page is the reply's text between these.
        configRow("RANKING_HEADER", 0, kRankingHeader),
        configRow("RANKING_FOOTER", 0, kRankingFooter),
        // The other menu's: no privacy page, no support address.
        configRow("PRIVACY_POLICY_URL", 0, ""),
        configRow("SUPPORT_MAIL_ADDRESS", 0, ""),
    };
    std::string json = "{\"mst_config\":{";
    for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
    return json + "}}";
}

std::string experienceTable() {
    std::string json = "{\"mst_experience\":[";
    for (int rank = 1; rank <= kMaxRank; ++rank) {
        json += std::string(rank > 1 ? "," : "") + "{\"experience\":" + std::to_string(rankExperience(rank)) +
                ",\"level\":" + std::to_string(rank) + ",\"max_cost\":" + std::to_string(rankMaxCost(rank)) +
                ",\"max_friend\":" + std::to_string(rankMaxFriend(rank)) +
                ",\"max_stamina\":" + std::to_string(rankMaxStamina(rank)) + "}";
    }
    return json + "]}";
}

}  // namespace

// Every sound the game names by number, as SoundManager names it, so that nothing it plays is missing:
// the effects and jingles from the title on, the music of every screen group and of the battles, and
// each youkai's voices (1 .. 25: the possession cut-in's are the last). Packaged, since the title plays
// some before any download; a later piece that gives a sound of its own replaces the tone here.
void addSounds(SampleDeployment& d) {
    constexpr int kEffects = 60, kJingles = 12, kMusic = 12, kVoices = 25;
    for (int n = 1; n <= kEffects; ++n) d.addSound(SoundManager::seFileName(n), 0.2, 400 + 10 * n).packaged();
    for (int n = world::kFirstSkillSound; n < world::kFirstSkillSound + world::kSkillSoundEffects; ++n)
        d.addSound(SoundManager::seFileName(n), 0.2, 300 + 20 * (n - world::kFirstSkillSound)).packaged();
    // The navigator's lines in a battle: a boss round's call (14, 15) and the result's (12, 13).
    for (int line = 12; line <= 15; ++line)
        d.addSound(SoundManager::voiceFileName("nekonavi", line), 0.3, 560 + 20 * line).packaged();
    for (int n = 1; n <= kJingles; ++n) d.addSound(SoundManager::jingleFileName(n), 0.5, 500 + 20 * n).packaged();
    for (int n = 1; n <= kMusic; ++n) d.addSound(SoundManager::bgmFileName(n), 1.0, 220 + 20 * n).packaged();
    for (int id = world::kFirstYoukai; id < world::kFirstYoukai + world::kYoukaiCount; ++id)
        for (int n = 1; n <= kVoices; ++n)
            d.addSound(SoundManager::voiceFileName(std::to_string(id), n), 0.3, 300 + 15 * n).packaged();
}

void add(SampleDeployment& d) {
    addSounds(d);
    d.addLink(FontManager::getTTFFontFile(FontManager::kTTFFontChiauHei), CCTextRenderer::systemFontPath())
        .packaged();
    // The game checks the server against the authority it ships.
    SampleTls tls = makeSampleTls(d.keys());
    d.addFile(TopLayer::kCaSource, tls.authority).packaged();
    d.setServerTls(std::move(tls.certificate), std::move(tls.privateKey));
    d.addPlist("plist/message.plist",
               {
                   {"sample_welcome", "歡迎回來，%s0！"},
                   // The errand hub's campaign line.
                   {"errand.campaign1", "差事大豐收 %s0"},
                   // The invitations screen's texts.
                   {"friend.inviteplaceholder", "請輸入邀請碼"},
                   {"friend.warning", "邀請獎勵將送到禮物箱。"},
                   {"friend.received", "獎勵已全部領取。"},
                   {"friend.notreceive", "再邀請 %s0 位好友可獲得獎勵（剩餘 %s1 次）。"},
               })
        .packaged();
    d.addPlist("plist/errormessage.plist",
               {
                   {"20000", "伺服器維護中，請稍後再試。"},
                   {"20001", "有新的版本，請更新應用程式。"},
                   {"20003", "帳號發生問題，請回到標題畫面。"},
                   {"20004", "資料不一致，請回到標題畫面。"},
                   {"30000", "發生錯誤。"},
                   {"30002", "連線逾時，請回到標題畫面。"},
                   {"30003", "登入已過期。"},
                   {"30004", "請重新啟動遊戲。"},
                   {"99999", "無法連線到伺服器。"},
               })
        .packaged();
    d.addPlist("plist/appsettings.enc", {{"101", std::to_string(kFrameSkip)},
                                         {"102", std::to_string(kCriticalCalcType)},
                                         {"103", std::to_string(kDefenseCalcType)}})
        .packaged();
    d.addMaster("mst_config", configTable()).packaged().downloaded();
    d.addMaster("mst_experience", experienceTable()).packaged().asZip();
}

}  // namespace sample::core
