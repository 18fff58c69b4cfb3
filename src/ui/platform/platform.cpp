// The platform in use: the real desktop's unless a test installed its own.
#include "ui/platform/platform.h"

#include "ui/platform/desktop_platform.h"

namespace scornsmith {
namespace {

Platform* installed = nullptr;

}  // namespace

Platform& CurrentPlatform() {
  static DesktopPlatform desktop;
  if (installed != nullptr) return *installed;
  return desktop;
}

PlatformScope::PlatformScope(Platform& platform) : previous(installed) { installed = &platform; }

PlatformScope::~PlatformScope() { installed = previous; }

}  // namespace scornsmith
