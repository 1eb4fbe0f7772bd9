/*
 * Copies an SVG, and whatever it refers to in other files, into one document that stands alone.
 * The constructor does the copying: copy() walks the source's elements, copyAttributes() hands
 * references to import(), and import() calls copy() for the definition, so the three recurse until
 * nothing new is referred to. They share `opened`, `importedIds` and `definitions`, which keep a
 * file from being parsed twice and an element from being imported twice. Afterwards excerpt() can
 * take out parts with the definitions they use, and dropUnseenNodes() edits the finished document
 * in place.
 */
#include "Drawing.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "Error.h"
#include "Files.h"

namespace assets {
namespace {

namespace fs = std::filesystem;
using svg::Element;

constexpr const char* SVG_NAMESPACE = "http://www.w3.org/2000/svg";
constexpr const char* INKSCAPE_NAMESPACE = "http://www.inkscape.org/namespaces/inkscape";
// The page in PROPS mode, where the source's own viewBox is not consulted.
constexpr Box PROP_PAGE{0, 0, 640, 736};

/// Whether the element draws nothing where it stands. Such elements are copied only when something refers to them.
bool isDefinition(Element element) {
    static const std::set<std::string_view> TAGS{"defs",   "linearGradient", "radialGradient", "pattern",
                                                 "filter", "clipPath",       "mask",           "marker",
                                                 "symbol", "title",          "desc",           "metadata"};
    const std::string_view tag = element.name();
    // A prefixed tag belongs to another vocabulary, such as an editor's own data, and is left out
    // like a definition.
    return TAGS.contains(tag) || tag.find(':') != std::string_view::npos;
}

bool holdsText(Element element) {
    return svg::is(element, "text") || svg::is(element, "tspan") || svg::is(element, "textPath");
}

/// Names an element of a source file by the nearest label or id.
std::string whereIs(Element element) {
    for (; element; element = element.parent()) {
        if (svg::isLabelled(element)) return std::string("node ") + element.attribute(svg::LABEL).value();
        if (element.attribute("id")) return std::string("#") + element.attribute("id").value();
    }
    return "the page";
}

fs::path findPalette(const fs::path& file) {
    // Source paths are absolute by now, so the climb passes through each parent folder and stops
    // at the filesystem root.
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::exists(folder / "Props/Palette.svg")) return folder / "Props/Palette.svg";
    }
    // For a sketch kept outside the project and previewed from its root.
    return "Assets/Props/Palette.svg";
}

/// An attribute's value, with each reference in it replaced by what `rename` makes of it.
std::string mapReferences(const std::string& name, std::string value,
                          const std::function<std::string(const std::string&)>& rename) {
    // An href is a reference as a whole, whereas other attributes may hold several inside
    // url(...). Embedded data: content refers to nothing and stays as it is.
    if (name == "href") return value.starts_with("data:") ? value : rename(value);
    constexpr std::string_view OPENING = "url(";
    for (size_t at = value.find(OPENING); at != std::string::npos; at = value.find(OPENING, at)) {
        at += OPENING.size();
        const size_t length = value.find(')', at) - at;
        std::string reference = value.substr(at, length);
        // Quotes and spaces go, so url( '#glow' ) asks for #glow. If that is renamed #glow-3, the
        // value becomes url(#glow-3).
        std::erase_if(reference, [](char c) { return c == '"' || c == '\'' || c == ' '; });
        value.replace(at, length, rename(reference));
    }
    return value;
}

/// Unquoted, a name with a number in it, such as M PLUS 1, is not valid CSS and would silently give a serif.
std::string quotedFamily(const std::string& family) {
    // A family with a quote or a comma is taken as already written in CSS: "M PLUS 1" gains
    // quotes, while "Open Sans, serif" is left alone.
    const bool isBareName = family.find(' ') != std::string::npos && family.find_first_of("'\",") == std::string::npos;
    return isBareName ? "'" + family + "'" : family;
}

// Visits a parent before its children, so children that the visitor appends to the element are
// visited as well.
void forEachElement(Element element, const std::function<void(Element)>& visit) {
    visit(element);
    for (Element child : element.children()) forEachElement(child, visit);
}

Element appendShallowCopy(Element parent, Element original) {
    Element copy = parent.append_child(original.name());
    for (auto attribute : original.attributes()) copy.append_copy(attribute);
    return copy;
}

std::string viewBoxOf(const Box& box) {
    std::ostringstream text;
    // The default of six significant digits would turn 1234.5678 into 1234.57 and shift the view.
    text.precision(10);
    text << box.x << ' ' << box.y << ' ' << box.width << ' ' << box.height;
    return text.str();
}

std::string serialise(const pugi::xml_document& document, unsigned format) {
    std::ostringstream text;
    document.save(text, " ", format);
    return text.str();
}

}  // namespace

Drawing::Drawing(const fs::path& file, Content content) : path(file) {
    const Source& source = open(file);
    Element page = document.append_child("svg");
    // Comes first for two reasons: the root's own attributes may import definitions into it, and
    // body() skips exactly one leading child.
    defs = page.append_child("defs");
    copyAttributes(source, source.document.document_element(), page);
    if (content == Content::PAGE) {
        readPage(source);
    } else {
        listProps(source);
    }
    // Set after the source's attributes are copied. An xmlns placed earlier would make
    // copyAttributes() report the source's own as given twice, and readPage() needs the source's
    // viewBox and size still in place.
    svg::set(page, "xmlns", SVG_NAMESPACE);
    svg::set(page, "xmlns:inkscape", INKSCAPE_NAMESPACE);
    svg::set(page, "viewBox", viewBoxOf(pageBox));
    svg::set(page, "width", std::to_string(pageBox.width));
    svg::set(page, "height", std::to_string(pageBox.height));
}

std::set<fs::path> Drawing::sources() const {
    std::set<fs::path> files;
    for (const auto& [file, source] : opened) files.insert(file);
    return files;
}

Artwork Drawing::body() const {
    return {std::next(root().begin()), root().end()};
}

void Drawing::dropUnseenNodes(Element element) {
    for (Element child : element.children()) {
        // A node without data-opacity counts as 255, fully visible. `element` itself is not
        // tested, only what lies inside it.
        if (child.attribute("data-hidden").as_bool() || child.attribute("data-opacity").as_int(255) == 0) {
            svg::set(child, "display", "none");
        }
        dropUnseenNodes(child);
    }
}

// Builds two nested <svg> elements: the outer one maps `view` onto the whole output, stretching if
// the proportions differ, and the inner one is the drawing's page. Artwork is copied first, then
// the definitions are gathered by following references from the copies.
std::string Drawing::excerpt(const Artwork& artwork, const Box& view) const {
    pugi::xml_document excerpt;
    Element frame = excerpt.append_child("svg");
    svg::set(frame, "xmlns", SVG_NAMESPACE);
    svg::set(frame, "viewBox", viewBoxOf(view));
    svg::set(frame, "preserveAspectRatio", "none");

    // The page keeps a viewport of its own, which percentages refer to.
    Element page = appendShallowCopy(frame, root());
    svg::set(page, "x", std::to_string(pageBox.x));
    svg::set(page, "y", std::to_string(pageBox.y));
    svg::set(page, "overflow", "visible");
    Element needed = page.append_child("defs");

    // Maps an original ancestor to its copy, so that elements of one group share a single copied
    // group. The root's entry ends the recursion in copyOf.
    std::map<Element, Element> copies{{root(), page}};
    const std::function<Element(Element)> copyOf = [&](Element ancestor) {
        if (!copies.contains(ancestor)) copies[ancestor] = appendShallowCopy(copyOf(ancestor.parent()), ancestor);
        return copies[ancestor];
    };
    for (Element element : artwork) copyOf(element.parent()).append_copy(element);

    std::set<std::string> included;
    // mapReferences() serves here just to find the references; its result is dropped and the names
    // stay as they are. `included` stops a definition that is used twice from being copied twice.
    const std::function<void(Element)> includeReferences = [&](Element element) {
        for (auto attribute : element.attributes()) {
            mapReferences(attribute.name(), attribute.value(), [&](const std::string& reference) {
                if (included.insert(reference).second) {
                    // The new copy is walked straight away, because the <defs> comes before the
                    // artwork in the page and may already have been passed. This also brings in
                    // what the definition itself refers to.
                    forEachElement(needed.append_copy(definitions.at(reference.substr(1))), includeReferences);
                }
                return reference;
            });
        }
    };
    forEachElement(page, includeReferences);
    return serialise(excerpt, pugi::format_raw);
}

void Drawing::save(const fs::path& file) const {
    writeFile(file, serialise(document, pugi::format_indent));
}

const Drawing::Source& Drawing::open(const fs::path& file) {
    // Normalising the path lets a file that is reached by different relative routes share one
    // entry. Entries of a std::map stay put, so a Source reference held by a caller survives the
    // opening of further files.
    const auto [entry, isNew] = opened.try_emplace(fs::absolute(file).lexically_normal());
    Source& source = entry->second;
    if (!isNew) return source;

    source.path = entry->first;
    const std::string text = readFile(source.path);
    // Keeps text made only of whitespace, such as the space between two <tspan>s. copy() later
    // drops it outside text elements.
    const auto result = source.document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Error(source.path, "line " + std::to_string(line) + ": " + result.description());
    }
    forEachElement(source.document.root(), [&](Element element) {
        if (svg::is(element, "style"))
            throw Error(source.path, "style sheets are not copied with props: use attributes");
        const std::string id = element.attribute("id").value();
        // Ids need to be unique within one file only; import() gives new ones to whatever it
        // copies.
        if (!id.empty() && !source.elements.emplace(id, element).second) {
            throw Error(source.path, "two elements have the id \"" + id + "\"");
        }
    });
    return source;
}

void Drawing::readPage(const Source& source) {
    // Reads the viewBox that was copied to the root. Without four numbers there, a width of 300
    // and a height of 200 give the box 0, 0, 300, 200.
    const auto view = parseNumbers(root().attribute("viewBox").value());
    pageBox = view.size() == 4
                  ? Box{view[0], view[1], view[2], view[3]}
                  : Box{0, 0, root().attribute("width").as_double(), root().attribute("height").as_double()};
    if (pageBox.empty()) throw Error(path, "the <svg> needs a width and a height");
    for (Element child : source.document.document_element().children()) {
        // Definitions are passed over here and arrive through import() if something refers to
        // them.
        if (child.type() == pugi::node_element && !isDefinition(child)) copy(source, child, root());
    }
}

void Drawing::listProps(const Source& source) {
    pageBox = PROP_PAGE;
    for (Element list : source.document.document_element().children("defs")) {
        for (Element prop : list.children()) {
            const std::string id = prop.attribute("id").value();
            if (id.empty() || !(svg::is(prop, "g") || svg::is(prop, "use"))) continue;
            // Importing changes the id, so the original one is kept as the label of the <use>.
            const std::string reference = import(source, prop, "#" + id);
            Element use = root().append_child("use");
            svg::set(use, svg::LABEL, id);
            svg::set(use, "href", reference);
        }
    }
}

// Returns the new "#id" of the element that `reference` names, copying it into `defs` on first
// use. "#lift" is sought in the referring file and then in the palette; "Other.svg#lift" is sought
// only in that file, relative to the referring file's folder.
std::string Drawing::import(const Source& from, Element referrer, const std::string& reference) {
    const auto fault = [&](const std::string& what) {
        return Error(from.path, whereIs(referrer) + ": \"" + reference + "\" " + what);
    };
    const size_t hash = reference.find('#');
    if (hash == std::string::npos) throw fault("names no element");
    const std::string id = reference.substr(hash + 1);

    const Source* home = &from;
    if (hash > 0 || !from.elements.contains(id)) {
        const fs::path file = hash > 0 ? from.path.parent_path() / reference.substr(0, hash) : findPalette(from.path);
        if (!fs::exists(file)) throw fault("resolves nowhere");
        home = &open(file);
    }
    const auto found = home->elements.find(id);
    if (found == home->elements.end()) throw fault("resolves nowhere");

    // Keyed by the source element, not its id, so equal ids from two files stay apart. The suffix
    // is the number of earlier imports: if "glow" is the third, it becomes "glow-2". It grows with
    // each import, which keeps the new ids unique.
    const auto [entry, isNew] = importedIds.try_emplace(found->second, id + "-" + std::to_string(importedIds.size()));
    const std::string& newId = entry->second;
    if (isNew) {
        Element definition = copy(*home, found->second, defs);
        svg::set(definition, "id", newId);
        // Registered only once the copy is complete. A reference that leads back to an element
        // still being copied therefore finds an id without a definition, and is reported instead
        // of recursing for ever.
        definitions[newId] = definition;
    } else if (!definitions.contains(newId)) {
        throw fault("refers to itself");
    }
    return "#" + newId;
}

// Copies `original` and its descendants under `parent`, importing what they refer to. Only
// children are tested with isDefinition(), so import() can pass a gradient or a clip path as
// `original`.
Element Drawing::copy(const Source& from, Element original, Element parent) {
    if (svg::is(original, "feDropShadow")) {
        throw Error(from.path, whereIs(original) + ": librsvg cannot draw feDropShadow: use url(#lift)");
    }
    Element element = parent.append_child(original.name());
    copyAttributes(from, original, element);
    for (Element child : original.children()) {
        if (child.type() != pugi::node_element) {
            // Character data matters only inside text; elsewhere it is mostly indentation.
            if (holdsText(original)) element.append_copy(child);
        } else if (!isDefinition(child)) {
            copy(from, child, element);
        }
    }
    if (svg::is(element, "use")) {
        if (!element.attribute("href")) throw Error(from.path, whereIs(original) + ": a <use> has no href");
        // Must follow copyAttributes(), which has imported the target and put its new id in href.
        settleUse(element);
    }
    return element;
}

void Drawing::copyAttributes(const Source& from, Element original, Element target) {
    for (auto attribute : original.attributes()) {
        std::string name = attribute.name();
        // Renamed before the prefix test, which would otherwise discard it as foreign. An element
        // with both spellings fails the check for a repeated name.
        if (name == "xlink:href") name = "href";
        const bool isForeign = name.find(':') != std::string::npos && name != svg::LABEL && name != "xml:space";
        // The id is left out because the source's ids could clash across files; import() sets a
        // new one where it is needed.
        if (name == "id" || isForeign) continue;
        if (target.attribute(name.c_str())) throw Error(from.path, whereIs(original) + ": " + name + " is given twice");
        const std::string value = name == "font-family" ? quotedFamily(attribute.value()) : attribute.value();
        svg::set(target, name.c_str(), mapReferences(name, value, [&](const std::string& reference) {
                     return import(from, original, reference);
                 }));
    }
}

/// Folds `x` and `y` into the transform, so that the element's own coordinates are the prop's, and spells out a prop
/// that holds nodes.
void Drawing::settleUse(Element use) {
    // The translation goes last, as SVG prescribes for a <use>: scale(2) with x="10" becomes
    // scale(2) translate(10 0).
    if (use.attribute("x") || use.attribute("y")) {
        svg::set(use, "transform",
                 std::string(use.attribute("transform").value()) + " translate(" + use.attribute("x").as_string("0") +
                     " " + use.attribute("y").as_string("0") + ")");
        use.remove_attribute("x");
        use.remove_attribute("y");
    }
    // Skips the leading "#". The definition is already complete, and any <use> inside it has been
    // settled.
    const Element prop = definitions.at(use.attribute("href").value() + 1);
    if (!svg::holdsNodes(prop)) return;
    use.set_name("g");
    use.remove_attribute("href");
    // The copy loses its id because the original in `defs` keeps it, and an id may occur only once
    // in a document.
    use.append_copy(prop).remove_attribute("id");
}

}  // namespace assets
