// Opening files and addresses through GIO's handler lookup, and composing mail with xdg-email.
#include <gio/gio.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "data/code_page.h"
#include "ui/platform/desktop_launch.h"

extern char** environ;

namespace scornsmith {
namespace {

// Drops the one reference the pointer owns, on early returns too.
struct GObjectDeleter {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFreeDeleter {
  void operator()(gpointer memory) const { g_free(memory); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

// How long ComposeMail waits to learn whether xdg-email failed outright. Some desktops keep it
// running until the mail program closes, so past this the mail counts as handed over.
constexpr auto kMailStartGrace = std::chrono::milliseconds(1500);

bool LaunchFile(GFile* file) {
  // Without this check a handler registered for the file: scheme would be "found" for a file
  // that does not exist.
  if (g_file_query_file_type(file, G_FILE_QUERY_INFO_NONE, nullptr) == G_FILE_TYPE_UNKNOWN) {
    return false;
  }
  GObjectPtr<GAppInfo> handler(g_file_query_default_handler(file, nullptr, nullptr));
  if (!handler) return false;
  // A one-element list on the stack: the launch call only needs it while it runs, and there is
  // nothing to free.
  GList files = {file, nullptr, nullptr};
  return g_app_info_launch(handler.get(), &files, nullptr, nullptr);
}

bool LaunchUri(const std::string& uri, const char* scheme) {
  GObjectPtr<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme));
  if (!handler) return false;
  // GList holds untyped non-const pointers, hence the cast; uri outlives the call.
  GList uris = {const_cast<char*>(uri.c_str()), nullptr, nullptr};
  return g_app_info_launch_uris(handler.get(), &uris, nullptr, nullptr);
}

std::string FindXdgEmail() {
  GCharPtr path(g_find_program_in_path("xdg-email"));
  return path ? std::string(path.get()) : std::string();
}

}  // namespace

bool OpenWithDefaultHandler(const std::string& target) {
  if (target.empty()) return false;
  const std::string utf8 = Cp1252ToUtf8(target);
  GCharPtr scheme(g_uri_parse_scheme(utf8.c_str()));
  // No scheme means a path: "notes.txt" goes this way, "mailto:" does not.
  if (!scheme) {
    GObjectPtr<GFile> file(g_file_new_for_path(utf8.c_str()));
    return LaunchFile(file.get());
  }
  // Schemes ignore case, so "FILE:" counts too. File addresses join the paths in LaunchFile to get
  // its existence check, which LaunchUri does not make.
  if (g_ascii_strcasecmp(scheme.get(), "file") == 0) {
    GObjectPtr<GFile> file(g_file_new_for_uri(utf8.c_str()));
    return LaunchFile(file.get());
  }
  return LaunchUri(utf8, scheme.get());
}

bool MailComposerAvailable() {
  if (FindXdgEmail().empty()) return false;
  const char* mailer = g_getenv("MAILER");
  if (mailer != nullptr && *mailer != '\0') return true;
  GObjectPtr<GAppInfo> handler(g_app_info_get_default_for_uri_scheme("mailto"));
  return handler != nullptr;
}

bool ComposeMail(const std::string& address, const std::string& subject) {
  // xdg-email would read an address starting with '-' as an option.
  if (address.empty() || address.front() == '-') return false;
  const std::string program = FindXdgEmail();
  if (program.empty()) return false;
  std::string name = "xdg-email";
  std::string subjectOption = "--subject";
  std::string subjectUtf8 = Cp1252ToUtf8(subject);
  std::string addressUtf8 = Cp1252ToUtf8(address);
  std::vector<char*> argv = {name.data(), subjectOption.data(), subjectUtf8.data(),
                             addressUtf8.data(), nullptr};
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

}  // namespace scornsmith
