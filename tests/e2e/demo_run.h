// The demo programs' test side: one run of a demo over a shipped scenario on
// the headless host, in a folder of its own, with its exit status, log and
// the indexed screenshots it was asked for.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"

namespace demorun {

struct DemoRun {
  int32_t exitStatus = -1;
  std::vector<std::string> log;
  std::map<std::string, HeadlessIndexed> shots;
};

struct DemoProgram {
  const char* program;  // the demo's executable
  const char* name;     // its argv[0] and the stem of its log
  const char* script;   // the headless host's script
  const char* runDir;   // where each scenario's run gets its folder
};

inline DemoRun RunDemo(const DemoProgram& demo, const std::string& scenario,
                       std::initializer_list<const char*> shotNames) {
  namespace fs = std::filesystem;
  DemoRun run;
  const std::string dir = std::string(demo.runDir) + "/" + scenario;
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string log = dir + "/" + demo.name + ".log", file = scenario + ".SCN";
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(120);
    setenv("PLEXA_SCRIPT", demo.script, 1);
    setenv("PLEXA_LOG", log.c_str(), 1);
    execl(demo.program, demo.name, CORVANE_GAME_DIR, file.c_str(), static_cast<char*>(nullptr));
    _exit(121);
  }
  int status = -1;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);) run.log.push_back(line);
  for (const char* name : shotNames) {
    HeadlessIndexed image;
    if (HeadlessReadIndexed(dir + "/" + name + ".idx", image)) run.shots[name] = image;
  }
  return run;
}

}  // namespace demorun
