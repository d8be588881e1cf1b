// EndOfRun: process-wide state that belongs to one run of the application. A process runs the client once;
// a test or benchmark process may run it many times, one application after another. State that a new
// process would start afresh (statics kept across scene loads, claims keyed by frame number, "once per
// process" flags) registers a reset here; every reset runs when an application shuts down, after its
// scene objects are gone, so the next application starts as a new process would.
// Registering again under the same key replaces the reset (registration runs at every start). Main thread.
#pragma once

#include <functional>
#include <string>

namespace rt::EndOfRun {

void Register(const std::string& key, std::function<void()> reset);
// Runs every registered reset, in key order. Application::Shutdown calls it.
void RunResets();

}  // namespace rt::EndOfRun
