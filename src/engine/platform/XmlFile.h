#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/base/ContentError.h"

namespace Engine {

// A parsed XML file of the content folder that knows the line of each element. For the engine's loaders only.
class XmlFile {
public:
    explicit XmlFile(const std::string& path);
    XmlFile(std::string path, const std::string& text);

    const std::string& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }
    // "file:line"
    std::string Where(pugi::xml_node element) const { return Where(element.offset_debug()); }

    // Runs `read`, giving the element's place to a ContentError that has none.
    template <class Read>
    auto At(pugi::xml_node element, Read&& read) const {
        try {
            return read();
        } catch (const ContentError& error) {
            throw error.At(Where(element));
        }
    }

private:
    std::string Where(ptrdiff_t offset) const;

    std::string path;
    std::vector<ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

}  // namespace Engine
