// Mail on Linux through xdg-email, which hands a new message to the desktop's mail program for the
// user to finish: it needs the user, and carries no body.
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "system/launch.h"

extern char** environ;

namespace scornsmith {
namespace {

// How long SendMail waits to learn whether xdg-email failed outright. Some desktops keep it
// running until the mail program closes, so past this the mail counts as handed over.
constexpr auto kMailStartGrace = std::chrono::milliseconds(1500);

std::string FindXdgEmail() {
  const std::unique_ptr<gchar, decltype(&g_free)> path(g_find_program_in_path("xdg-email"),
                                                       &g_free);
  return path ? std::string(path.get()) : std::string();
}

// Whether xdg-email is installed, and the desktop has a mailto: handler or $MAILER names a mail
// program.
bool MailProgramThere() {
  if (FindXdgEmail().empty()) return false;
  const char* mailer = g_getenv("MAILER");
  if (mailer != nullptr && *mailer != '\0') return true;
  GAppInfo* handler = g_app_info_get_default_for_uri_scheme("mailto");
  if (handler == nullptr) return false;
  g_object_unref(handler);
  return true;
}

// Starts xdg-email; does not wait for the mail program. False when xdg-email could not be
// started or gave up at once.
bool StartXdgEmail(const std::string& address, const std::string& subject) {
  // xdg-email would read an address starting with '-' as an option.
  if (address.empty() || address.front() == '-') return false;
  const std::string program = FindXdgEmail();
  if (program.empty()) return false;
  std::string name = "xdg-email";
  std::string subjectOption = "--subject";
  // posix_spawn takes writable arguments; nothing is written into them.
  std::string subjectArgument = subject;
  std::string addressArgument = address;
  std::vector<char*> argv = {name.data(), subjectOption.data(), subjectArgument.data(),
                             addressArgument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + kMailStartGrace;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Still running: the mail program has it. Reap it whenever it ends, so no zombie is left.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

MailResult SendMail(const std::string& recipient, const std::string& subject, const char* body,
                    bool interactive) {
  if (!MailProgramThere()) return MailResult::noMailProgram;
  if (!interactive || (body != nullptr && *body != '\0')) return MailResult::failed;
  return StartXdgEmail(recipient, subject) ? MailResult::handedOver : MailResult::failed;
}

}  // namespace scornsmith
