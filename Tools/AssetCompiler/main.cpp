/*
 * The asset compiler's command line: subcommands that compile a scene or a sheet, gather the
 * preload table, draw a preview or flatten a drawing. addCommands binds every option to one shared
 * Arguments and gives each subcommand a callback that does its work. The callbacks run inside
 * app.parse, once the options are filled in, and their failures travel up to main, which prints
 * them and returns a failure code.
 */
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "Encoding.h"
#include "Files.h"
#include "Preview.h"
#include "SceneFile.h"
#include "Sheet.h"

namespace {

namespace fs = std::filesystem;
using namespace assets;

struct Arguments {
    std::string source;
    // The resource folder for `scene` and `sheet`; a single file for the other commands.
    std::string output;
    std::string folder = ".";
    std::string manifest;
    std::string depfile;
    std::vector<std::string> manifests;
    PreviewOptions preview;
};

std::string escapeForMake(const fs::path& path) {
    std::string escaped;
    for (const char c : path.string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

/// Leaves what the build needs to know after a source has been compiled.
void record(const Arguments& arguments, const Drawing& drawing, const Manifest& manifest) {
    if (!arguments.manifest.empty()) manifest.replace(arguments.manifest, arguments.output);
    if (arguments.depfile.empty()) return;
    // The manifest stands as the rule's target, so a change to any source that the drawing read
    // makes it out of date.
    std::string rule = escapeForMake(arguments.manifest) + ":";
    for (const fs::path& source : drawing.sources()) rule += " " + escapeForMake(source);
    writeFile(arguments.depfile, rule + "\n");
}

Bitmap preview(const Arguments& arguments) {
    // The folder that holds the source decides how it is previewed. The path is made absolute
    // first, because a bare "coin.svg" has no parent folder to look at.
    const fs::path folder = fs::absolute(arguments.source).lexically_normal().parent_path().filename();
    if (folder == "Props") return previewProps(arguments.source);
    if (folder == "Pictures") return previewSheet(arguments.source);
    return previewScene(arguments.source, arguments.preview);
}

// The callbacks hold `arguments` by reference, so it must stay alive until parsing is over.
void addCommands(CLI::App& app, Arguments& arguments) {
    const auto addConversion = [&](const char* name, const char* purpose, const char* output) {
        CLI::App* command = app.add_subcommand(name, purpose);
        // Positional arguments are filled in the order they are added: the source, then the
        // output.
        command->add_option("source", arguments.source, "An SVG file")->required();
        command->add_option("output", arguments.output, output)->required();
        return command;
    };
    const auto addCompilation = [&](const char* name, const char* purpose) {
        CLI::App* command = addConversion(name, purpose, "The resource folder");
        auto* manifest = command->add_option("--manifest", arguments.manifest, "Where to list what was written");
        // The dependency rule needs a target, hence no `--depfile` without `--manifest`.
        command->add_option("--depfile", arguments.depfile, "Where to list what was read")->needs(manifest);
        return command;
    };

    CLI::App* scene = addCompilation("scene", "Compile a scene into its .csb and pictures");
    scene->add_option("--folder", arguments.folder, "Where under the resource folder it goes");
    scene->callback([&] {
        const Drawing drawing(arguments.source);
        // The compilation finishes before record is entered, so one that throws leaves the
        // manifest and depfile as they were.
        record(arguments, drawing, compileScene(drawing, arguments.output, arguments.folder));
    });

    addCompilation("sheet", "Compile a sheet of named pictures")->callback([&] {
        // Not const, unlike a scene's drawing, because compileSheet drops nodes from it.
        Drawing drawing(arguments.source);
        record(arguments, drawing, compileSheet(drawing, arguments.output));
    });

    CLI::App* table = app.add_subcommand("preload-table", "List the pictures to read ahead at start-up");
    table->add_option("output", arguments.output, "A CSV file")->required();
    table->add_option("manifests", arguments.manifests, "The manifests of the scenes and sheets");
    table->callback([&] {
        std::vector<Manifest> manifests;
        for (const std::string& file : arguments.manifests) manifests.push_back(Manifest::load(file));
        writeFile(arguments.output, preloadTable(manifests));
    });

    CLI::App* look = addConversion("preview", "Picture a scene, a sheet or a file of props", "A PNG or JPEG file");
    // One value may hold several paths: "front/open,back" names two nodes.
    look->add_option("--show", arguments.preview.show, "Nodes to show, by path")->delimiter(',');
    look->add_option("--hide", arguments.preview.hide, "Nodes to hide, by path")->delimiter(',');
    look->add_flag("--boxes", arguments.preview.boxes, "Outline what takes touches");
    // The preview is drawn in full before writePicture starts, so a failed one doesn't touch the
    // output.
    look->callback([&] { writePicture(arguments.output, preview(arguments)); });

    addConversion("flatten", "Copy a drawing's props and palette into it", "An SVG file")->callback([&] {
        Drawing(arguments.source).save(arguments.output);
    });
}

/// librsvg takes a page-sized block for every step of every filter. Reusing those, rather than having the system map
/// each one afresh, compiles a close-up about three times as fast.
void keepFreedMemory() {
    constexpr int MEGABYTE = 1 << 20;
    // Blocks below 32 MiB now come from the heap, where they can be reused once freed, rather than
    // from mappings of their own.
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    // Up to 512 MiB of free memory may stay at the top of the heap before it goes back to the
    // system.
    mallopt(M_TRIM_THRESHOLD, 512 * MEGABYTE);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before any drawing is loaded, so that it governs all the large allocations.
    keepFreedMemory();
    try {
        CLI::App app("Turns Windmere's drawings into its resources. See docs/drawing.md.");
        app.require_subcommand(1);
        Arguments arguments;
        addCommands(app, arguments);
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            return app.exit(error);
        }
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
