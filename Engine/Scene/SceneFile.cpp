#include "Engine/Scene/SceneFile.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Director.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/LoadingBar.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr int FORMAT = 1;
constexpr std::size_t DEEPEST_NESTING = 64;
constexpr float LARGEST_NUMBER = 1e6f;

/// Builds the document as usual, but refuses the nesting and the claimed lengths that would exhaust stack or memory.
class BoundedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    BoundedParser(Json& document, std::size_t fileSize) : json_sax_dom_parser(document), fileSize(fileSize) {}

    // The check comes before the base call, so an oversized length is refused before the document
    // acts on it. Returning false stops the parse.
    bool start_object(std::size_t length) { return enter(length) && json_sax_dom_parser::start_object(length); }
    bool start_array(std::size_t length) { return enter(length) && json_sax_dom_parser::start_array(length); }
    bool end_object() { return leave() && json_sax_dom_parser::end_object(); }
    bool end_array() { return leave() && json_sax_dom_parser::end_array(); }

private:
    // Each element takes at least one byte, so no honest length exceeds the file size. The 64th
    // level still passes and the 65th fails.
    bool enter(std::size_t length) { return ++depth <= DEEPEST_NESTING && length <= fileSize; }
    bool leave() { return depth-- > 0; }

    std::size_t fileSize;
    std::size_t depth = 0;
};

float number(const Json& value) {
    const auto result = value.get<double>();
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // as well.
    if (!(std::abs(result) <= LARGEST_NUMBER)) throw std::runtime_error("a number is out of range");
    return static_cast<float>(result);
}

float number(const Json& object, const char* key, float otherwise) {
    return object.contains(key) ? number(object.at(key)) : otherwise;
}

// Clamping comes before the cast because converting an out-of-range float to an integer is
// undefined: 300 gives 255 and -5 gives 0.
std::uint8_t channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

template <class Pair>
Pair pair(const Json& list, std::size_t first = 0) {
    // A list that is too short makes at() throw. For a rect of [10, 20, 64, 32], first = 0 gives
    // 10, 20 and first = 2 gives 64, 32.
    return {number(list.at(first)), number(list.at(first + 1))};
}

Node* createOfKind(const std::string& kind, const Json& description) {
    if (kind == "image" || kind == "sprite") return ImageView::create();
    if (kind == "button") return Button::create();
    if (kind == "text") return Text::create();
    if (kind == "bar") return LoadingBar::create();
    if (kind == "scroll") return ScrollView::create();
    if (kind == "list") return ListView::create();
    if (kind == "particle") return ParticleSystem::create(description.at("file").get<std::string>());
    if (kind == "node") return Node::create();
    throw std::runtime_error("unknown kind \"" + kind + '"');
}

void readText(Text& text, const Json& description) {
    const Json& color = description.value("color", Json{255, 255, 255});
    const std::string align = description.value("align", "left");
    text.setFontSize(number(description, "size", Text::DEFAULT_FONT_SIZE));
    text.setTextColor({channel(number(color.at(0))), channel(number(color.at(1))), channel(number(color.at(2)))});
    text.setAlignment(align == "center" ? TextAlign::CENTER : align == "right" ? TextAlign::RIGHT : TextAlign::LEFT);
    text.setString(description.value("string", ""));
}

/// Follows the node being read, for the sake of an error, and gathers the pictures to decode.
struct Reading {
    Node* node;
    std::vector<std::string> pictures;
};

void readPicture(Node& node, const Json& picture, Reading& reading) {
    auto* image = dynamic_cast<ImageView*>(&node);
    // The root is a plain node, so a nameless child at its origin shows its artwork.
    if (!image) node.addChild(image = ImageView::create());
    // The reference holds only until the next picture is added, as the vector may then reallocate.
    const std::string& file = reading.pictures.emplace_back(picture.at("file").get<std::string>());
    image->setPicture(file, {pair<Vec2>(picture.at("rect")), pair<Size>(picture.at("rect"), 2)});
}

void readContent(Node& node, const Json& description, Reading& reading) {
    if (description.contains("picture")) readPicture(node, description.at("picture"), reading);
    if (!description.contains("text")) return;
    if (auto* button = dynamic_cast<Button*>(&node)) {
        readText(*button->getTitleLabel(), description.at("text"));
        // Overrides the alignment that readText has just set, so a button's title is centred
        // whatever the file says.
        button->getTitleLabel()->setAlignment(TextAlign::CENTER);
    } else if (auto* text = dynamic_cast<Text*>(&node)) {
        // Relies on read having set the content size before the content.
        if (description.at("text").value("wrap", false)) text->setTextAreaSize(node.getContentSize());
        readText(*text, description.at("text"));
    }
}

/// How a path names a node among its siblings.
std::string stepTo(const std::string& name, int tag) {
    return name.empty() ? '#' + std::to_string(tag) : name;
}

int tagOf(const Json& description) {
    // The detour through float loses nothing: whole numbers are exact up to 2^24, far above
    // LARGEST_NUMBER.
    return static_cast<int>(number(description, "tag", Node::NO_TAG));
}

/// Lets a picture or a particle file that can't be used name the node that wanted it, while the file is read.
class Requester {
public:
    Requester() : files(director().files()), before(files.getRequester()) {}
    Requester(const Requester&) = delete;
    Requester& operator=(const Requester&) = delete;
    // Puts the earlier requester back even when an exception ends the reading.
    ~Requester() { files.setRequester(before); }

    void set(std::string path) { files.setRequester(std::move(path)); }

private:
    FileUtils& files;
    std::string before;
};

// The node must already be attached to its parent, since pathOf climbs the parents. Recursion is
// bounded by the parser: the root object is at level 2 and each generation adds an array and an
// object, so at most 31 generations fit below it.
void read(Node& node, const Json& description, Reading& reading, Requester& requester) {
    reading.node = &node;
    node.setName(description.value("name", ""));
    node.setTag(tagOf(description));
    // Needs the name and tag set just above, which form the last step of the path.
    requester.set(SceneFile::pathOf(node));
    node.setPosition(pair<Vec2>(description.at("position")));
    node.setContentSize(pair<Size>(description.at("size")));
    node.setAnchorPoint(pair<Vec2>(description.at("anchor")));
    node.setScale(number(description, "scale", 1));
    node.setRotation(number(description, "rotation", 0));
    node.setOpacity(channel(number(description, "opacity", OPAQUE)));
    node.setVisible(description.value("visible", true));
    if (auto* widget = dynamic_cast<Widget*>(&node)) widget->setTouchEnabled(description.value("touch", false));
    readContent(node, description, reading);

    if (!description.contains("children")) return;
    for (const Json& childDescription : description.at("children")) {
        // The previous child left this pointing into its own subtree. Until the next child exists,
        // an error belongs to the parent.
        reading.node = &node;
        // The path is put together by hand because creating a particle system already names its
        // file, before the child has a name or parent.
        requester.set(SceneFile::pathOf(node) + '/' +
                      stepTo(childDescription.value("name", ""), tagOf(childDescription)));
        Node* child = createOfKind(childDescription.value("kind", "image"), childDescription);
        node.addChild(child);
        read(*child, childDescription, reading, requester);
    }
}

}  // namespace

SceneFile* SceneFile::load(const std::string& fileName) {
    const auto bytes = director().files().readResource(fileName);
    return bytes ? parse(fileName, *bytes) : createStandIn(fileName);
}

SceneFile* SceneFile::parse(const std::string& fileName, const std::string& bytes) {
    SceneFile* root = createRoot(fileName);
    // Declared outside the try block so that the handler can still tell which node was being read.
    Reading reading{root};
    try {
        Json document;
        BoundedParser parser(document, bytes.size());
        if (!Json::sax_parse(bytes, &parser, Json::input_format_t::cbor)) throw std::runtime_error("not a scene file");
        if (document.at("format") != FORMAT) throw std::runtime_error("unknown format");
        Requester requester;
        read(*root, document.at("root"), reading, requester);
        director().textures().decodeTogether(reading.pictures);
        return root;
    } catch (const std::exception& error) {
        director().files().reportBadResource(fileName, "damaged at " + pathOf(*reading.node) + ": " + error.what());
        return createStandIn(fileName);
    }
}

SceneFile* SceneFile::createRoot(const std::string& fileName) {
    static unsigned loadCount = 0;
    auto* root = make<SceneFile>();
    root->fileName = fileName;
    root->serialNumber = ++loadCount;
    return root;
}

SceneFile* SceneFile::createStandIn(const std::string& fileName) {
    SceneFile* root = createRoot(fileName);
    // Marks the root so that failed look-ups on it add no errors to the one already reported.
    root->standIn = true;
    return root;
}

std::string SceneFile::pathOf(const Node& node) {
    // The climb ends at the nearest scene file root, so a scene placed inside another gives paths
    // from its own file name.
    if (const auto* root = dynamic_cast<const SceneFile*>(&node)) return root->fileName;
    const std::string step = stepTo(node.getName(), node.getTag());
    return node.getParent() ? pathOf(*node.getParent()) + '/' + step : step;
}

}  // namespace engine
