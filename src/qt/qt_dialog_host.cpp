// Building a QDialog from a template table and routing its controls to the dialog procedure.
#include "qt/qt_dialog_host.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "qt/qt_file_names.h"
#include "qt/qt_resources.h"
#include "ui/dialog_placement.h"

namespace zor::qt {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;

// Static texts of the templates break lines with "\r" as the string table does.
QString StaticText(std::string_view text) {
  QString shown = ShownText(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// A static text written as one long paragraph breaks at blanks into lines of at most
// kLongestLine characters, as a static control of a template wraps in its rectangle, instead of
// widening the whole dialog. Texts with line breaks of their own, and shorter ones, keep their
// lines. Broken here rather than by the label, so that every box knows its height before the
// window is sized.
constexpr qsizetype kLongestParagraph = 100;
constexpr qsizetype kLongestLine = 70;

// Where a line too long breaks: in a wide gap of blanks (a column of the text) when there is one
// within the limit, else at the last blank within it, else at the first blank at all; -1: none.
qsizetype BreakPosition(QStringView line) {
  const QStringView head = line.left(kLongestLine + 1);
  const qsizetype gap = head.lastIndexOf(QStringLiteral("   "));
  if (gap > 0) return gap;
  const qsizetype blank = head.lastIndexOf(QLatin1Char(' '));
  return blank > 0 ? blank : line.indexOf(QLatin1Char(' '), 1);
}

QString WrapLongParagraph(const QString& text) {
  if (text.size() <= kLongestParagraph || text.contains(QLatin1Char('\n'))) return text;
  QStringList lines;
  QStringView rest(text);
  qsizetype cut = 0;
  while (rest.size() > kLongestLine && (cut = BreakPosition(rest)) > 0) {
    QStringView piece = rest.left(cut);
    while (piece.endsWith(QLatin1Char(' '))) piece.chop(1);
    lines << piece.toString();
    rest = rest.mid(cut);
    while (rest.startsWith(QLatin1Char(' '))) rest = rest.mid(1);
  }
  lines << rest.toString();
  return lines.join(QLatin1Char('\n'));
}

// The list of a text view: room for kTextViewColumns characters and kTextViewLines lines of the
// file, so that a results file's columns can be read without widening the window first.
class TextLinesList : public QListWidget {
 public:
  QSize sizeHint() const override {
    const QFontMetrics metrics(font());
    const int row = std::max(metrics.lineSpacing(), count() > 0 ? sizeHintForRow(0) : 0);
    const int frame = 2 * frameWidth();
    return {metrics.horizontalAdvance(QString(ui::kTextViewColumns, QLatin1Char('0'))) + frame +
                verticalScrollBar()->sizeHint().width(),
            ui::kTextViewLines * row + frame + horizontalScrollBar()->sizeHint().height()};
  }
};

bool IsPushButton(ControlKind kind) {
  return kind == ControlKind::kButton || kind == ControlKind::kDefaultButton;
}

QLabel* MakePicture(std::string_view resourcePath, int placeholderSize) {
  auto* label = new QLabel;
  const QPixmap pixmap(ShownText(resourcePath));
  if (pixmap.isNull()) {
    // The picture is not among the resources yet: keep its place free.
    label->setFrameShape(QFrame::StyledPanel);
    label->setFixedSize(placeholderSize, placeholderSize);
  } else {
    label->setPixmap(pixmap);
  }
  return label;
}

}  // namespace

QtDialogHost::QtDialogHost(const ui::DialogTemplate& dialogTemplate, ui::DialogLogic& logic, QWidget* owner)
    : QDialog(owner), template_(dialogTemplate), logic_(logic), owner_(owner) {
  setWindowTitle(ShownText(template_.title));
  setObjectName(QStringLiteral("dialog_%1").arg(template_.id));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  if (template_.CloseBoxIgnored()) setWindowFlag(Qt::WindowCloseButtonHint, false);
  if (template_.TextView()) setSizeGripEnabled(true);
  setModal(true);
  InitResources();
  Build();
}

void QtDialogHost::Build() {
  // Every box gets a grid; group boxes may sit in the dialog's grid or in another group box.
  std::map<int, QGridLayout*> grids;
  auto* outer = new QVBoxLayout(this);
  grids[ui::kDialogBox] = new QGridLayout;
  // A text view's list takes whatever room the window gets.
  outer->addLayout(grids[ui::kDialogBox], template_.TextView() ? 1 : 0);
  std::map<int, QWidget*> boxes;
  for (const ControlTemplate& control : template_.controls) {
    if (control.kind != ControlKind::kGroupBox) continue;
    QWidget* box = boxes[control.ownBox] = MakeControl(control);
    grids[control.ownBox] = new QGridLayout(box);
  }

  std::vector<const ControlTemplate*> bar;
  for (const ControlTemplate& control : template_.controls) {
    if (control.cell.box == ui::kButtonBar) {
      bar.push_back(&control);
      continue;
    }
    QWidget* widget =
        control.kind == ControlKind::kGroupBox ? boxes.at(control.ownBox) : MakeControl(control);
    const auto grid = grids.find(control.cell.box);
    if (grid == grids.end()) {
      std::fprintf(stderr, "dialog %d: control in box %d, which no group box opens\n", template_.id,
                   control.cell.box);
      continue;
    }
    const Qt::Alignment alignment =
        control.kind == ControlKind::kEdit || IsPushButton(control.kind) ? Qt::AlignLeft : Qt::Alignment();
    grid->second->addWidget(widget, control.cell.row, control.cell.column, std::max(1, control.cell.rowSpan),
                            std::max(1, control.cell.columnSpan), alignment);
    if (control.kind == ControlKind::kListBox && template_.TextView()) {
      grid->second->setRowStretch(control.cell.row, 1);
      grid->second->setColumnStretch(control.cell.column, 1);
    }
  }

  // Inside a group box the controls keep their natural widths, packed to the left.
  for (const auto& [box, grid] : grids) {
    if (box != ui::kDialogBox) grid->setColumnStretch(grid->columnCount(), 1);
  }

  if (!bar.empty()) {
    std::sort(bar.begin(), bar.end(), [](const ControlTemplate* a, const ControlTemplate* b) {
      return a->cell.column < b->cell.column;
    });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (const ControlTemplate* control : bar) row->addWidget(MakeControl(*control));
    outer->addLayout(row);
  }
  // Group boxes keep their natural height when the window grows.
  if (!template_.TextView()) outer->addStretch(1);
}

QWidget* QtDialogHost::MakeControl(const ControlTemplate& control) {
  QWidget* widget = nullptr;
  QAbstractButton* button = nullptr;
  switch (control.kind) {
    case ControlKind::kDefaultButton:
    case ControlKind::kButton: {
      auto* push = new QPushButton(ShownText(control.text));
      push->setDefault(control.kind == ControlKind::kDefaultButton);
      push->setAutoDefault(control.kind == ControlKind::kDefaultButton);
      widget = button = push;
      break;
    }
    case ControlKind::kRadio: {
      auto* radio = new QRadioButton(ShownText(control.text));
      QButtonGroup*& group = radioGroups_[control.radioGroup];
      if (!group) group = new QButtonGroup(this);
      group->addButton(radio);
      widget = button = radio;
      break;
    }
    case ControlKind::kCheck:
      widget = button = new QCheckBox(ShownText(control.text));
      break;
    case ControlKind::kEdit: {
      auto* edit = new QLineEdit;
      // Room for the widest number the dialogs show ("-0.100000E-05").
      edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.1234567890E-05")) + 12);
      widget = edit;
      break;
    }
    case ControlKind::kText: {
      // Texts the procedure sets (control ids) are shown as they are.
      const QString text = StaticText(control.text);
      auto* label = new QLabel(control.id == ui::kNoControlId ? WrapLongParagraph(text) : text);
      label->setTextFormat(Qt::PlainText);
      widget = label;
      break;
    }
    case ControlKind::kListBox: {
      // Lists show the lines of the program's text files, whose columns line up in a fixed font.
      auto* list = template_.TextView() ? new TextLinesList : new QListWidget;
      list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
      widget = list;
      break;
    }
    case ControlKind::kPicture:
      widget = MakePicture(control.text, 96);
      break;
    case ControlKind::kIcon:
      widget = MakePicture(control.text, 32);
      break;
    case ControlKind::kGroupBox:
      widget = new QGroupBox(ShownText(control.text));
      break;
  }
  if (control.id != ui::kNoControlId) {
    widget->setObjectName(QStringLiteral("control_%1").arg(control.id));
    controls_[control.id] = widget;
  }
  // Push buttons, check boxes and radio buttons report their clicks to the procedure.
  if (button && control.id != ui::kNoControlId) {
    const int id = control.id;
    connect(button, &QAbstractButton::clicked, this, [this, id] { Route(id); });
  }
  return widget;
}

QWidget* QtDialogHost::Control(int id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

void QtDialogHost::SetText(int id, std::string_view text) {
  QWidget* widget = Control(id);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    edit->setText(ShownText(text));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(StaticText(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(ShownText(text));
  }
}

std::string QtDialogHost::Text(int id) const {
  QWidget* widget = Control(id);
  QString text;
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    text = edit->text();
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    text = label->text();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    text = button->text();
  } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
    if (list->currentItem()) text = list->currentItem()->text();
  }
  return text.toStdString();
}

void QtDialogHost::SetChecked(int id, bool checked) {
  auto* button = qobject_cast<QAbstractButton*>(Control(id));
  if (!button || !button->isCheckable()) return;
  QButtonGroup* group = button->group();
  if (!checked && group && group->exclusive() && button->isChecked()) {
    // An exclusive group refuses to clear its checked button; the procedure may want none checked.
    group->setExclusive(false);
    button->setChecked(false);
    group->setExclusive(true);
    return;
  }
  button->setChecked(checked);
}

bool QtDialogHost::IsChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(Control(id));
  return button && button->isChecked();
}

void QtDialogHost::AddListItem(int id, std::string_view text) {
  if (auto* list = qobject_cast<QListWidget*>(Control(id))) list->addItem(ShownText(text));
}

void QtDialogHost::SelectField(int id) {
  if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

void QtDialogHost::Route(int id) {
  if (ended_) return;
  const std::optional<int> result = logic_.Command(id, *this);
  if (!result) return;
  ended_ = true;
  done(*result);
}

void QtDialogHost::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    if (!template_.EscapeIgnored()) Route(ui::kIdCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}

void QtDialogHost::closeEvent(QCloseEvent* event) {
  if (!template_.CloseBoxIgnored()) Route(ui::kIdCancel);
  event->setAccepted(ended_);
}

void QtDialogHost::reject() {
  if (!template_.CloseBoxIgnored()) Route(ui::kIdCancel);
}

void QtDialogHost::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed once the window exists, so that its frame counts where the platform reports it.
  PlaceOverOwner();
}

void QtDialogHost::PlaceOverOwner() {
  QScreen* screen = owner_ ? owner_->screen() : this->screen();
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  // The placement works in the screen's own coordinates, whose origin is its top-left corner.
  const QRect owner = owner_ ? owner_->window()->frameGeometry().translated(-area.topLeft())
                             : area.translated(-area.topLeft());
  const QSize size = frameGeometry().size();
  const ui::WindowPosition p = ui::CenterWindowOverOwner(
      size.width(), size.height(), {owner.left(), owner.top(), owner.width(), owner.height()}, area.width(),
      area.height());
  move(area.topLeft() + QPoint(p.x, p.y));
}

int QtDialogHost::Run() {
  if (const std::optional<int> result = logic_.Init(*this)) return *result;
  adjustSize();
  if (template_.TextView()) {
    // adjustSize keeps a window within two thirds of the screen; a text view may take all of it.
    const QScreen* screen = owner_ ? owner_->screen() : this->screen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0) frame = QSize(16, 40);  // not framed yet: a usual frame
    resize(sizeHint().boundedTo(room - frame));
  }
  return exec();
}

int RunTemplateDialog(QWidget* owner, int templateId, ui::DialogLogic& logic) {
  const ui::DialogTemplate* dialogTemplate = ui::FindDialogTemplate(templateId);
  if (!dialogTemplate) {
    std::fprintf(stderr, "no dialog template %d\n", templateId);
    return ui::kDialogFalse;
  }
  QtDialogHost host(*dialogTemplate, logic, owner);
  return host.Run();
}

}  // namespace zor::qt
