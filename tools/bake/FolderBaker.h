#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/Drawing.h"
#include "bake/Picture.h"
#include "bake/SourceFile.h"

namespace Bake {

struct LookRecipe;

struct BakedFolder {
    Engine::AtlasIndex index;
    std::vector<Engine::AtlasPage> pages;
    std::set<std::string> usedPalettes;
};

// Bakes one top folder of the art in memory. It first plans a job for each sprite and look, which finds most
// faults, then paints on every core and packs.
class FolderBaker {
public:
    static std::vector<SourceFile> ReadSources(const std::string& artDir, const std::string& folder);
    static BakedFolder Bake(const std::vector<SourceFile>& sources, const Palettes& palettes);

private:
    struct LimbPicture {
        Drawing::Limb limb;
        Picture picture;
    };

    FolderBaker(const std::vector<SourceFile>& sources, const Palettes& palettes);

    void PlanSprite(const std::string& name, const Drawing& drawing, const Colors& colors);
    void PlanLook(const LookRecipe& look);
    std::vector<const Drawing*> PartsOf(const LookRecipe& look) const;
    const Colors& UsePalette(const std::string& name, const std::string& where);
    Picture& AddSprite(const std::string& name, const std::string& where);
    void RunJobs();
    BakedFolder Pack();

    const Palettes& palettes;
    std::set<std::string> usedPalettes;
    std::map<std::string, Drawing> drawings;
    std::map<std::string, Picture> sprites;
    std::map<std::string, std::vector<LimbPicture>> looks;
    std::vector<std::function<void()>> jobs;  // each fills pictures that no other touches
};

}  // namespace Bake
