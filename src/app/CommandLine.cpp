/*
 * Reads the arguments from left to right into one action and a save folder. The first mistake ends
 * the reading and discards what was gathered before it.
 */
#include "app/CommandLine.h"

namespace Boot {

CommandLine CommandLine::Read(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == "--help") {
            line.action = Action::ShowHelp;
        } else if (*argument == "--version") {
            line.action = Action::ShowVersion;
        } else if (*argument != "--save") {
            return {.action = Action::Refuse, .mistake = "unknown option " + *argument};
        } else if (++argument == arguments.end() || argument->empty()) {
            return {.action = Action::Refuse, .mistake = "--save needs a folder"};
        } else {
            // The condition above has already stepped onto the value; a repeated --save keeps the
            // last folder.
            line.saveFolder = *argument;
        }
    }
    return line;
}

}  // namespace Boot
