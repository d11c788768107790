/*
 * Turns the packed level list into checked entries, or into one message that says where the fault
 * lies. Load reads the text and hands it to Parse, which takes each level through ParseLevel and
 * ParseStage and then rehearses it in Check before keeping it. Faults travel up as CatalogueError,
 * and Load turns them into a null result with the message. Load also keeps the last good catalogue
 * together with its text, and asks for the completeness that Parse alone does not demand.
 */
#include "content/levels/LevelCatalog.h"

#include <algorithm>
#include <optional>
#include <set>

#include "content/PlaceholderScenes.h"
#include "content/car/CarModelCatalog.h"
#include "content/car/CarPlan.h"
#include "content/levels/StageFactories.h"
#include "content/levels/StageFields.h"
#include "content/levels/StageKit.h"
#include "content/levels/StageSequence.h"
#include "level/LevelManager.h"
#include "level/LoadingScene.h"
#include "platform/IPackedFiles.h"
#include "platform/Services.h"

namespace content {
namespace {

// Relies on the InfoImage values running from 0 without gaps.
std::optional<InfoImage> IconNamed(const std::string& name) {
    for (int i = 0; i < kInfoImageCount; ++i)
        if (InfoImageName(static_cast<InfoImage>(i)) == name) return static_cast<InfoImage>(i);
    return std::nullopt;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// The car index whose level a restoration scene is, by the rule the purchase and sale scenes
// route with; the first level's variants all restore car 0. None for a one-time offer car.
std::optional<int> RoutedCar(const std::string& scene) {
    // The per-car routes are tried first, and the first match wins.
    for (int car = 0; car < CarModelCatalog::kModelCount; ++car)
        if (LevelManager::LevelSceneOfCar(car) == scene) return car;
    for (int variant = 0; variant < 4; ++variant)
        if (LoadingScene::FirstLevel(variant) == scene) return 0;
    return std::nullopt;
}

std::vector<CarModel> AllModels() {
    std::vector<CarModel> models;
    for (int i = 0; i < CarModelCatalog::kModelCount; ++i) models.push_back(CarModelCatalog::Get(i));
    return models;
}

}  // namespace

// The result points into a static that lives on between calls. Loading changed text replaces or
// clears it, so entry pointers taken from an earlier Load must not be kept across such a call.
const LevelCatalog* LevelCatalog::Load(std::string* error) {
    static std::string loadedText;
    static std::optional<LevelCatalog> loaded;
    std::optional<std::string> text = engine::Services::PackedFiles().ReadText(kFile);
    if (!text) {
        if (error) *error = std::string(kFile) + ": missing from the assets";
        return nullptr;
    }
    // Both tests matter. After good text A and then faulty text B, loadedText still holds A but
    // loaded is empty, so a return to A is parsed again.
    if (loaded && *text == loadedText) return &*loaded;
    try {
        loaded = Parse(*text);
        // By now the new catalogue is already in loaded; if a scene is missing, the handler below
        // clears it again.
        if (std::string missing = loaded->Missing(); !missing.empty())
            throw CatalogueError(std::string(kFile) + ": no entry for " + Quoted(missing) +
                                 ", which the game opens");
        // Stored only after every check has passed, so the text always belongs to a catalogue that
        // was accepted.
        loadedText = *text;
        return &*loaded;
    } catch (const CatalogueError& e) {
        // When Parse throws, loaded still holds the previous catalogue, which must not stand in
        // for the faulty file.
        loaded.reset();
        if (error) *error = e.what();
        return nullptr;
    }
}

// Stops at the first fault. Scenes without an entry are not noticed here; only Load looks for
// them.
LevelCatalog LevelCatalog::Parse(const std::string& text, const std::string& source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax fault or a number too large to hold
        throw CatalogueError(source + ": not valid JSON (" + e.what() + ")");
    }
    // The order of the tests counts: indexing root with a missing key would insert a null, and
    // indexing a list by name would throw the library's own error.
    if (!root.is_object() || !root.contains("levels") || !root["levels"].is_array())
        throw CatalogueError(source + ": needs a list \"levels\"");
    std::vector<std::string> known = PlaceholderScenes::LevelNames();
    PrepareCarPlans();
    LevelCatalog catalog;
    std::set<std::string> seen;
    for (size_t i = 0; i < root["levels"].size(); ++i) {
        const nlohmann::json& level = root["levels"][i];
        // Counts from 1 for the reader, and serves until the entry proves to have a scene name to
        // be called by.
        std::string where = source + ": level " + std::to_string(i + 1);
        if (level.is_object() && level.contains("scene") && level["scene"].is_string())
            where = source + ": " + Quoted(level["scene"].get<std::string>());
        LevelEntry entry = catalog.ParseLevel(level, where);
        if (std::find(known.begin(), known.end(), entry.scene) == known.end())
            throw CatalogueError(where + ": no route opens a scene of that name");
        // Find returns the first match, so a second entry for the same scene could never be
        // reached.
        if (!seen.insert(entry.scene).second) throw CatalogueError(where + ": listed twice");
        // Comes before the move below, which empties the entry.
        Check(entry, where);
        catalog.levels_.push_back(std::move(entry));
    }
    return catalog;
}

LevelEntry LevelCatalog::ParseLevel(const nlohmann::json& level, const std::string& where) const {
    StageFields fields(level, where);
    LevelEntry entry;
    entry.scene = fields.Text("scene");
    float car = fields.Number("car");
    // The round trip through int rejects fractions: 2.5 becomes 2 and no longer matches.
    if (car != float(int(car)) || car < 0 || car >= CarModelCatalog::kModelCount)
        fields.Fail("car", "must be a car model from 0 to " +
                               std::to_string(CarModelCatalog::kModelCount - 1) + ", not " +
                               level["car"].dump());
    entry.car = int(car);
    // A scene without a routed car may name any model; a variant of the first level must name car
    // 0.
    if (std::optional<int> routed = RoutedCar(entry.scene); routed && *routed != entry.car)
        fields.Fail("car", "must be " + std::to_string(*routed) + ": the game opens " + Quoted(entry.scene) +
                               " for car " + std::to_string(*routed) + ", not " + std::to_string(entry.car));
    fields.Accept("stages");
    // Has to precede the lookup below, since indexing a const JSON object with a missing key is
    // undefined.
    if (!level.contains("stages")) fields.Fail("missing field \"stages\"");
    const nlohmann::json& stages = level["stages"];
    if (!stages.is_array() || stages.empty()) fields.Fail("stages", "must be a list of at least one stage");
    fields.CheckAllRead();
    for (size_t i = 0; i < stages.size(); ++i)
        entry.stages.push_back(ParseStage(stages[i], where + ", stage " + std::to_string(i + 1)));
    return entry;
}

// Reads only what all stages share. The mechanic's own fields are not judged until Check runs the
// stage's factory.
StageEntry LevelCatalog::ParseStage(const nlohmann::json& stage, const std::string& where) {
    StageFields fields(stage, where);
    if (!stage.is_object()) fields.Fail("must be an object with a \"mechanic\"");
    StageEntry entry;
    entry.mechanic = fields.Text("mechanic");
    if (!StageFactories::Find(entry.mechanic))
        fields.Fail("unknown mechanic " + Quoted(entry.mechanic) +
                    " (known: " + Joined(StageFactories::Names()) + ")");
    entry.bar = fields.Flag("bar", false);
    if (entry.bar) {
        std::string icon = fields.Text("icon");
        std::optional<InfoImage> image = IconNamed(icon);
        // The next line dereferences image, so this relies on Fail not returning.
        if (!image) fields.Fail("icon", "names no bar icon: " + Quoted(icon));
        entry.icon = *image;
    } else if (fields.Has("icon")) {
        fields.Fail("icon", "belongs only to a stage with its own bar segment (\"bar\": true)");
    }
    // The whole object is kept, including the shared fields already read above.
    entry.fields = stage;
    return entry;
}

void LevelCatalog::PrepareCarPlans() {
    CarPlan::Prepare(AllModels());
}

void LevelCatalog::PrepareCarPlansSoon() {
    CarPlan::PrepareSoon(AllModels());
}

// One kit serves the whole level, so what a stage does to the car counts for those after it: a
// lever stage that drops a door marks it as gone, and a second lever stage on that door fails. No
// scene is built, as the factories return once their checks are done.
void LevelCatalog::Check(const LevelEntry& level, const std::string& where) {
    StageKit kit(CarModelCatalog::Get(level.car));
    StageSequence::Run(kit, level, nullptr, where);
}

std::string LevelCatalog::Missing() const {
    for (const std::string& scene : PlaceholderScenes::LevelNames())
        if (!Find(scene)) return scene;
    return {};
}

// The pointer leads into levels_ and holds only as long as this catalogue keeps its entries.
const LevelEntry* LevelCatalog::Find(const std::string& scene) const {
    for (const LevelEntry& level : levels_)
        if (level.scene == scene) return &level;
    return nullptr;
}

}  // namespace content
