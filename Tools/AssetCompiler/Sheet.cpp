/*
 * Finds the outermost labelled elements of a sheet and writes each as a picture file named by its
 * label. A serial pass first prepares the drawing, checks the names and fills the manifest; a
 * parallel pass then renders and writes.
 */
#include "Sheet.h"

#include "Encoding.h"
#include "Error.h"
#include "Parallel.h"
#include "Rasteriser.h"

namespace assets {
namespace {

/// Labels further in belong to the props that a picture uses.
void findPictures(svg::Element element, std::vector<svg::Element>& pictures) {
    // The search stops at a label, so a labelled element inside another never becomes a picture of
    // its own.
    if (svg::isLabelled(element)) return pictures.push_back(element);
    for (svg::Element child : element.children()) findPictures(child, pictures);
}

Bitmap renderPicture(const Drawing& drawing, svg::Element picture) {
    const auto box = svg::declaredBox(picture);
    if (!box || box->empty()) throw std::invalid_argument("a named picture needs data-box");
    Bitmap bitmap = render(drawing, {picture}, *box, svg::zoom(picture));
    // Blank pixels are accepted only from shapes that have no paint to begin with.
    if (bitmap.inked().empty() && !svg::isUnpainted(picture))
        throw std::invalid_argument("its artwork comes out empty");
    return bitmap;
}

}  // namespace

Manifest compileSheet(Drawing& drawing, const std::filesystem::path& resources) {
    std::vector<svg::Element> pictures;
    for (svg::Element element : drawing.body()) findPictures(element, pictures);

    const std::filesystem::path folder = drawing.root().attribute("data-folder").as_string("Images");
    Manifest manifest;
    for (svg::Element picture : pictures) {
        // Done in the serial pass, because the parallel renders below share this drawing.
        drawing.dropUnseenNodes(picture);
        const std::string name = picture.attribute(svg::LABEL).value();
        const std::string file = (folder / name).generic_string();
        // Two pictures of one name would also have two threads writing the same file.
        if (std::ranges::count(manifest.files, file) > 0) throw Error(drawing.file(), name, "it is drawn twice");
        manifest.files.push_back(file);
        if (drawing.root().attribute("data-preload").as_bool()) manifest.preloaded.push_back(name);
    }
    forEachInParallel(pictures, [&](svg::Element picture) {
        const std::string name = picture.attribute(svg::LABEL).value();
        blaming(drawing.file(), name,
                [&] { writePicture(resources / folder / name, renderPicture(drawing, picture)); });
    });
    return manifest;
}

}  // namespace assets
