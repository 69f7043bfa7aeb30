/*
 * Turns the sources of one top folder into atlas pages and an index, in three steps that must run
 * in this order. The constructor parses the drawings and plans a job for each sprite and look,
 * RunJobs paints them on several threads, and Pack puts the finished pictures on pages. Planning
 * happens on one thread and creates the entries for the results, so the jobs just fill in pictures
 * that already exist. The jobs hold references to drawings and pictures, which must therefore stay
 * where they are until the jobs are done.
 */
#include "bake/FolderBaker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/ArtError.h"
#include "bake/Canvas.h"
#include "bake/LookRecipe.h"
#include "bake/Packer.h"
#include "bake/Painter.h"

namespace Bake {
namespace {

constexpr std::string_view kSvg = ".svg";

bool IsLooksFile(const std::string& name) {
    // The added slash lets a bare "looks.json" match while "oldlooks.json" does not.
    // "boss.looks.json" matches by the second test.
    return ("/" + name).ends_with("/looks.json") || name.ends_with(".looks.json");
}

// Needs at least one part. The far edges are worked out before x and y move, because the width
// counts from the old x: 0 to 10 joined with -5 to 8 gives x = -5 and a width of 15.
Box ViewAround(const std::vector<const Drawing*>& parts) {
    Box all = parts.front()->view;
    for (const Drawing* part : parts) {
        const Box& view = part->view;
        const float right = std::max(all.x + all.width, view.x + view.width);
        const float bottom = std::max(all.y + all.height, view.y + view.height);
        all.x = std::min(all.x, view.x);
        all.y = std::min(all.y, view.y);
        all.width = right - all.x;
        all.height = bottom - all.y;
    }
    return all;
}

}  // namespace

std::vector<SourceFile> FolderBaker::ReadSources(const std::string& artDir, const std::string& folder) {
    return SourceFile::ReadAll(
        artDir, folder, [](const std::string& name) { return name.ends_with(kSvg) || IsLooksFile(name); });
}

BakedFolder FolderBaker::Bake(const std::vector<SourceFile>& sources, const Palettes& palettes) {
    FolderBaker baker(sources, palettes);
    baker.RunJobs();
    return baker.Pack();
}

FolderBaker::FolderBaker(const std::vector<SourceFile>& sources, const Palettes& palettes)
    : palettes(palettes) {
    // Every drawing is read before the first look is planned, since a look may name drawings that
    // come later in the list.
    for (const SourceFile& file : sources) {
        if (file.name.ends_with(kSvg)) drawings.emplace(file.name, file);
    }

    std::vector<std::string> partFolders;
    for (const SourceFile& file : sources) {
        if (!IsLooksFile(file.name)) continue;
        // Drawings in the parts folder beside a looks file are material for looks and don't become
        // sprites: "hero/looks.json" keeps back whatever starts with "hero/parts/". That is why
        // looks are planned before sprites.
        partFolders.push_back(file.name.substr(0, file.name.rfind('/')) + "/parts/");
        for (const LookRecipe& look : LookRecipe::ReadAll(file)) PlanLook(look);
    }

    for (const auto& [file, drawing] : drawings) {
        const std::string name = file.substr(0, file.size() - kSvg.size());
        if (std::ranges::any_of(partFolders, [&](const auto& parts) { return name.starts_with(parts); }))
            continue;
        // Without palettes a drawing gives one sprite under its own name. With "red" and "blue" it
        // gives two, whose names end in "@red" and "@blue".
        if (drawing.palettes.empty()) PlanSprite(name, drawing, {});
        for (const std::string& palette : drawing.palettes) {
            PlanSprite(name + "@" + palette, drawing, UsePalette(palette, drawing.path));
        }
    }
}

void FolderBaker::PlanSprite(const std::string& name, const Drawing& drawing, const Colors& colors) {
    // AddSprite runs now, while the job is planned, so the workers don't add to the sprites. The
    // colours are copied into the job because the caller's may be a temporary.
    jobs.emplace_back([&picture = AddSprite(name, drawing.path), &drawing, colors] {
        Canvas canvas(drawing.view, drawing.scale, drawing.path);
        Painter(drawing, colors, {}).Paint(canvas);
        // A sliced sprite keeps its full size, as its borders are measured from the edges of the
        // viewBox and trimming would shift them.
        picture = canvas.Take(!drawing.sliced);
        picture.image.slice = drawing.slice;
    });
}

void FolderBaker::PlanLook(const LookRecipe& look) {
    const std::vector<const Drawing*> parts = PartsOf(look);
    Colors colors;
    // What is laid over later wins: a palette replaces equal names from the palettes before it,
    // and the look's own colours replace both.
    const auto layOver = [&](const Colors& top) {
        for (const auto& [name, color] : top) colors[name] = color;
    };
    for (const std::string& palette : look.palettes) layOver(UsePalette(palette, look.where));
    layOver(look.colors);

    if (looks.contains(look.name)) throw ArtError(look.where, "another file also has this look");
    std::vector<LimbPicture>& limbs = looks[look.name];
    // The first drawing settles which limbs there are, their joints and their order. The list is
    // complete before the job gets a reference to it.
    for (const Drawing::Limb& limb : parts.front()->limbs) limbs.push_back({limb, {}});
    Picture* portrait = look.portrait ? &AddSprite(look.name, look.where) : nullptr;

    // The look is copied, as the recipe lives only as long as the planning loop.
    jobs.emplace_back([look, parts, colors, &limbs, portrait] {
        std::vector<Painter> painters;
        painters.reserve(parts.size());
        for (const Drawing* part : parts) painters.emplace_back(*part, colors, look.show);
        const auto paint = [&](Canvas& canvas, const LimbPicture& entry) {
            // Every part is asked for every limb, including limbs that just the first drawing has,
            // so PaintLimb has to cope with a limb its drawing lacks.
            for (const Painter& painter : painters) painter.PaintLimb(canvas, entry.limb.name);
        };
        for (LimbPicture& entry : limbs) {
            // Each limb gets a canvas with the same view around all the parts, so that the trimmed
            // pictures still line up when they are put together.
            Canvas canvas(ViewAround(parts), look.scale, look.where);
            paint(canvas, entry);
            entry.picture = canvas.Take(true);
        }
        if (!portrait) return;
        Canvas canvas(look.portrait->view, look.portrait->scale, look.where);
        // Going limb by limb, not drawing by drawing, gives the portrait the same layering as the
        // separate limbs: everything on one limb lies beneath the next limb.
        for (const LimbPicture& entry : limbs) paint(canvas, entry);
        *portrait = canvas.Take(true);
    });
}

std::vector<const Drawing*> FolderBaker::PartsOf(const LookRecipe& look) const {
    std::vector<const Drawing*> parts;
    for (const std::string& name : look.drawings) {
        const auto found = drawings.find(name);
        if (found == drawings.end()) throw ArtError(look.where, "no drawing " + name);
        const Drawing& part = *parts.emplace_back(&found->second);
        if (part.limbs.empty() || part.hasShapesOutsideLimbs) {
            throw ArtError(part.path, "a look's drawing must be made of limbs, top-level groups with an id");
        }
        for (const Drawing::Limb& limb : part.limbs) {
            // PlanLook lists the limbs of the first drawing alone, so a limb found just in a later
            // one would silently go unpainted.
            if (parts.front()->HasLimb(limb.name)) continue;
            throw ArtError(look.where, "the first drawing lacks the limb \"" + limb.name + "\" of " + name);
        }
    }
    return parts;
}

// Noting the name here is what brings the palette into the folder's stamp, so planning must fetch
// palettes through this method. It takes no lock and is not for use inside jobs.
const Colors& FolderBaker::UsePalette(const std::string& name, const std::string& where) {
    usedPalettes.insert(name);
    return palettes.Get(name, where);
}

Picture& FolderBaker::AddSprite(const std::string& name, const std::string& where) {
    if (sprites.contains(name)) throw ArtError(where, "there is already a sprite \"" + name + "\"");
    return sprites[name];
}

void FolderBaker::RunJobs() {
    std::vector<std::exception_ptr> errors(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each job to one worker, and a worker that draws a number past
        // the end stops. With three jobs and eight workers, five stop at once or after finding
        // nothing left.
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            try {
                jobs[job]();
            } catch (...) {
                // An exception that left the thread's function would end the program. Each job has
                // its own slot, so no lock is needed.
                errors[job] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown, hence at least one worker.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    // The remaining jobs run even after one has failed. The first error in planning order is
    // passed on, so the report doesn't depend on which thread was faster.
    for (const std::exception_ptr& error : errors) {
        if (error) std::rethrow_exception(error);
    }
}

BakedFolder FolderBaker::Pack() {
    // The packer gets pointers to the pictures themselves, and the index copies their images only
    // after it has run, as Canvas fills in just the view and the content.
    std::vector<Picture*> pictures;
    for (auto& [name, picture] : sprites) pictures.push_back(&picture);
    for (auto& [name, limbs] : looks) {
        for (LimbPicture& entry : limbs) pictures.push_back(&entry.picture);
    }

    const int pageSize = looks.empty() ? Engine::AtlasPage::kSize : Engine::AtlasPage::kMaxSize;
    BakedFolder baked{{}, Packer::Pack(pictures, pageSize), usedPalettes};
    for (const Engine::AtlasPage& page : baked.pages) baked.index.pages.push_back({page.width, page.height});
    for (const auto& [name, picture] : sprites) baked.index.sprites[name] = picture.image;
    for (const auto& [name, limbs] : looks) {
        for (const auto& [limb, picture] : limbs) {
            // The limbs keep their painting order here, and ContactSheet relies on it when it
            // stacks them.
            baked.index.looks[name].push_back({limb.name, limb.jointX, limb.jointY, picture.image});
        }
    }
    return baked;
}

}  // namespace Bake
