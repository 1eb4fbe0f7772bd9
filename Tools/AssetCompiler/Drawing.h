#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Svg.h"

namespace assets {

/// Elements of a drawing that are rendered together, in the order drawn.
using Artwork = std::vector<svg::Element>;

/// An SVG file made self-contained. Whatever it refers to, in any file, is copied into its `<defs>` under a new id,
/// and a `<use>` of a prop that holds nodes is replaced by the prop. librsvg cannot be trusted with either.
class Drawing {
public:
    enum class Content {
        PAGE,   ///< what the file draws
        PROPS,  ///< one labelled `<use>` for each group at the top of its `<defs>`
    };

    explicit Drawing(const std::filesystem::path& file, Content content = Content::PAGE);

    const std::filesystem::path& file() const { return path; }
    /// Every file that was read to make it.
    std::set<std::filesystem::path> sources() const;
    svg::Element root() const { return document.document_element(); }
    /// The root's children, without the `<defs>`.
    Artwork body() const;
    Box page() const { return pageBox; }

    /// Stops drawing the nodes inside `element` that start hidden or clear, for renderings that have no nodes.
    void dropUnseenNodes(svg::Element element);

    /// A document that draws only `artwork`, under its ancestors, with only the definitions it needs. It shows `view`.
    std::string excerpt(const Artwork& artwork, const Box& view) const;
    void save(const std::filesystem::path& file) const;

private:
    struct Source {
        std::filesystem::path path;
        pugi::xml_document document;
        std::map<std::string, svg::Element> elements;
    };

    const Source& open(const std::filesystem::path& file);
    void readPage(const Source& source);
    void listProps(const Source& source);
    std::string import(const Source& from, svg::Element referrer, const std::string& reference);
    svg::Element copy(const Source& from, svg::Element original, svg::Element parent);
    void copyAttributes(const Source& from, svg::Element original, svg::Element target);
    void settleUse(svg::Element use);

    std::filesystem::path path;
    pugi::xml_document document;
    svg::Element defs;
    Box pageBox;
    std::map<std::filesystem::path, Source> opened;
    std::map<svg::Element, std::string> importedIds;
    /// By new id. One that is still being copied is not here yet.
    std::map<std::string, svg::Element> definitions;
};

}  // namespace assets
