/*
 * Provides the commands that report on a running game or play it. The driver refuses them while
 * the game is not running, but a running game may still lack a menu, a level or a board, so these
 * are tested before use. Autoplay answers with the same fields as the state command, read after
 * the play, and adds the counts of cleared rows.
 */
#include <cctype>
#include <string>

#include "core/audio/Audio.h"
#include "drive/Autoplayer.h"
#include "drive/Command.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Service.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "puzzle/board/Block.h"
#include "puzzle/board/ZumbloBlock.h"
#include "puzzle/board/ZumbloManager.h"
#include "puzzle/enemies/EnemyCharacter.h"
#include "puzzle/field/Castle.h"
#include "puzzle/field/Portal.h"
#include "puzzle/flow/GameManager.h"
#include "puzzle/flow/MainManager.h"
#include "puzzle/level/LevelManager.h"
#include "ui/shell/MenuManager.h"

namespace Drive {
namespace {

using namespace Engine;
using Zumblo::GameManager;
using Zumblo::ZumbloManager;

// Pieces a minute.
constexpr double kRelaxedRate = 30;

// Needs more than the level: the managers, the castle and the portal are used here without a test,
// so they must exist whenever a level manager does.
void AddRunFields(Value::Fields& fields, const Zumblo::Level::LevelManager& level) {
    const auto units =
        Main::MainManager::Instance()->ResourceParent->GetAllInChildren<Zumblo::Enemy::EnemyCharacter>();
    // A unit that is inactive or out of play stays in the tree but is not counted.
    const auto enemies =
        std::ranges::count_if(units, [](auto* unit) { return unit->IsActive() && unit->IsInPlay(); });
    fields.emplace_back("wave", level.NowWave);
    fields.emplace_back("runLevel", GameManager::Instance()->NowZumbloLevel());
    fields.emplace_back("castleHealth", level.Castle->NowHealth());
    fields.emplace_back("portalHealth", level.Portal->NowHealth());
    fields.emplace_back("soldiers", static_cast<int>(ZumbloManager::Instance()->SoldierCharacters().size()));
    fields.emplace_back("enemies", static_cast<int>(enemies));
}

Value::Fields StateFields() {
    Value::Fields fields;
    fields.emplace_back("timeScale", Time::Scale());
    const auto menu = Ui::MenuManager::Instance();
    fields.emplace_back("openDialogs", menu ? menu->OpenDetailCount() : 0);
    fields.emplace_back("nodes", static_cast<int>(Scene::Current().Stage().Subtree().size()) - 1);
    fields.emplace_back("tweens", Tweens::Count());
    fields.emplace_back("subscriptions", SubscriptionCount());
    fields.emplace_back("timers", Service<Scheduler>().Count());
    fields.emplace_back("isStart", GameManager::IsRunGoing());
    // Without a level these fields are absent rather than zero, so a script must not count on them
    // there.
    if (const auto level = Zumblo::Level::LevelManager::Instance()) AddRunFields(fields, *level);
    return fields;
}

Value State(Session&, Arguments&) { return StateFields(); }

Value Board(Session&, Arguments&) {
    using Zumblo::BoardGrid;
    // The first index is y and the second x, as in the grid, until the rows are reversed at the
    // end. Without a board the answer is a full grid of dots.
    std::vector<std::string> rows(BoardGrid::kHeight, std::string(BoardGrid::kWidth, '.'));
    const auto board = ZumbloManager::Instance();
    if (!board) return rows;

    for (int y = 0; y < BoardGrid::kHeight; ++y) {
        for (int x = 0; x < BoardGrid::kWidth; ++x) {
            if (const auto* cell = board->Grid().At({x, y})) rows[y][x] = cell->SoldierCharacter ? 'S' : '#';
        }
    }
    // Drawn after the cells, so the falling piece shows wherever the two overlap.
    if (const auto* piece = board->SelectedBlock()) {
        for (const Zumblo::Slot slot : piece->Slots()) {
            // A slot outside the grid would index past the strings, so it is left out.
            if (BoardGrid::Contains(slot)) rows[slot.y][slot.x] = 'o';
        }
    }
    // Puts the row with the highest y first, so that the text reads from the top down.
    std::ranges::reverse(rows);
    return rows;
}

// The order of taking matters: the style comes off the front, then the rate off the back, which
// leaves the seconds last. "combos 60 40" plays combos for 60 seconds at 40 pieces a minute, while
// "60" alone plays relaxed at 30.
Value Autoplay(Session& session, Arguments& arguments) {
    PlayStyle style = PlayStyle::Relaxed;
    // A lone word is left for the seconds. More than one word also means that the text is not
    // empty, so front() may be called. The cast is there because isdigit is undefined for negative
    // values.
    if (arguments.Count() > 1 && !std::isdigit(static_cast<unsigned char>(arguments.Rest().front()))) {
        const std::string word = arguments.TakeWord();
        if (word == "singles") {
            style = PlayStyle::Singles;
        } else if (word == "several") {
            style = PlayStyle::Several;
        } else if (word == "combos") {
            style = PlayStyle::Combos;
        } else {
            Fail("the style is singles, several or combos, not {}", word);
        }
    }
    const double rate = arguments.Count() > 1 ? arguments.TakeLastNumber() : kRelaxedRate;
    // The autoplayer divides by the rate, so 0 must not get through.
    if (rate <= 0) Fail("the rate must be above 0");
    Autoplayer player(session, rate, style);
    player.Play(arguments.TakeLastSeconds());
    Value::Fields fields = StateFields();
    fields.emplace_back("clears", Value::List(player.Clears().begin(), player.Clears().end()));
    return fields;
}

Value Sounds(Session&, Arguments&) {
    Value::List names;
    for (const auto type : Audio::TakePlayed()) names.emplace_back(EnumName(type));
    return names;
}

}  // namespace

// The usage texts are more than help: the driver takes each name from the first word and the
// allowed number of arguments from the words and brackets, so they must match what the functions
// take.
Commands GameCommands() {
    return {
        {"state", When::Running, State},
        {"board", When::Running, Board},
        {"autoplay [STYLE] SECONDS [RATE]", When::Running, Autoplay},
        {"sounds", When::Running, Sounds},
    };
}

}  // namespace Drive
