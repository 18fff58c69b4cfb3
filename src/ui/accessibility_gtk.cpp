// Accessibility on GTK 3: every widget has an ATK object, whose name, role and relations
// screen readers read over AT-SPI. wx sets none of them.
#include <gtk/gtk.h>
#include <wx/window.h>

#include "ui/accessibility.h"

namespace scornsmith {
namespace {

GtkWidget* WidgetOf(wxWindow& window) { return static_cast<GtkWidget*>(window.GetHandle()); }

AtkObject* AccessibleOf(GtkWidget* widget) { return gtk_widget_get_accessible(widget); }

// A window of wx's own holds other controls (a tab page holds the text box): its inside is
// theirs.
bool HoldsOtherControls(GtkWidget* widget) {
  return g_str_has_prefix(G_OBJECT_TYPE_NAME(widget), "wxPizza") || GTK_IS_NOTEBOOK(widget);
}

// The widget and the parts inside it, internal ones included (a combo box's button).
void CollectFocusable(GtkWidget* widget, std::vector<GtkWidget*>& found) {
  if (gtk_widget_get_can_focus(widget)) found.push_back(widget);
  if (GTK_IS_CONTAINER(widget) && !HoldsOtherControls(widget)) {
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
          CollectFocusable(child, *static_cast<std::vector<GtkWidget*>*>(data));
        },
        &found);
  }
}

void RemoveRelation(AtkObject* object, AtkRelationType type) {
  AtkRelationSet* relations = atk_object_ref_relation_set(object);
  if (!relations) return;
  while (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type)) {
    atk_relation_set_remove(relations, relation);
  }
  g_object_unref(relations);
}

constexpr char kGuarded[] = "scornsmith-label-of-nothing";

// GTK reports a label's mnemonic widget as the control it labels, and the label on that
// control, once asked: both go. A pairing undone at once has not been asked for.
void ForgetMnemonicWidget(GtkWidget* label, bool reported) {
  GtkWidget* target = gtk_label_get_mnemonic_widget(GTK_LABEL(label));
  if (!target) return;
  gtk_label_set_mnemonic_widget(GTK_LABEL(label), nullptr);
  if (reported) RemoveRelation(AccessibleOf(target), ATK_RELATION_LABELLED_BY);
}

void OnMnemonicWidget(GtkWidget* label, GParamSpec*, gpointer) {
  ForgetMnemonicWidget(label, false);
}

}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name, AccessibleRole role) {
  GtkWidget* widget = WidgetOf(control);
  std::vector<GtkWidget*> parts{widget};
  CollectFocusable(widget, parts);
  for (GtkWidget* part : parts) {
    AtkObject* object = AccessibleOf(part);
    atk_object_set_name(object, name.utf8_str());
    if (role == AccessibleRole::SpinButton) atk_object_set_role(object, ATK_ROLE_SPIN_BUTTON);
    if (role == AccessibleRole::Alert) atk_object_set_role(object, ATK_ROLE_ALERT);
  }
}

void SetLabels(wxWindow& control, const std::vector<wxWindow*>& labels) {
  std::vector<GtkWidget*> targets;
  CollectFocusable(WidgetOf(control), targets);
  if (targets.empty() || targets.front() != WidgetOf(control)) {
    targets.insert(targets.begin(), WidgetOf(control));
  }
  for (GtkWidget* target : targets) RemoveRelation(AccessibleOf(target), ATK_RELATION_LABELLED_BY);
  for (wxWindow* label : labels) {
    SetLabelOfNothing(*label);
    AtkObject* labelObject = AccessibleOf(WidgetOf(*label));
    // The label names the control; each part that takes the focus knows its label.
    atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR,
                                AccessibleOf(WidgetOf(control)));
    for (GtkWidget* target : targets) {
      atk_object_add_relationship(AccessibleOf(target), ATK_RELATION_LABELLED_BY, labelObject);
    }
  }
}

void SetLabelOfNothing(wxWindow& label) {
  GtkWidget* widget = WidgetOf(label);
  if (GTK_IS_LABEL(widget)) {
    ForgetMnemonicWidget(widget, true);
    // wx gives a label the next control in tab order as its mnemonic widget whenever it
    // realises the tab order, which happens later, when the program is idle.
    if (!g_object_get_data(G_OBJECT(widget), kGuarded)) {
      g_object_set_data(G_OBJECT(widget), kGuarded, widget);
      g_signal_connect(widget, "notify::mnemonic-widget", G_CALLBACK(OnMnemonicWidget), nullptr);
    }
  }
  RemoveRelation(AccessibleOf(widget), ATK_RELATION_LABEL_FOR);
}

void TakeNoFocus(wxWindow& window) { gtk_widget_set_can_focus(WidgetOf(window), FALSE); }

void MarkAsAlert(wxWindow& box, const wxString& message) {
  AtkObject* object = AccessibleOf(WidgetOf(box));
  atk_object_set_role(object, ATK_ROLE_ALERT);
  atk_object_set_description(object, message.utf8_str());
}

}  // namespace scornsmith
