// Loaded into a GTK program with LD_PRELOAD: once the first frame that draws a text view holding
// text has reached the display server, writes the monotonic clock in nanoseconds to the
// descriptor named by FIRST_PAINT_FD and ends the process. Any program, ours or the floor, is
// timed from exec to its first text on the screen the same way.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <glib-object.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef gboolean (*InitCheckFunction)(int*, char***);
typedef GType (*TypeFunction)(void);
typedef void* (*PointerFunction)(void*);
typedef void* (*DisplayFunction)(void);
typedef gint (*CountFunction)(void*);
typedef void (*SyncFunction)(void*);

// dlsym's object pointer as a function pointer, by way of an integer as POSIX allows.
#define LOOKUP(type, handle, name) ((type)(uintptr_t)dlsym(handle, name))

static GType textViewType;
static PointerFunction textViewBuffer;
static CountFunction bufferCharCount;

// Runs after the frame that drew the text: waits until the server has drawn it too.
static gboolean StampAndExit(gpointer unused) {
  (void)unused;
  DisplayFunction defaultDisplay = LOOKUP(DisplayFunction, RTLD_DEFAULT, "gdk_display_get_default");
  SyncFunction sync = LOOKUP(SyncFunction, RTLD_DEFAULT, "gdk_display_sync");
  if (defaultDisplay && sync) sync(defaultDisplay());
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* fd = getenv("FIRST_PAINT_FD");
  if (fd) dprintf(atoi(fd), "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  _exit(0);
}

static gboolean AfterDraw(void* widget, void* cairo, gpointer unused) {
  (void)cairo;
  (void)unused;
  if (bufferCharCount(textViewBuffer(widget)) == 0) return FALSE;
  // The frame is still being drawn; a high-priority idle runs as soon as it is done.
  g_idle_add_full(G_PRIORITY_HIGH, StampAndExit, NULL, NULL);
  return FALSE;
}

// GTK emits "draw" only on widgets with a handler of their own, so each text view gets one
// when it is realised.
static gboolean OnRealize(GSignalInvocationHint* hint, guint count, const GValue* values,
                          gpointer unused) {
  (void)hint;
  (void)unused;
  if (count == 0) return TRUE;
  GObject* widget = g_value_get_object(&values[0]);
  if (widget && G_TYPE_CHECK_INSTANCE_TYPE(widget, textViewType))
    g_signal_connect_after(widget, "draw", G_CALLBACK(AfterDraw), NULL);
  return TRUE;
}

static void WatchDraws(void) {
  TypeFunction widgetType = LOOKUP(TypeFunction, RTLD_DEFAULT, "gtk_widget_get_type");
  TypeFunction viewType = LOOKUP(TypeFunction, RTLD_DEFAULT, "gtk_text_view_get_type");
  textViewBuffer = LOOKUP(PointerFunction, RTLD_DEFAULT, "gtk_text_view_get_buffer");
  bufferCharCount = LOOKUP(CountFunction, RTLD_DEFAULT, "gtk_text_buffer_get_char_count");
  if (!widgetType || !viewType || !textViewBuffer || !bufferCharCount) {
    fprintf(stderr, "first_paint: not a GTK 3 program\n");
    _exit(3);
  }
  textViewType = viewType();
  g_type_class_ref(widgetType());
  g_signal_add_emission_hook(g_signal_lookup("realize", widgetType()), 0, OnRealize, NULL, NULL);
}

gboolean gtk_init_check(int* argc, char*** argv) {
  InitCheckFunction real = LOOKUP(InitCheckFunction, RTLD_NEXT, "gtk_init_check");
  const gboolean ok = real(argc, argv);
  if (ok) WatchDraws();
  return ok;
}
