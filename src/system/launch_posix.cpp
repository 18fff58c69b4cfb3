// Opening files and addresses through GIO's handler lookup.
#include <gio/gio.h>

#include <memory>

#include "system/launch.h"

namespace scornsmith {
namespace {

struct GObjectDeleter {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct GFreeDeleter {
  void operator()(gpointer memory) const { g_free(memory); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

bool LaunchFile(GFile* file) {
  // Without this check a handler registered for the file: scheme would be "found" for a file
  // that does not exist.
  if (g_file_query_file_type(file, G_FILE_QUERY_INFO_NONE, nullptr) == G_FILE_TYPE_UNKNOWN) {
    return false;
  }
  GObjectPtr<GAppInfo> handler(g_file_query_default_handler(file, nullptr, nullptr));
  if (!handler) return false;
  GList files = {file, nullptr, nullptr};
  return g_app_info_launch(handler.get(), &files, nullptr, nullptr);
}

bool LaunchUri(const std::string& uri, const char* scheme) {
  GObjectPtr<GAppInfo> handler(g_app_info_get_default_for_uri_scheme(scheme));
  if (!handler) return false;
  GList uris = {const_cast<char*>(uri.c_str()), nullptr, nullptr};
  return g_app_info_launch_uris(handler.get(), &uris, nullptr, nullptr);
}

}  // namespace

bool OpenWithDefaultHandler(const std::string& target) {
  if (target.empty()) return false;
  GCharPtr scheme(g_uri_parse_scheme(target.c_str()));
  if (!scheme) {
    GObjectPtr<GFile> file(g_file_new_for_path(target.c_str()));
    return LaunchFile(file.get());
  }
  if (g_ascii_strcasecmp(scheme.get(), "file") == 0) {
    GObjectPtr<GFile> file(g_file_new_for_uri(target.c_str()));
    return LaunchFile(file.get());
  }
  return LaunchUri(target, scheme.get());
}

}  // namespace scornsmith
