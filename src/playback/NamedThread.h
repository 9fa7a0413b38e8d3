#pragma once

#include <pthread.h>

#include <thread>
#include <utility>

// Starts a thread under a name that top, perf and /proc show (at most 15 characters), so
// the engine's threads can be told apart when measuring.
template <typename Body>
std::thread NamedThread(const char* name, Body body) {
  return std::thread([name, body = std::move(body)]() mutable {
    pthread_setname_np(pthread_self(), name);
    body();
  });
}
