// The program speaks German only, so Qt's own texts do too, whatever the system's language: the
// standard buttons of the message boxes ("Ja", "Nein", "Abbrechen"), the file, print and colour
// boxes and the context menus of edit fields.
#pragma once

class QFileDialog;
class QMessageBox;

namespace zor::qt {

// String ids of the texts set explicitly on Qt's boxes.
inline constexpr int kTextButtonOk = 9201;
inline constexpr int kTextButtonCancel = 9202;
inline constexpr int kTextButtonYes = 9203;
inline constexpr int kTextButtonNo = 9204;
inline constexpr int kTextFileBoxLookIn = 9205;
inline constexpr int kTextFileBoxFileName = 9206;
inline constexpr int kTextFileBoxFileType = 9207;
inline constexpr int kTextFileBoxOpen = 9208;
inline constexpr int kTextFileBoxSave = 9209;

// Loads Qt's German translation (qtbase_de from Qt's translations folder) into the application,
// once, and makes German the default locale. False when the translation is not installed; the
// message and file boxes still get their German texts below.
bool InstallGermanQtTexts();

// The German texts of the box's standard buttons.
void SetGermanButtonTexts(QMessageBox& box);
// The German labels of a file box: folder, file name, file type, accept and reject buttons.
void SetGermanFileBoxLabels(QFileDialog& box);

}  // namespace zor::qt
