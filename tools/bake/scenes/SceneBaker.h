#pragma once

#include <nlohmann/json.hpp>

#include <set>

#include "bake/source/Job.h"
#include "bake/source/Node.h"

namespace tavo::bake {

/// Turns the sources of scenes and templates into scene data. It comes after all other baking, since it places
/// sprites where they were drawn and checks that every resource that a source names exists.
class SceneBaker {
public:
    explicit SceneBaker(const Content& content) : _content(content) {}

    /// Makes a baked file known.
    void AddResource(const std::string& file, const std::string& bytes);
    /// Makes a "*.template.yaml" file known, before anything is baked.
    void AddTemplate(const std::filesystem::path& file);

    Outputs BakeScene(const std::filesystem::path& file) const;
    Outputs BakeTemplate(const std::filesystem::path& file) const;

private:
    /// The object with the template that it names filled in.
    Node Inlined(const Node& object) const;
    nlohmann::json BakeObject(const Node& source, const Affine& parentToWorld) const;
    Affine Place(const Node& object, const Affine& parentToWorld, nlohmann::json& baked) const;
    nlohmann::json ComponentsOf(const Node& object) const;
    nlohmann::json BakeValue(const Node& value) const;
    std::string ResourcePath(const Node& reference) const;

    const Content& _content;
    std::set<std::string> _resources;
    std::map<std::string, nlohmann::json> _places;
    std::map<std::string, Node> _templates;
};

/// For a "*.data.yaml" file: its `data`, with the build's settings filled in, as JSON.
Outputs BakeData(const std::filesystem::path& file, const Content& content);

}  // namespace tavo::bake
