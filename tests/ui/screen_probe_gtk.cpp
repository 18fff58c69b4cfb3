// The screen probe on GTK 3: tooltips are windows of their own, a text box a GtkTextView.
#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include "screen_probe.h"

namespace scornsmith::testing {
namespace {

std::string FirstLabel(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  if (!GTK_IS_CONTAINER(widget)) return std::string();
  std::string found;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* child = children; child && found.empty(); child = child->next)
    found = FirstLabel(GTK_WIDGET(child->data));
  g_list_free(children);
  return found;
}

GtkTextView* TextViewOf(wxTextCtrl& box) {
  auto* widget = static_cast<GtkWidget*>(box.GetHandle());
  if (GTK_IS_BIN(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
  return GTK_IS_TEXT_VIEW(widget) ? GTK_TEXT_VIEW(widget) : nullptr;
}

}  // namespace

std::string ShownTooltip() {
  std::string text;
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window; window = window->next) {
    auto* widget = GTK_WIDGET(window->data);
    if (gtk_widget_get_mapped(widget) &&
        gtk_window_get_type_hint(GTK_WINDOW(widget)) == GDK_WINDOW_TYPE_HINT_TOOLTIP) {
      text = FirstLabel(widget);
    }
  }
  g_list_free(windows);
  return text;
}

ShownLines LinesShown(wxTextCtrl& box) {
  ShownLines shown;
  GtkTextView* view = TextViewOf(box);
  if (!view) return shown;
  // Measured in pixels: every line of the fixture's text is one font line high.
  GtkTextIter iter;
  gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(view), &iter);
  GdkRectangle first;
  gtk_text_view_get_iter_location(view, &iter, &first);
  gtk_text_buffer_get_end_iter(gtk_text_view_get_buffer(view), &iter);
  GdkRectangle last;
  gtk_text_view_get_iter_location(view, &iter, &last);
  GdkRectangle visible;
  gtk_text_view_get_visible_rect(view, &visible);
  if (first.height <= 0) return shown;
  shown.total = (last.y + last.height) / first.height;
  shown.top = visible.y / first.height;
  shown.cutOff = visible.y % first.height;
  return shown;
}

}  // namespace scornsmith::testing
