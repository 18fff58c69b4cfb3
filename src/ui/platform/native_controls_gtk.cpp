// Native controls on GTK 3: a multi-line wxTextCtrl is a GtkTextView in a scrolled window.
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/msgdlg.h>
// After <wx/msgdlg.h>, whose base class it needs.
#include <wx/generic/msgdlgg.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <string>

#include "data/code_page.h"
#include "ui/controls/wx_text.h"
#include "ui/platform/native_controls.h"

namespace scornsmith {
namespace {

// The request waiting on a view, stored one higher so that a keep of 0 is not taken for none.
constexpr char kPendingKeep[] = "scornsmith-pending-keep";

GtkTextView* TextViewOf(wxTextCtrl& box) {
  auto* widget = static_cast<GtkWidget*>(box.GetHandle());
  if (GTK_IS_TEXT_VIEW(widget)) return GTK_TEXT_VIEW(widget);
  if (GTK_IS_BIN(widget)) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    if (GTK_IS_TEXT_VIEW(child)) return GTK_TEXT_VIEW(child);
  }
  return nullptr;
}

// The wrapping of a view depends on its width, known once GTK has allocated it.
bool LaidOut(GtkTextView* view) { return gtk_widget_get_allocated_width(GTK_WIDGET(view)) > 1; }

void ScrollNow(GtkTextView* view, int keep) {
  // Scrolled down by the number of displayed lines minus keep, the box shows keep lines from the
  // top of the first shown one, which is keep - 1 displayed lines above the last: the empty line
  // after a final line break where the text ends in one. Walking back from the end lays out only
  // the lines near it; counting every line from the top would lay out the whole text again,
  // seconds of a frozen window for thousands of insults.
  GtkTextIter iter;
  gtk_text_buffer_get_end_iter(gtk_text_view_get_buffer(view), &iter);
  gtk_text_view_backward_display_line_start(view, &iter);
  for (int up = keep - 1; up > 0; --up) {
    if (!gtk_text_view_backward_display_line(view, &iter)) break;
  }
  GdkRectangle line;
  gtk_text_view_get_iter_location(view, &iter, &line);
  gtk_adjustment_set_value(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view)), line.y);
}

// Runs once GTK has measured the lines (its own measuring runs at a higher priority), so that
// their heights, and with them the place of the first line to show, are exact.
gboolean OnMeasured(gpointer data) {
  auto* view = GTK_TEXT_VIEW(data);
  const int stored = GPOINTER_TO_INT(g_object_steal_data(G_OBJECT(view), kPendingKeep));
  if (stored != 0 && LaidOut(view)) ScrollNow(view, stored - 1);
  return G_SOURCE_REMOVE;
}

// Lets the view scroll until its last line is at the top, with blank space below, as a Windows
// edit control does: otherwise a text only a little longer than the box cannot come to rest
// with its first shown line at the top edge.
void AllowLastLineAtTop(GtkTextView* view) {
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(view), &start);
  GdkRectangle line;
  gtk_text_view_get_iter_location(view, &start, &line);
  const int margin = gtk_widget_get_allocated_height(GTK_WIDGET(view)) - line.height;
  if (margin > 0 && gtk_text_view_get_bottom_margin(view) != margin) {
    gtk_text_view_set_bottom_margin(view, margin);
  }
}

void ScrollWhenMeasured(GtkTextView* view) {
  AllowLastLineAtTop(view);
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, OnMeasured, g_object_ref(view), g_object_unref);
}

void OnAllocated(GtkWidget* widget, GdkRectangle*, gpointer) {
  if (!LaidOut(GTK_TEXT_VIEW(widget))) return;
  g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(OnAllocated), nullptr);
  ScrollWhenMeasured(GTK_TEXT_VIEW(widget));
}

// GTK asks a widget and then its parents for a tooltip; over a page the tab control answers for
// nothing, and the question goes on to the window, which has none.
gboolean OnTabsTooltip(GtkWidget* widget, gint, gint y, gboolean, GtkTooltip*, gpointer) {
  auto* notebook = GTK_NOTEBOOK(widget);
  const int current = gtk_notebook_get_current_page(notebook);
  GtkWidget* page = current < 0 ? nullptr : gtk_notebook_get_nth_page(notebook, current);
  if (!page) return FALSE;
  GtkAllocation tabs, shown;
  gtk_widget_get_allocation(widget, &tabs);
  gtk_widget_get_allocation(page, &shown);
  if (y < shown.y - tabs.y) return FALSE;
  g_signal_stop_emission_by_name(widget, "query-tooltip");
  return FALSE;
}

void KeepRightToLeft(GtkWidget* widget, GtkTextDirection, gpointer) {
  if (gtk_widget_get_direction(widget) != GTK_TEXT_DIR_RTL) {
    gtk_widget_set_direction(widget, GTK_TEXT_DIR_RTL);
  }
}

}  // namespace

void ShowInTextBox(wxTextCtrl& box, std::string_view text) {
  GtkTextView* view = TextViewOf(box);
  if (!view) {
    box.ChangeValue(DisplayText(text));
    return;
  }
  // wx's ChangeValue would read the whole old text back out of the buffer and convert it, to
  // compare it with the new one, then convert the new one to UTF-8: for thousands of insults
  // that costs more than the buffer's own work. The text goes to the buffer in UTF-8 at once.
  // Kept from one text to the next: fresh memory of megabytes costs more to fault in than the
  // conversion itself.
  static std::string utf8;
  Cp1252ToUtf8WithLf(text, utf8);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  // wx turns each change of the buffer into a text event; its handler has the box as its data.
  wxTextEntry* entry = &box;
  g_signal_handlers_block_matched(buffer, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, entry);
  gtk_text_buffer_set_text(buffer, utf8.data(), static_cast<gint>(utf8.size()));
  g_signal_handlers_unblock_matched(buffer, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, entry);
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(buffer, &start);
  gtk_text_buffer_place_cursor(buffer, &start);
  box.DiscardEdits();
}

void KeepScrollBarShown(wxTextCtrl& box) {
  auto* widget = static_cast<GtkWidget*>(box.GetHandle());
  if (GTK_IS_SCROLLED_WINDOW(widget)) {
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
  }
}

wxCheckBox* MakeLeftTextCheckBox(wxWindow* parent, int id, const wxString& text, const wxPoint& pos,
                                 const wxSize& size) {
  // wx would build a separate label beside a box without one, which neither takes a click nor
  // names the box. A check button laid out right to left draws its box at the end instead.
  // wx hands its own direction down to a control it moves into another window; the box keeps
  // right to left whatever it is given.
  auto* box = new wxCheckBox(parent, id, text, pos, size);
  auto* widget = static_cast<GtkWidget*>(box->GetHandle());
  gtk_widget_set_direction(widget, GTK_TEXT_DIR_RTL);
  g_signal_connect(widget, "direction-changed", G_CALLBACK(KeepRightToLeft), nullptr);
  return box;
}

void ConfineTooltipToTabStrip(wxNotebook& tabs) {
  g_signal_connect(static_cast<GtkWidget*>(tabs.GetHandle()), "query-tooltip",
                   G_CALLBACK(OnTabsTooltip), nullptr);
}

void ScrollToLastLines(wxTextCtrl& box, int keep) {
  GtkTextView* view = TextViewOf(box);
  if (!view) return;
  const bool waiting = g_object_get_data(G_OBJECT(view), kPendingKeep) != nullptr;
  g_object_set_data(G_OBJECT(view), kPendingKeep, GINT_TO_POINTER(keep + 1));
  if (waiting) return;
  if (LaidOut(view)) {
    ScrollWhenMeasured(view);
  } else {
    g_signal_connect_after(view, "size-allocate", G_CALLBACK(OnAllocated), nullptr);
  }
}

// The message box is a wx dialog there, which centres itself on its parent.
std::unique_ptr<wxDialog> MakeMessageBox(wxWindow* parent, const wxString& text,
                                         const wxString& caption) {
  return std::make_unique<wxGenericMessageDialog>(parent, text, caption, wxOK | wxICON_EXCLAMATION);
}

void KeepClipboardContents() {}

MessageBoxPlacement::MessageBoxPlacement(wxWindow*) {}
MessageBoxPlacement::~MessageBoxPlacement() = default;

wxPoint GroupBoxOrigin(const wxStaticBox& box) {
  // The frame's line, one pixel, lies around the area; its label's height above it.
  int top = 0;
  int other = 0;
  box.GetBordersForSizer(&top, &other);
  return {other + 1, top + 1};
}

}  // namespace scornsmith
