// lv_sample --out DIR [--settings FILE]
//
// Writes the sample deployment (SampleDeployment.h) into DIR, which must not exist yet or be empty. The
// two file keys come from the settings file (data_key, battle_key) or from LV_DATA_KEY and LV_BATTLE_KEY,
// which win, as in the runner; the deployment's own settings.conf carries them on, and the won-battle
// digest's labels (win_digest_labels, LV_WIN_DIGEST_LABELS) when they are given. Nothing secret is
// printed. Exit status: 0 when written, 1 when it cannot be written, 2 for bad arguments, an unreadable
// settings file or a missing key.

#include "AppConfig.h"
#include "SampleDeployment.h"

#include <cstdio>
#include <string>

namespace {

int usage(const std::string& why) {
    std::fprintf(stderr, "lv_sample: %s\nusage: lv_sample --out DIR [--settings FILE]\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, settings;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        std::string* target = a == "--out" ? &out : a == "--settings" ? &settings : nullptr;
        if (!target) return usage("unknown argument '" + a + "'");
        if (i + 1 >= argc || !*argv[i + 1]) return usage(a + " needs a value");
        *target = argv[++i];
    }
    if (out.empty()) return usage("no --out folder");
    AppConfig& config = AppConfig::shared();
    if (!settings.empty() && !config.loadFile(settings)) return usage("cannot read the settings file '" + settings + "'");
    const auto dataKey = config.require(AppConfig::kDataKey);
    const auto battleKey = config.require(AppConfig::kBattleKey);
    if (!dataKey || !battleKey)
        return usage(std::string("the setting '") + (dataKey ? AppConfig::kBattleKey : AppConfig::kDataKey) +
                     "' is missing: give it in the settings file or set " +
                     AppConfig::environmentName(dataKey ? AppConfig::kBattleKey : AppConfig::kDataKey));

    sample::SampleDeployment deployment(
        {*dataKey, *battleKey, config.getString(AppConfig::kWinDigestLabels)});
    sample::buildSample(deployment);
    std::string error;
    if (!deployment.write(out, &error)) {
        std::fprintf(stderr, "lv_sample: %s\n", error.c_str());
        return 1;
    }
    std::printf("lv_sample: wrote the sample deployment to %s\n", out.c_str());
    return 0;
}
