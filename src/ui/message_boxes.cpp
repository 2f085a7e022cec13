// Message boxes with a number, the layer and member hints, and status prompts by id.
#include "ui/message_boxes.h"

#include "datafile/number_format.h"
#include "platform/string_table.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

// Every message text and caption passes through here, so a string longer than
// kMessageTextCharacters is cut before any number is appended.
std::string MessageText(int id) {
  return CutToCharacters(LoadString(id), kMessageTextCharacters);
}

}  // namespace

int MessageBoxWithNumber(int& n, int textId, int captionId) {
  // The clamp writes back through the reference: with n = 0 the box shows the number 1, and the
  // caller's n is 1 afterwards.
  if (n < 1) n = 1;
  return MessageBoxWithText(MessageText(textId) + FormatInteger(n, 5), captionId, kStyleOk);
}

int ShowLayerPolygonHint(int layer) {
  return MessageBoxWithCaption(MessageText(kTextLayerPolygon),
                               MessageText(kCaptionLayerPolygon) + FormatInteger(layer, 3),
                               kStyleInformation);
}

int ShowMemberInputHint(int member) {
  return MessageBoxWithCaption(MessageText(kTextMemberPolygon),
                               MessageText(kCaptionMemberNumber) + FormatInteger(member, 3),
                               kStyleInformation);
}

int SetStatusTextFromId(WindowSystem& windowSystem, int textId) {
  // An id without a string returns 0 before the window is touched, so the previous prompt stays.
  if (!HasString(textId)) return 0;
  windowSystem.SetStatusText(kStatusPartText, CutToCharacters(LoadString(textId), kStatusTextCharacters));
  return 1;
}

}  // namespace zor::ui
