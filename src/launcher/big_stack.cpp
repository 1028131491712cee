// Large-stack thread for the interpreter.
#include "launcher/big_stack.h"

#include <pthread.h>

namespace {
// 256 << 20 bytes is 256 MiB.
constexpr size_t kStackBytes = size_t{256} << 20;

struct Job {
  std::function<int()> work;
  int result = 0;
};

// Stores the result in the Job, which stays alive on the caller's stack because RunWithLargeStack
// joins the thread before reading it.
void* run_job(void* arg) {
  Job* job = static_cast<Job*>(arg);
  job->result = job->work();
  return nullptr;
}
}  // namespace

int RunWithLargeStack(std::function<int()> work) {
  Job job{std::move(work)};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return job.work();
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attr, kStackBytes) == 0 &&
                 pthread_create(&thread, &attr, run_job, &job) == 0;
  pthread_attr_destroy(&attr);
  // When the attribute or the thread cannot be set up, work runs on the current stack instead.
  if (!started) return job.work();
  pthread_join(thread, nullptr);
  return job.result;
}
