/*
 * Checks that the files the game ships and the files its code asks for agree, and that each can be
 * used. NamesInTheCode reads the C++ sources with regular expressions and collects the file names
 * they load; Loader then loads names by kind and gathers failures together with logged errors.
 * Other tests walk the resource folders directly, measure decoded sounds for silence, clipping and
 * clean looping, and look for letters without a glyph. The sources have to be present when the
 * tests run.
 */
#include <cmath>
#include <filesystem>
#include <regex>

#include "Classes/Constants/Constants.h"
#include "Classes/Manager/CsvManager.h"
#include "Classes/Manager/ItemManager.h"
#include "Classes/Manager/SoundManager.h"
#include "Engine/Audio/Decoders.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/ParticleFile.h"
#include "Engine/Scene/SceneFile.h"
#include "Tests/Support/GameTest.h"

namespace {

namespace fs = std::filesystem;

const fs::path CLASSES = fs::path(TESTS_DIR) / ".." / "Classes";

/// Names that are built from a number in the code, and so can't be read off it.
std::vector<std::string> numberedNames() {
    std::vector<std::string> names;
    for (int count = 0; count <= 8; ++count) names.push_back(Constants::BonusListLayer::NUMBER(count));
    for (int bubble = 1; bubble <= 4; ++bubble) names.push_back("_" + std::to_string(bubble) + ".png");
    return names;
}

/// Asked of the texture loader ahead of time, by a name that nothing ever shows.
const std::set<std::string> NEVER_SHOWN{"SpriteSheet11.plist"};

bool endsWith(const std::string& name, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view ending) { return name.ends_with(ending); });
}

bool isSound(const std::string& name) {
    return endsWith(name, {".mp3", ".m4a"});
}

bool isFont(const std::string& name) {
    return endsWith(name, {".ttf", ".otf", ".ttc"});
}

// Sorts file names from other strings in the code by their ending. Tables ending in .csv are not
// among them, and Loader has no way to load those.
bool isLoaded(const std::string& name) {
    return isSound(name) || isFont(name) || endsWith(name, {".png", ".jpg", ".plist", ".csb"});
}

/// The text of a source file without its comments, which may mention files that nothing loads.
std::string codeOf(const fs::path& file) {
    const std::string text = FileSystem().read(file).value_or("");
    std::string code;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Strings are copied whole, so that a "//" inside one isn't taken for a comment. A
        // backslash skips two characters, which keeps an escaped quote from ending the string.
        if (text[i] == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            code += text.substr(i, end - i + 1);
            i = end;
        } else if (text.compare(i, 2, "//") == 0) {
            // Stops one short of the line break, so that the loop's own step lands on it and it is
            // kept. readDefinitions works line by line and needs the breaks. A comment at the very
            // end runs to the end of the text.
            i = std::min(text.find('\n', i), text.size()) - 1;
        } else {
            code += text[i];
        }
    }
    return code;
}

/// Interleaved stereo, as the mixer gets it; empty when nothing can be decoded.
std::vector<float> decodeWhole(const std::string& bytes) {
    std::vector<float> samples;
    const auto decoder = AudioDecoder::open(std::make_shared<const std::string>(bytes));
    if (!decoder) return samples;
    constexpr std::size_t CHUNK = SAMPLE_RATE * CHANNELS;
    // Reads a second at a time until a read comes back short, and cuts the buffer to what arrived.
    // A sound of 2.5 seconds takes three reads, the last one half full; one of exactly 2 seconds
    // ends on an empty third read.
    for (std::size_t read = CHUNK; read == CHUNK;) {
        samples.resize(samples.size() + CHUNK);
        read = decoder->read(std::span(samples).last(CHUNK));
        samples.resize(samples.size() - CHUNK + read);
    }
    return samples;
}

/// In seconds.
double lengthOf(const std::vector<float>& samples) {
    return static_cast<double>(samples.size()) / (SAMPLE_RATE * CHANNELS);
}

/// The loudest sample, as a share of full scale.
float peakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Of a stretch of interleaved samples, in dB below full scale.
float levelOf(std::span<const float> samples) {
    // The mean of the squares turned into dB: a steady 0.1 gives 0.01 and so -20 dB. The tiny
    // addend keeps the logarithm finite for pure silence, which comes out at -120 dB. The stretch
    // must not be empty.
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return static_cast<float>(10 * std::log10(sum / static_cast<double>(samples.size()) + 1e-12));
}

/// The file names that the game's code loads. A file name written out in the code counts, and so does a named constant
/// that the code refers to, qualified or, in its own class's files, by its bare name. A constant that is only defined,
/// or only compared with, may name a file that was never made.
class NamesInTheCode {
public:
    // Goes over the files twice, because a constant may be used in a file that is read before the
    // one defining it. The file's stem is kept as the owner, so a class's .h and .cpp both look up
    // bare names under the class's name.
    NamesInTheCode() {
        for (const auto& entry : fs::recursive_directory_iterator(CLASSES)) {
            if (!endsWith(entry.path().string(), {".h", ".cpp"})) continue;
            std::string code = codeOf(entry.path());
            readAliases(code);
            readDefinitions(code);
            files.emplace_back(entry.path().stem().string(), std::move(code));
        }
        for (const auto& [owner, code] : files) readUses(owner, code);
    }

    const std::set<std::string>& get() const { return names; }

private:
    using Key = std::pair<std::string, std::string>;

    template <typename Each>
    static void forEachMatch(const std::string& text, const std::regex& pattern, Each each) {
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) each(*match);
    }

    /// Keeps each constant under the innermost namespace or class that holds it, and blanks its definition out of the
    /// code, which is left to show only uses.
    void readDefinitions(std::string& code) {
        // Takes the last part of a qualified name, so "namespace A::B {" counts as B. The brace
        // has to be on the same line, with no semicolon before it.
        static const std::regex scopeLine(R"(^\s*(?:namespace|struct|class)\s+(?:[\w:]*::)?(\w+)[^;{]*\{)");
        static const std::regex definition(R"re(\b(\w+)\[\]\s*=\s*"([^"]*)")re");
        // One entry for each open brace, empty when the brace belongs to something other than a
        // named scope, such as a function body.
        std::vector<std::string> scopes;
        std::string uses;
        for (std::string line : Tarn::Common::splitString(code, "\n")) {
            std::smatch match;
            const std::string scope = std::regex_search(line, match, scopeLine) ? match[1].str() : "";
            if (std::regex_search(line, match, definition)) {
                const auto inner =
                    std::ranges::find_if(scopes.rbegin(), scopes.rend(), std::not_fn(&std::string::empty));
                // Only names of loadable files are kept, but the definition is cut from the line
                // either way. Otherwise its own text would count as a use in readUses.
                if (inner != scopes.rend() && isLoaded(match[2])) definitions[{*inner, match[1]}] = match[2];
                line = match.prefix().str() + match.suffix().str();
            }
            // The braces are counted after the definition is filed, so a constant belongs to a
            // scope opened on an earlier line.
            for (const char letter : line) {
                if (letter == '{') scopes.push_back(scope);
                if (letter == '}' && !scopes.empty()) scopes.pop_back();
            }
            uses += line + '\n';
        }
        code = std::move(uses);
    }

    void readAliases(const std::string& code) {
        // Keeps only the last part of the target, as definitions are filed under the innermost
        // name: "namespace M = A::B;" maps M to B. Files may give one alias different targets,
        // hence the multimap.
        static const std::regex alias(R"(\b(?:using|namespace)\s+(\w+)\s*=\s*(?:[\w:]*::)?(\w+)\s*;)");
        forEachMatch(code, alias, [&](const std::smatch& match) { aliases.emplace(match[1], match[2]); });
    }

    // Pairs that name no known constant are ignored, which lets the patterns in readUses match far
    // more than constants.
    void use(const std::string& scope, const std::string& name) {
        if (const auto found = definitions.find({scope, name}); found != definitions.end()) names.insert(found->second);
    }

    void readUses(const std::string& owner, const std::string& code) {
        static const std::regex literal(R"re("([\w./-]+\.\w+)")re");
        // Matches the last two parts of a qualified name: in A::B::C the lookahead turns down
        // A::B, and B::C is taken. The first group catches a comparison right before the pair, as
        // in "x == B::C", which is no use of the file.
        static const std::regex reference(R"(([=!]=\s*)?\b(\w+)::(\w+)\b(?!::))");
        // A name after a colon is left to the pattern above.
        static const std::regex bareName(R"((?:^|[^:\w])(\w+)\b)");
        forEachMatch(code, literal, [&](const std::smatch& match) {
            if (isLoaded(match[1])) names.insert(match[1]);
        });
        forEachMatch(code, reference, [&](const std::smatch& match) {
            if (match[1].matched) return;
            use(match[2], match[3]);
            for (auto [alias, last] = aliases.equal_range(match[2]); alias != last; ++alias)
                use(alias->second, match[3]);
        });
        forEachMatch(code, bareName, [&](const std::smatch& match) { use(owner, match[1]); });
    }

    std::map<Key, std::string> definitions;
    std::multimap<std::string, std::string> aliases;
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> names;
};

void forEachNode(const Node& root, const std::function<void(const Node&)>& each) {
    each(root);
    for (const RefPtr<Node>& child : root.getChildren()) forEachNode(*child, each);
}

/// Loads each file the way the game does, and lists what failed, with what the loaders logged.
class Loader {
public:
    explicit Loader(LogCapture& log) : log(log) {}

    void load(const std::string& name) {
        // Each name is tried once in a loader's life, so a picture shared by many scenes is loaded
        // and reported a single time.
        if (!tried.insert(name).second || NEVER_SHOWN.contains(name)) return;
        if (endsWith(name, {".png", ".jpg"})) return loadPicture(name);
        if (name.ends_with(".plist")) return loadParticles(name);
        if (name.ends_with(".csb")) return loadScene(name);
        if (isFont(name)) return loadFont(name);
        if (isSound(name)) return loadSound(name);
    }

    // Empties both the log and the list, so a later call reports only what has failed since.
    std::vector<std::string> takeFailures() {
        for (const std::string& error : log.takeErrors()) failures.push_back("logged: " + error);
        return std::exchange(failures, {});
    }

private:
    void loadPicture(const std::string& name) {
        Texture* texture = director().textures().get(name);
        if (texture && texture->getSize().width <= 0) failures.push_back(name + ": an empty picture");
    }

    void loadParticles(const std::string& name) {
        const auto bytes = director().files().readResource(name);
        // Nothing is added here for a file that can't be read; that is left to the errors in the
        // log.
        if (!bytes) return;
        std::string problem;
        const auto emitter = ParticleFile::parse(*bytes, problem);
        if (!emitter) return failures.push_back(name + ": " + problem);
        // Goes back through load, so the picture is checked by its own ending and only once.
        if (!emitter->texture.empty()) load(emitter->texture);
    }

    /// Every picture that a scene's nodes show, and so every particle file, is loaded as the scene is built.
    void loadScene(const std::string& name) {
        // The temporary pointer lives until the whole statement ends, which keeps the scene alive
        // during the walk.
        forEachNode(*RefPtr<SceneFile>(SceneFile::load(name)), [&](const Node& node) {
            if (const auto* image = dynamic_cast<const ImageView*>(&node); image && !image->getTextureName().empty())
                load(image->getTextureName());
        });
    }

    void loadFont(const std::string& name) {
        if (!director().fonts().hasGlyph(name, U'W')) failures.push_back(name + ": has no Latin letters");
    }

    void loadSound(const std::string& name) {
        const auto bytes = director().files().readResource(name);
        if (!bytes) return;
        // An MP3 starts with an ID3 tag or with the 0xff of a frame header; the cast matters
        // because a plain char may be signed and then never equals 0xff. An MP4 has "ftyp" after
        // its first four bytes. An .m4a renamed to .mp3 is thus reported.
        const bool isMp3 =
            bytes->starts_with("ID3") || (bytes->size() > 1 && static_cast<unsigned char>((*bytes)[0]) == 0xff);
        const bool isMp4 = bytes->size() > 8 && bytes->compare(4, 4, "ftyp") == 0;
        if (name.ends_with(".mp3") ? !isMp3 : !isMp4)
            failures.push_back(name + ": its content is not what its ending says");
        if (decodeWhole(*bytes).empty()) failures.push_back(name + ": no sound can be decoded from it");
    }

    LogCapture& log;
    std::set<std::string> tried;
    std::vector<std::string> failures;
};

class Resources : public GameTest {
protected:
    Resources() { player->launch(); }

    fs::path resources() const { return platform.resourceDirectory / "res"; }

    Loader loader{log};
};

TEST_F(Resources, TheCodeFindsWhatItNamesAmongItsFiles) {
    const std::set<std::string> names = NamesInTheCode().get();
    // Both checks guard the search itself: an empty set of names would pass the test with nothing
    // loaded, and a constant taken for used by its definition alone would ask for files that
    // needn't exist.
    ASSERT_TRUE(names.contains(SoundManager::fileName::BGM_GAME)) << "the code's sources were not read";
    ASSERT_FALSE(names.contains(SoundManager::fileName::GULL)) << "a sound that nothing plays is taken for one";
    for (const std::string& name : names) loader.load(name);
    for (const std::string& name : numberedNames()) loader.load(name);
    EXPECT_THAT(loader.takeFailures(), testing::IsEmpty());
}

TEST_F(Resources, EveryItemHasItsPicturesInEachOfItsLooks) {
    const auto everyItem = [&] {
        for (const std::string& id : CsvManager::getInstance()->getCsvData("Item.csv")->getValues("id")) {
            const auto type = ItemType{Tarn::Common::stoi(id)};
            const std::string picture = ItemManager::getInstance()->getItemFileName(type);
            loader.load(picture);
            // Only the room's items go into the bar.
            if (type <= ItemType::SCOOP_2) loader.load(picture + ".png");
        }
    };
    everyItem();
    // The second round runs with two items used, which changes the pictures of items that depend
    // on them, such as the lamp on the battery pack. Names already tried are skipped.
    restart();
    play("given used 1007; given used 1023");
    player->launch();
    everyItem();
    EXPECT_THAT(loader.takeFailures(), testing::IsEmpty());
}

TEST_F(Resources, EveryFileOfEachKindLoads) {
    for (const auto& entry : fs::recursive_directory_iterator(resources())) {
        const std::string name = entry.path().filename().string();
        if (endsWith(name, {".csb", ".plist"}) || isSound(name)) loader.load(name);
    }
    // The table lists further files by name, which need not be of the kinds above.
    for (const std::string& name : CsvData::create("FileName.csv")->getValues("fileName")) loader.load(name);
    EXPECT_THAT(loader.takeFailures(), testing::IsEmpty());
}

// The reverse of the check on the code's names: a sound file that no code refers to is listed as
// unheard.
TEST_F(Resources, OnlySoundsThatThePlayerCanHearAreShipped) {
    const std::set<std::string> names = NamesInTheCode().get();
    std::vector<std::string> unheard;
    for (const auto& entry : fs::directory_iterator(resources() / "Sound")) {
        if (!names.contains(entry.path().filename().string())) unheard.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(unheard, testing::IsEmpty());
}

/// Ten milliseconds of stereo.
constexpr std::size_t MOMENT = SAMPLE_RATE * CHANNELS / 100;
/// What a listener takes for silence, in dB.
constexpr float SILENT = -45;

TEST_F(Resources, EverySoundStartsAtOnceAndNeverClips) {
    for (const auto& entry : fs::directory_iterator(resources() / "Sound")) {
        const std::string name = entry.path().filename().string();
        const std::vector<float> samples = decodeWhole(*FileSystem().read(entry.path()));
        // Has to stop the test, since taking the first MOMENT samples of anything shorter is
        // undefined.
        ASSERT_GT(samples.size(), MOMENT) << name;
        // The limit is -55 dB, ten below what counts as silence, so a sound may still be rising in
        // its first moment.
        EXPECT_GT(levelOf(std::span(samples).first(MOMENT)), SILENT - 10) << name << " starts late";
        EXPECT_LT(peakOf(samples), 0.9f) << name << " comes close to clipping";
    }
}

TEST_F(Resources, TheRoomLoopsOnWithoutAGapAndTheShortTracksEndInTime) {
    const auto decoded = [&](const char* name) { return decodeWhole(*director().files().readResource(name)); };
    const std::vector<float> room = decoded(SoundManager::fileName::BGM_GAME);
    EXPECT_GE(lengthOf(room), 60);
    std::vector<float> quiet;
    // Measures the track in half-second pieces, 50 moments each, so a minute gives 120. A shorter
    // rest at the end is left out, and the check on the last moment covers the end.
    for (std::size_t at = 0; at + 50 * MOMENT <= room.size(); at += 50 * MOMENT)
        quiet.push_back(levelOf(std::span(room).subspan(at, 50 * MOMENT)));
    EXPECT_GT(std::ranges::min(quiet), SILENT) << "half a second of silence";
    EXPECT_GT(levelOf(std::span(room).last(MOMENT)), SILENT) << "it fades out before it starts again";
    // Compares like with like: samples alternate between the two channels, so the first one
    // belongs with the one CHANNELS before the end, not with the very last.
    const float seam = std::abs(room.front() - room[room.size() - CHANNELS]);
    EXPECT_LT(seam, 0.05f) << "it clicks where it starts again";

    EXPECT_LE(lengthOf(decoded(SoundManager::fileName::BGM_STAGE_CLEAR)), 8);
    EXPECT_LE(lengthOf(decoded(SoundManager::fileName::CRY_GIRL_LONG)), 13);
}

/// Mixes what plays as a speaker would, and keeps the loudest sample.
class PeakMeter : public AudioOutput {
public:
    void advance(Mixer& mixer, float seconds) override {
        // Cuts to whole frames before multiplying by the channels, so the buffer never ends
        // halfway through a stereo pair.
        std::vector<float> samples(static_cast<std::size_t>(seconds * SAMPLE_RATE) * CHANNELS);
        mixer.mix(samples);
        peak = std::max(peak, peakOf(samples));
    }

    float peak = 0;
};

TEST_F(Resources, AnEffectAskedForAboveFullVolumePlaysNoLouderThanItWasMade) {
    const auto meter = std::make_shared<PeakMeter>();
    // Set before the restart, so that the relaunched game plays into the meter.
    platform.audio = meter;
    restart();
    enterRoom();
    const char* lid = SoundManager::fileName::DOOR_OPEN_OLD;
    const float made = peakOf(decodeWhole(*director().files().readResource(lid)));
    // The music is stopped and the peak set back to zero, so that only the effect is measured.
    // Played at the doubled volume it was asked for, it would peak well away from the file's own
    // level.
    director().audio().stopMusic();
    play("wait 0.1");
    meter->peak = 0;
    SoundManager::getInstance()->soundEffect(lid, 2.0f);
    play("wait 2.5");
    EXPECT_NEAR(meter->peak, made, 0.05f);
}

TEST_F(Resources, EveryLetterOfEveryTextHasAGlyph) {
    std::set<std::string> boxes;
    const auto check = [&](const std::string& text, const std::string& where) {
        for (const std::string_view letter : utf8::letters(text)) {
            // Control characters such as line breaks are never drawn and need no glyph.
            if (utf8::codePoint(letter) >= U' ' &&
                !director().fonts().hasGlyph(Constants::Font::OSAKA_MONO, utf8::codePoint(letter)))
                boxes.insert(std::string(letter) + " in " + where);
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(resources())) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".csv")) check(*FileSystem().read(entry.path()), name);
        if (!name.ends_with(".csb")) continue;
        forEachNode(*RefPtr<SceneFile>(SceneFile::load(name)),
                    [&](const Node& node) { check(textOf(node).value_or(""), SceneFile::pathOf(node)); });
    }
    // Comments are stripped first, as their letters never reach the screen.
    for (const auto& entry : fs::recursive_directory_iterator(CLASSES))
        check(codeOf(entry.path()), entry.path().filename());
    EXPECT_THAT(boxes, testing::IsEmpty());
}

}  // namespace
