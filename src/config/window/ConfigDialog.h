#pragma once

#include <QDialog>
#include <QMap>
#include <QString>
#include <functional>
#include <vector>

#include "config/ConfigRecord.h"

class SkinSlider;
class SkinEdit;
class SkinLabel;
class SkinButton;
class IMessageBoxOwner;

// The configuration dialog: edits the camera's setting file on the memory card with sliders
// and choice buttons, and can set the camera's clock through the time file. It asks for the
// card's configuration folder when none is known yet. OK writes the time file (when the
// time toggle is on) and the setting file; a file that cannot be written is reported and the
// dialog stays open with the old file untouched.
class ConfigDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 746;
  static constexpr int kHeight = 354;
  // Button ids.
  static constexpr int kOkId = 1043;
  static constexpr int kCancelId = 1044;
  static constexpr int kVersionId = 1045;
  static constexpr int kDefaultId = 1046;
  static constexpr int kDirId = 1047;
  static constexpr int kVoiceOffId = 1048;
  static constexpr int kVoiceOnId = 1049;
  static constexpr int kLedOffId = 1050;
  static constexpr int kLedOnId = 1051;
  static constexpr int kLedWhiteId = 1052;
  static constexpr int kLedBlueId = 1053;
  static constexpr int kLedWhiteBlueId = 1054;
  static constexpr int kResetOffId = 1055;
  static constexpr int kResetOnId = 1056;
  static constexpr int kTimeOnId = 1057;   // visible: the clock will be set
  static constexpr int kTimeOffId = 1058;  // visible: the clock is left alone
  static constexpr int kBeepOffId = 1066;
  static constexpr int kBeepOnId = 1067;
  // Text field ids: the six time fields, then the time zone.
  static constexpr int kYearId = 18;
  static constexpr int kSecondId = 23;
  static constexpr int kTimeZoneId = 24;

  // Returns the chosen folder, or an empty text when the user cancelled.
  using FolderChooser =
      std::function<QString(QWidget* parent, const QString& title, const QString& start)>;

  // boxOwner: the main window's message-box owner (may be null). rememberedFolder: the
  // configuration folder chosen earlier in this run, empty on first use.
  ConfigDialog(QWidget* parent, IMessageBoxOwner* boxOwner, int languageIndex,
             const QString& rememberedFolder);

  // Replaces the system folder browser (tests).
  void SetFolderChooser(FolderChooser chooser) { chooser_ = std::move(chooser); }

  // Loads the configuration folder, asking for one first when none is known. Returns false
  // when the user cancelled the folder chooser: the dialog then does not open.
  bool Open();
  // Open(), then the modal loop. The message-box owner's window (the main window) is
  // disabled meanwhile and enabled again when the dialog ends, whichever way it ends.
  int exec() override;

  // State, as the controls show it.
  const ConfigRecord& Record() const { return record_; }
  int FileLanguage() const { return fileLanguage_; }
  QString ConfigFolder() const { return folder_; }
  bool TimeToggleOn() const;
  SkinButton* Button(int id) const { return buttons_.value(id); }
  SkinSlider* Slider(int id) const { return sliders_.value(id); }
  // The value text of a slider.
  SkinEdit* ValueText(int sliderId) const { return valueTexts_.value(sliderId); }
  SkinEdit* TextField(int id) const { return fields_.value(id); }
  SkinEdit* FolderText() const { return folderText_; }

 signals:
  // A folder was chosen: the main window remembers it and writes it to the viewer
  // settings ("SYSTEM" / "CONFIG").
  void configFolderChosen(const QString& folder);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  struct ChoiceGroup {
    int ConfigRecord::*member;
    std::vector<int> ids;  // the button of value i is ids[i]
  };

  void BuildControls();
  SkinLabel* AddLabel(const QString& text, const QRect& geometry, bool title = false);
  SkinButton* AddButton(int id, const QString& caption, const QRect& geometry);
  void AddSlider(int id, const QRect& slider, const QRect& valueText);
  SkinButton* AddChoiceButton(int id, const QString& caption, const QRect& geometry,
                                bool chosenLook);
  void AddChoiceGroup(int ConfigRecord::*member, std::vector<int> ids, const QString* captions,
                      int x, int y, int width);
  SkinEdit* AddTextField(int id, const QRect& geometry, bool readOnly, int maxLength);

  bool ChooseFolder();
  void LoadFolder();
  void ShowRecord();
  void ShowChoices();
  void OnSlider(int id);
  void OnChoice(int id);
  void OnTextFocus(int id);
  void SetTimeToggle(bool on);
  void OnDefault();
  void OnVersion();
  void OnOk();
  int Message(int kind, const QString& text);
  void StartDrag();

  IMessageBoxOwner* boxOwner_;
  int languageIndex_;
  int fileLanguage_;
  QString folder_;
  ConfigRecord record_;
  FolderChooser chooser_;
  QFont font_;
  QMap<int, SkinButton*> buttons_;
  QMap<int, SkinSlider*> sliders_;
  QMap<int, SkinEdit*> valueTexts_;
  QMap<int, SkinEdit*> fields_;
  SkinEdit* folderText_ = nullptr;
  std::vector<ChoiceGroup> groups_;
};
