/*
 * Turns an XML element into a Template tree with everything it uses merged in. A Reader first
 * settles its parameter values, then walks the element and substitutes them into the attributes. A
 * "use" attribute starts another Reader on the base, one level deeper; the attributes and children
 * of the using element are then laid over its result. Attributes are taken out of their map as
 * they are handled, so the ones left over can be passed on or rejected.
 */
#include "engine/scene/TemplateReader.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/base/Parse.h"
#include "engine/base/Service.h"
#include "engine/scene/NodeAttributes.h"
#include "engine/scene/Registry.h"

namespace Engine {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr int kMaxUseDepth = 32;

std::optional<std::string> Take(Values& values, std::string_view name) {
    const auto entry = values.find(name);
    if (entry == values.end()) return std::nullopt;
    return std::move(values.extract(entry).mapped());
}

// Follows the first child with each name. The result points into the vectors of children, so it
// lasts only until a node on the path gains or loses a sibling.
Template& Descend(Template& from, std::string_view path) {
    Template* node = &from;
    for (const std::string_view step : Split(path, '/')) {
        const auto child = std::ranges::find(node->children, step, &Template::name);
        if (child == node->children.end()) throw ContentError(fmt::format("no node \"{}\" to change", path));
        node = &*child;
    }
    return *node;
}

// Reads the elements of one template with one set of parameter values.
class Reader {
public:
    Reader(const TemplateSource& source, Values arguments, int depth) : source(source), depth(depth) {
        // The outermost template has depth 0, so a chain of 32 uses is still accepted and the next
        // one throws.
        if (depth > kMaxUseDepth) throw ContentError("templates use each other in a circle");
        for (const pugi::xml_node parameter : source.element.children("Param")) {
            const std::string name = parameter.attribute("name").value();
            const auto given = Take(arguments, name);
            const pugi::xml_attribute fallback = parameter.attribute("default");
            if (!given && !fallback)
                throw ContentError(fmt::format("{} needs \"{}\"", source.rootName, name));
            // A default may refer to parameters declared above it, as only those are known by now.
            // A given value was already substituted by the caller and is taken as it is.
            parameters[name] = given ? *given : Substitute(fallback.value());
        }
        // The declared parameters have been taken out, so anything left has no declaration.
        if (!arguments.empty()) {
            throw ContentError(
                fmt::format("{} has no parameter \"{}\"", source.rootName, arguments.begin()->first));
        }
    }

    Template Read() {
        return source.file->At(source.element, [&] {
            Template root = ReadNew(source.element, Attributes(source.element));
            // A name with a slash places the template in a folder and doesn't suit a node:
            // "Shop/Item" gives a root called "Item".
            if (!source.element.attribute("name") || root.name.find('/') != root.name.npos)
                root.name = source.rootName;
            return root;
        });
    }

private:
    // Replaces each "$name" by the value of that parameter.
    std::string Substitute(std::string_view text) const {
        std::string result;
        for (size_t at = text.find('$'); at != text.npos; at = text.find('$')) {
            // The name ends at the first character that is neither letter nor digit: with number =
            // 3, "Slot$number-big" becomes "Slot3-big". Inserted values aren't searched for
            // further parameters.
            size_t end = at + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
            const auto parameter = parameters.find(text.substr(at + 1, end - at - 1));
            if (parameter == parameters.end())
                RejectValue(text.substr(at, end - at), "a parameter of this template");
            result.append(text.substr(0, at)).append(parameter->second);
            text.remove_prefix(end);
        }
        return result.append(text);
    }

    // An attribute that consists of empty parameters counts as not written.
    Values Attributes(pugi::xml_node element) const {
        Values values;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            std::string value = Substitute(attribute.value());
            // With an empty icon, "$icon" is dropped here, and an inherited value stays. An
            // attribute literally written as "" is kept, which lets ReadComponent remove an
            // inherited field.
            if (!value.empty() || !*attribute.value()) values[attribute.name()] = std::move(value);
        }
        return values;
    }

    Template ReadNew(pugi::xml_node element, Values attributes) {
        Template node;
        if (const auto used = Take(attributes, "use")) {
            const TemplateSource* base = Service<TemplateIndex>().Find(*used);
            if (!base) throw ContentError(fmt::format("no template \"{}\"", *used));
            Values arguments;
            // Moves everything that doesn't describe the node into the arguments. From
            // use="Ui/Item" name="First" price="5", the name stays and the price becomes an
            // argument. Keys are unique, so the insertion always succeeds and the entry is erased.
            std::erase_if(attributes, [&](const auto& entry) {
                return !IsNodeAttribute(entry.first) && arguments.insert(entry).second;
            });
            node = Reader(*base, std::move(arguments), depth + 1).Read();
        }
        // Comes after the base, so that what the element itself says wins.
        ReadInto(node, element, attributes);
        return node;
    }

    void ReadInto(Template& node, pugi::xml_node element, const Values& attributes) {
        ApplyNodeAttributes(node, attributes);
        for (const pugi::xml_node child : element) {
            source.file->At(child, [&] {
                const std::string_view kind = child.name();
                if (kind == "Node") {
                    // A Param is skipped only directly under the template's own element; anywhere
                    // else it is looked up as a component.
                    ReadChild(node, child);
                } else if (kind != "Param" || element != source.element) {
                    ReadComponent(node, child);
                }
            });
        }
    }

    void ReadChild(Template& parent, pugi::xml_node element) {
        const pugi::xml_attribute repeat = element.attribute("repeat");
        // Read before "index" is set for this element, so the count of an inner repeat can use the
        // index of the outer one. A count of zero or less adds nothing.
        const int count = repeat ? Parse<int>(Substitute(repeat.value())) : 1;
        const Values outer = repeat ? parameters : Values{};
        for (int index = 0; index < count; ++index) {
            if (repeat) {
                // For repeat="3", index runs 0, 1, 2 and number 1, 2, 3. Both hide parameters of
                // the same name, also for everything below the element, until the saved values are
                // put back after the loop.
                parameters["index"] = std::to_string(index);
                parameters["number"] = std::to_string(index + 1);
            }
            Values attributes = Attributes(element);
            // Used up here; left in, it would travel on with the attributes of the node.
            attributes.erase("repeat");
            if (const auto path = Take(attributes, "path")) {
                ReadInto(Descend(parent, *path), element, attributes);
                continue;
            }
            const auto place = Take(attributes, "sibling");
            // Counted anew for each copy, since the previous one has been inserted. Among three
            // children, a sibling of 9 is clamped to 3, the end, and -1 to 0. A repeated element
            // with a fixed sibling of 0 ends up in reverse order, while "$index" keeps the order.
            const int last = static_cast<int>(parent.children.size());
            parent.children.insert(
                parent.children.begin() + (place ? std::clamp(Parse<int>(*place), 0, last) : last),
                ReadNew(element, std::move(attributes)));
        }
        if (repeat) parameters = outer;
    }

    // A component that the node already has keeps the fields that are not written again.
    void ReadComponent(Template& node, pugi::xml_node element) {
        // Parts keep this pointer into the registry's vector and are matched by it, so adding
        // component types after templates were read would leave it dangling.
        const ComponentType* type = &Registry::Current().Get(element.name());
        if (element.first_child())
            throw ContentError(fmt::format("{} takes only attributes", element.name()));
        const std::string where = source.file->Where(element);
        auto part = std::ranges::find(node.components, type, &Template::Part::type);
        if (part == node.components.end()) part = node.components.insert(part, {type, {}, where});

        Values attributes = Attributes(element);
        if (const auto enabled = Take(attributes, "enabled")) part->isEnabled = Parse<bool>(*enabled);
        // Old fields go first, then the new ones are appended, so each name occurs once. An empty
        // text removes the field without a replacement.
        std::erase_if(part->fields,
                      [&](const Template::Field& field) { return attributes.contains(field.name); });
        for (auto& [name, text] : attributes) {
            if (!text.empty()) part->fields.push_back({name, std::move(text), where});
        }
    }

    // Held by reference, so the source has to outlive the Reader.
    const TemplateSource& source;
    Values parameters;
    int depth;
};

}  // namespace

Template ReadTemplate(const TemplateSource& source) {
    // The constructor can throw before Read enters its own At, so both run inside this one.
    return source.file->At(source.element, [&] { return Reader(source, {}, 0).Read(); });
}

}  // namespace Engine
