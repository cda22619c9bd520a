#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "step_bytes.h"

namespace bench {

// One key sent to the program and what it cost.
struct KeyCost {
  std::string key;
  std::size_t bytes = 0;      // the program's output until it waited for the next key
  double to_complete_ms = 0;  // from sending the key to the last byte of that output
  double cpu_us = 0;          // the program's CPU time for the key
};

// A screen drawn over another: the bytes sent for it and the cells that changed.
struct NewScreen {
  std::string name;
  std::size_t bytes = 0;
  int changed_cells = 0;
};

// What one run of a script measured.
struct ScriptFigures {
  double start_ms = 0;         // from the start to the complete first screen
  std::vector<KeyCost> typed;  // the characters typed into text fields
  std::uint64_t peak_kib = 0;  // peak resident memory where the script read it
  std::vector<NewScreen> new_screens;
  std::vector<KeyCost> steps;   // every key of the script, the last one included
  std::size_t total_bytes = 0;  // everything the program wrote, from its start to its end
  double exit_ms = 0;           // from writing the last key to the program's end (reaped)
  // Every step beside its bound, from the first screen to the end, where it was measured.
  std::vector<e2e::StepBytes> bound_steps;
};

}  // namespace bench
