/*
 * Tests the compiler that turns SVG scenes and sheets into node descriptions and pictures. The
 * fixture writes small SVG files into a temporary folder, and the tests compile or preview them
 * and compare nodes and pixels. SVG measures y downwards from the page's top, while the expected
 * positions measure it upwards from the parent's lower left corner, so on the 100-high page a y of
 * 10 becomes 90. A nested node's numbers are also divided by its parent's scale.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Error.h"
#include "Files.h"
#include "Preview.h"
#include "Rasteriser.h"
#include "SceneFile.h"
#include "Sheet.h"

// Fontconfig and Pango keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:librsvg\n";
}

namespace assets {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr uint32_t RED = 0xffff0000;
constexpr uint32_t GREEN = 0xff00ff00;
constexpr uint32_t BLUE = 0xff0000ff;

/// A small Assets folder whose one scene is 200 x 100.
class AssetCompiler : public testing::Test {
protected:
    ~AssetCompiler() override { fs::remove_all(folder); }

    void props(const std::string& name, const std::string& defs) {
        writeFile(folder / "Props" / name, "<svg><defs>" + defs + "</defs></svg>");
    }

    const fs::path& draw(const std::string& body, const std::string& attributes = "") {
        writeFile(scene, "<svg width='200' height='100' " + attributes + ">" + body + "</svg>");
        return scene;
    }

    /// The root of the compiled scene.
    json compile(const std::string& body) {
        // The manifest stays in the folder between calls, so a second compile in one test replaces
        // what the first one stored.
        compileScene(Drawing(draw(body)), res, "Room").replace(folder / "manifest", res);
        return json::from_cbor(readFile(res / "Room/Attic.csb")).at("root");
    }

    /// As stored, with straight alpha.
    Bitmap readPng(const std::string& file) {
        png_image image{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_file(&image, (res / file).c_str())) << file;
        // libpng fills in the size first, and converts to the format set between the two calls.
        // BGRA bytes read as 0xAARRGGBB on a little-endian machine, like the colours above.
        image.format = PNG_FORMAT_BGRA;
        Bitmap bitmap(image.width, image.height);
        png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr);
        return bitmap;
    }

    // The process id keeps test processes that run side by side apart. `scene` and `res` are built
    // from `folder`, so it must be declared before them.
    const fs::path folder = fs::temp_directory_path() / ("windmere-assets-" + std::to_string(getpid()));
    const fs::path scene = folder / "Scenes/Attic.svg";
    const fs::path res = folder / "res";
};

json placeOf(const json& node) {
    return {node["position"], node["size"], node["anchor"]};
}

TEST_F(AssetCompiler, PlacesNodesFromTheirParentsCornerInTheirParentsUnits) {
    const json wall = compile(R"svg(
        <g inkscape:label="wall" data-box="20 10 160 80" data-anchor="0 0" data-scale="0.5">
          <g transform="translate(40 20) scale(2)">
            <rect inkscape:label="lid" x="5" y="5" width="20" height="10" data-pivot="5 5" data-scale="4"/>
          </g>
          <g inkscape:label="pair">
            <rect inkscape:label="a" x="30" y="60" width="10" height="10" fill="none" data-touch="true"/>
            <rect inkscape:label="b" width="20" height="10" fill="none" transform="translate(100 60) rotate(90)"/>
          </g>
          <circle inkscape:label="steam" cx="60" cy="40" r="8" fill="none" data-kind="particle" data-file="a.plist"/>
        </g>)svg")["children"][0];
    // The box spans y 10 to 90, so its lower edge is 100 - 90 = 10 up; its 160 x 80 divided by the
    // scale 0.5 gives 320 x 160.
    EXPECT_EQ(placeOf(wall), "[[20, 10], [320, 160], [0, 0]]"_json);

    const json lid = wall["children"][0];
    // On the page the lid covers x 50 to 90 and y 30 to 50, with its pivot at the top left, (50,
    // 30). From the wall's corner at (20, 90) that is 30 right and 60 up, or 60 and 120 at scale
    // 0.5. Its 40 x 20 is divided by 0.5 and by its own 4.
    EXPECT_EQ(placeOf(lid), "[[60, 120], [20, 10], [0, 1]]"_json);
    EXPECT_EQ(lid["picture"]["rect"], "[0, 0, 20, 10]"_json);

    const json pair = wall["children"][1];
    // The pair has no box of its own and spans its children: `a` starts at x 30, and `b`, turned
    // by 90 degrees, covers x 90 to 100 and y 60 to 80. That makes 70 x 20, doubled to 140 x 40.
    EXPECT_EQ(placeOf(pair), "[[90, 40], [140, 40], [0.5, 0.5]]"_json);
    EXPECT_EQ(pair["children"][0],
              R"({"kind": "image", "name": "a", "touch": true, "position": [10, 30], "size": [20, 20],
                  "anchor": [0.5, 0.5]})"_json);

    EXPECT_EQ(wall["children"][2]["position"], "[80, 100]"_json);
    EXPECT_EQ(wall["children"][2]["file"], "a.plist");
}

TEST_F(AssetCompiler, KeepsArtworkInTheOrderDrawnAndStoresEachPictureOnce) {
    const json box = compile(R"svg(
        <g inkscape:label="box">
          <rect width="200" height="100" fill="red"/>
          <circle inkscape:label="first" cx="20" cy="20" r="10"/>
          <rect x="50" width="10" height="10"/>
          <g><rect x="70" width="10" height="10"/><circle inkscape:label="second" cx="120" cy="20" r="10"/></g>
          <rect x="90" width="4" height="4"/>
        </g>)svg")["children"][0];
    const json& children = box["children"];
    std::vector<std::string> names;
    for (const json& child : children) names.push_back(child.value("name", ""));
    // The full red rectangle becomes the box's own picture. The rectangles at 50 and 70 lie
    // between the two circles and merge into one unnamed node, 30 wide, even though one sits in a
    // group.
    ASSERT_EQ(names, (std::vector<std::string>{"first", "", "second", ""}));
    EXPECT_EQ(children[1]["size"], "[30, 10]"_json);
    EXPECT_EQ(children[0]["picture"]["file"], children[2]["picture"]["file"]);
    EXPECT_EQ(box["picture"]["file"], "Room/Images/Attic-0.jpg");

    compile("<rect width='200' height='100'/>");
    EXPECT_EQ(std::distance(fs::directory_iterator(res / "Room/Images"), {}), 1) << "stale pictures stay behind";
}

TEST_F(AssetCompiler, PropsBringTheirOwnPaintsAndNodes) {
    props("Palette.svg", "<linearGradient id='shared'><stop stop-color='#00f'/></linearGradient>");
    props("Unused.svg", "");
    props("Toy.svg", R"svg(
        <linearGradient id="base"><stop stop-color="#f00"/></linearGradient><linearGradient id="paint" href="#base"/>
        <clipPath id="clip"><rect width="30" height="10"/></clipPath>
        <g id="toy" clip-path="url(#clip)">
          <rect width="10" height="10" fill="url(#paint)"/><rect x="10" width="10" height="10" style="fill:url(#shared)"/>
          <rect inkscape:label="tail" x="20" width="50" height="10" fill="currentColor"/>
        </g>)svg");
    draw(R"svg(<defs><linearGradient id="paint"><stop stop-color="#fff"/></linearGradient></defs>
            <rect width="200" height="100" fill="url(#paint)"/>
            <use inkscape:label="toy" href="../Props/Toy.svg#toy" x="100" y="50" color="#0f0"/>)svg");

    // From x 100 the pixels show in turn Toy.svg's own `paint` rather than the scene's, `shared`
    // from Palette.svg, the `color` set on the `use`, and past the clip at 130 the scene's white.
    const Bitmap shown = previewScene(scene, {});
    EXPECT_EQ(shown.at(105, 55), RED);
    EXPECT_EQ(shown.at(115, 55), BLUE);
    EXPECT_EQ(shown.at(125, 55), GREEN);
    EXPECT_EQ(shown.at(135, 55), 0xffffffff);
    EXPECT_EQ(previewScene(scene, {.hide = {"toy/tail"}}).at(125, 55), 0xffffffff);
    EXPECT_EQ(Drawing(scene).sources(), (std::set{scene, folder / "Props/Toy.svg", folder / "Props/Palette.svg"}));
}

TEST_F(AssetCompiler, ACroppedPictureEqualsItsPartOfTheWholePage) {
    // Fractional offsets, a repeating pattern and a width in per cent depend on the page's origin
    // or size, so they could differ if the crop were drawn as a page of its own.
    const Drawing drawing(draw(R"svg(
        <filter id="blur" x="-5" y="-5" width="11" height="11"><feGaussianBlur stdDeviation="3"/></filter>
        <pattern id="dots" width="3" height="3" patternUnits="userSpaceOnUse"><circle cx="1" cy="1" r="1"/></pattern>
        <g transform="translate(90.3 40.6) scale(4)">
          <rect width="5" height="5" fill="#f00" filter="url(#blur)"/><rect width="50%" height="5" fill="url(#dots)"/>
        </g>)svg"));
    const Bitmap whole = render(drawing, drawing.body(), drawing.page(), 1);
    const auto cropped = renderCropped(drawing, drawing.body(), drawing.page(), 1);
    ASSERT_TRUE(cropped);
    EXPECT_LT(cropped->covered.x, 70) << "the blur is cut";
    EXPECT_EQ(cropped->covered, whole.inked());
    EXPECT_TRUE(cropped->bitmap == whole.cut(cropped->place));
}

TEST_F(AssetCompiler, TranslucentPicturesHaveAClearMarginOfTheirOwnColour) {
    const json root = compile("<rect x='-5' y='10' width='15' height='10' fill='#0f0' opacity='.5' data-zoom='2'/>");
    // The page leaves x 0 to 10 and y 10 to 20. At two pixels to the unit, the clear pixel at each
    // uncut edge is 0.5 units, so the width is 10.5 and the lower edge 80 - 0.5 = 79.5.
    EXPECT_EQ(root["picture"]["rect"], "[0, 79.5, 10.5, 11]"_json) << "no margin where the page cuts it";
    const Bitmap stored = readPng(root["picture"]["file"]);
    ASSERT_EQ(stored.width, 21);
    EXPECT_EQ(stored.at(5, 5), 0x8000ff00);
    // Zero alpha but still green: smoothing between pixels at the edge would otherwise mix in
    // another colour.
    EXPECT_EQ(stored.at(20, 0), 0x0000ff00u);
}

TEST_F(AssetCompiler, ArtworkIsCutAtThePageUnlessItMayComeIntoView) {
    const json children = compile(R"svg(
        <g inkscape:label="cut"><rect y="90" width="10" height="50"/></g>
        <g inkscape:label="kept" data-overflow="20"><rect y="90" width="10" height="50"/></g>
        <g inkscape:label="list" data-kind="list" data-box="0 0 200 100">
          <g inkscape:label="row"><rect y="900" width="10" height="50"/></g>
        </g>)svg")["children"];
    // The rectangle runs from y 90 to 140: cut at the page's 100 it keeps 10, and with 20 of
    // overflow 30. The list's row stays whole, its centre at 100 - 925 = -825.
    EXPECT_EQ(children[0]["size"][1], 10);
    EXPECT_EQ(children[1]["size"][1], 30);
    EXPECT_EQ(placeOf(children[2]["children"][0]), "[[5, -825], [10, 50], [0.5, 0.5]]"_json);
}

TEST_F(AssetCompiler, LiveTextIsDescribedRatherThanPictured) {
    const json children = compile(R"svg(
        <g fill="#f80" font-size="5" transform="scale(2)">
          <text inkscape:label="note" x="90" y="20" text-anchor="end"><tspan>One</tspan><tspan dy="2em">Two</tspan></text>
          <text inkscape:label="story" data-box="0 0 50 20"/>
        </g>
        <g inkscape:label="ok" data-kind="button" data-box="0 0 60 30"><text data-title="true" y="20">OK</text></g>
        )svg")["children"];
    const json& note = children[0];
    // Size and place carry the group's scale: the font's 5 becomes 10, and x 90 becomes 180, where
    // the text ends. Each `tspan` here becomes a line.
    EXPECT_EQ(note["text"],
              R"({"string": "One\nTwo", "size": 10, "color": [255, 136, 0], "align": "right", "wrap": false})"_json);
    EXPECT_EQ(placeOf(note), "[[180, 54.36], [0, 0], [1, 0.5]]"_json);
    EXPECT_EQ(children[1]["text"]["wrap"], true);
    EXPECT_EQ(children[2]["text"]["string"], "OK");
    EXPECT_EQ(children[2]["touch"], true);
    for (const json& child : children) EXPECT_FALSE(child.contains("picture"));
}

TEST_F(AssetCompiler, ASheetGivesOneFileAPictureAndListsThemForPreloading) {
    Drawing sheet(draw(R"svg(
        <g inkscape:label="ball.png" data-box="-20 -10 40 20" transform="translate(100 50)">
          <circle r="8" fill="#00f"/><circle inkscape:label="lit" data-hidden="true" r="8" fill="#fff"/>
        </g>
        <rect inkscape:label="clear.png" width="4" height="4" fill="none"/>)svg",
                       "data-folder='Items' data-preload='true'"));
    compileSheet(sheet, res).replace(folder / "manifest", res);
    const Bitmap ball = readPng("Items/ball.png");
    ASSERT_EQ(std::pair(ball.width, ball.height), std::pair(40, 20));
    // The hidden white circle would cover the blue one, so blue here shows that it was left out.
    EXPECT_EQ(ball.at(20, 10), BLUE);
    // The ids follow the order in the sheet, and a picture with nothing visible in it is listed
    // too.
    EXPECT_EQ(preloadTable({Manifest::load(folder / "manifest")}), "id,fileName\n1,ball.png\n2,clear.png");
}

TEST_F(AssetCompiler, FaultsNameTheFileAndTheNode) {
    props("Bad.svg", R"svg(<g id="a"><use href="#b"/></g><g id="b"><use href="#a"/></g>
                        <filter id="drop"><feDropShadow/></filter>)svg");
    const std::pair<std::string, std::string> FAULTS[] = {
        {"<rect fill='url(#gone)'/>", "Attic.svg: node lid: \"#gone\" resolves nowhere"},
        {"<use href='../Props/Gone.svg#a'/>", "Attic.svg: node lid: \"../Props/Gone.svg#a\" resolves nowhere"},
        {"<use href='../Props/Bad.svg#a'/>", "Bad.svg: #b: \"#a\" refers to itself"},
        {"<rect filter='url(../Props/Bad.svg#drop)'/>", "Bad.svg: #drop: librsvg cannot draw feDropShadow"},
        {"<circle cx='900' r='5'/>", "Attic.svg: node chest/lid: its artwork comes out empty"},
        {"", "Attic.svg: node chest/lid: it has no artwork"},
        {"<g inkscape:label='pin' data-box='1 2 3'/>", "Attic.svg: node chest/lid/pin: data-box=\"1 2 3\" should be"},
        {"<g inkscape:label='pin' data-kind='knob'/>", "Attic.svg: node chest/lid/pin: there is no kind \"knob\""},
        {"<g id='x'/><g id='x'/>", "Attic.svg: two elements have the id \"x\""},
        {"\n\n<rect x=1/>", "Attic.svg: line 3"},
    };
    for (const auto& [content, message] : FAULTS) {
        try {
            compile("<g inkscape:label='chest'><g inkscape:label='lid'>" + content + "</g></g>");
            ADD_FAILURE() << "no complaint about " << content;
        } catch (const Error& error) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, message, error.what());
        }
    }
}

}  // namespace
}  // namespace assets
