/*
 * Turns each logged message not of level Info into a line that the destructor's check reports.
 */
#include "support/ProblemLog.h"

#include <gtest/gtest.h>

ProblemLog::ProblemLog()
    : listener([this](auto level, std::string_view message) {
          if (level != Engine::Log::Level::Info) problems.append(message).append("\n");
      }) {}

ProblemLog::~ProblemLog() { EXPECT_EQ(problems, "") << "The game logged warnings or errors."; }
