// Language texts: TextTranslation.Read, which reads the language file again only once its folder
// changed and parses it again only when its content did, against ReadUncached, which reads and
// parses it on every call.
// The data folder is a temporary copy of the packaged files ($SCRAPYARD_BENCH_DIR, else the
// system's temporary folder).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "localisation/DeviceLanguage.h"
#include "localisation/TextTable.h"
#include "localisation/TextTranslation.h"
#include "platform/DataFolder.h"

namespace {

namespace fs = std::filesystem;

class LanguageFolder {
  public:
    LanguageFolder() {
        const char* env = std::getenv("SCRAPYARD_BENCH_DIR");
        std::string base = env && *env ? env : fs::temp_directory_path().string();
        std::string pattern = base + "/scrapyard-bench-XXXXXX";
        if (char* made = mkdtemp(pattern.data())) path_ = made;
        engine::DataFolder(path_);
        fs::create_directories(path_ + "/Languages");
        for (const auto& entry : fs::directory_iterator(std::string(SCRAPYARD_SOURCE_ASSETS) + "/Languages"))
            if (entry.path().extension() == ".csv")
                fs::copy_file(entry.path(), path_ + "/Languages/" + entry.path().filename().string());
    }
    ~LanguageFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }

  private:
    std::string path_;
};

const char* const kLanguages[] = {"English", "Hindi"};  // shortest and longest file in bytes

template <std::string (*ReadText)(int)>
void Reading(benchmark::State& state) {
    LanguageFolder folder;
    DeviceLanguage::Set(kLanguages[state.range(0)]);
    int value = int(state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(ReadText(value));
    state.SetLabel(kLanguages[state.range(0)]);
}

void BM_Read(benchmark::State& state) {
    Reading<&TextTranslation::Read>(state);
}
void BM_ReadUncached(benchmark::State& state) {
    Reading<&TextTranslation::ReadUncached>(state);
}

// What the cache saves when the whole file is parsed.
void BM_ParseWholeFile(benchmark::State& state) {
    LanguageFolder folder;
    DeviceLanguage::Set(kLanguages[state.range(0)]);
    std::string text =
        *TextTranslation::ReadFileText(TextTranslation::LanguageFile(kLanguages[state.range(0)]));
    for (auto _ : state) benchmark::DoNotOptimize(TextTable::Parse(text).Text(49));
    state.SetLabel(kLanguages[state.range(0)]);
}

BENCHMARK(BM_Read)->ArgsProduct({{0, 1}, {1, 49}});
BENCHMARK(BM_ReadUncached)->ArgsProduct({{0, 1}, {1, 49}});
BENCHMARK(BM_ParseWholeFile)->Arg(0)->Arg(1);

}  // namespace
