/*
 * Stores story dialogues as records, a dialogue being an id with its lines in the order they are
 * played. The `Fields` methods name the members to a record, and a dialogue is then looked up by
 * its id.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Dialogue {

// `Normal` is the narrator, who has no portrait.
enum class DialogueNpc { Player, King, Elf, Villager, Normal };

struct DialogueMessageInfo {
    void Fields(Engine::Record& record) {
        record.Field("message", message);
        record.Field("npc", npc);
    }

    // A term.
    std::string message;
    DialogueNpc npc = DialogueNpc::Normal;
};

struct DialogueInfo {
    void Fields(Engine::Record& record) {
        record.Field("id", id);
        record.Field("dialogueDescribe", dialogueDescribe);
    }

    std::string id;
    std::vector<DialogueMessageInfo> dialogueDescribe;
};

// The table of story dialogues.
struct DialogueData {
    void Fields(Engine::Record& record) { record.Field("dialogueInfos", dialogueInfos); }

    // Where an id repeats, the first entry wins. The pointer leads into `dialogueInfos`, so
    // changing that vector can leave it dangling.
    const DialogueInfo* FindDialogueInfo(std::string_view id) const {
        const auto found = std::ranges::find(dialogueInfos, id, &DialogueInfo::id);
        return found == dialogueInfos.end() ? nullptr : &*found;
    }

    std::vector<DialogueInfo> dialogueInfos;
};

}  // namespace Dialogue
