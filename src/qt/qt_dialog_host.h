// A modal Qt dialog built from a dialog template and driven by its dialog procedure: group boxes
// and controls on grids, radio groups kept exclusive, buttons, Escape and the close box routed to
// the procedure, placed centred over its owner.
#pragma once

#include <QDialog>
#include <map>

#include "ui/dialogs/dialog_template.h"

class QButtonGroup;
class QGridLayout;

namespace zor::qt {

class QtDialogHost : public QDialog, public ui::DialogControls {
  Q_OBJECT

 public:
  QtDialogHost(const ui::DialogTemplate& dialogTemplate, ui::DialogLogic& logic, QWidget* owner = nullptr);

  // The window is named "dialog_<template id>".
  // Initialises the procedure, places the window over its owner and runs it modally. Returns the
  // procedure's result, also when it ended the dialog during initialisation (nothing is shown).
  int Run();
  // The widget of a control (push and radio buttons, check boxes, edits, labels, lists,
  // pictures), or nullptr. Every control with an id has the object name "control_<id>".
  QWidget* Control(int id) const;

  void SetText(int id, std::string_view text) override;
  std::string Text(int id) const override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void AddListItem(int id, std::string_view text) override;
  const ui::DialogTemplate* Template() const override { return &template_; }
  void SelectField(int id) override;

 public slots:
  // Anything else that would close the window goes the close box's way.
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  QWidget* MakeControl(const ui::ControlTemplate& control);
  void Route(int id);
  void PlaceOverOwner();

  const ui::DialogTemplate& template_;
  ui::DialogLogic& logic_;
  QWidget* owner_;
  std::map<int, QWidget*> controls_;
  std::map<int, QButtonGroup*> radioGroups_;
  bool ended_ = false;
};

// Runs the registered template's dialog over `owner`. An unknown template ends at once with
// Cancel's result (false).
int RunTemplateDialog(QWidget* owner, int templateId, ui::DialogLogic& logic);

}  // namespace zor::qt
