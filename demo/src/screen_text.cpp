/*
 * Writes texts at their places, switching reverse or emphasis on before a text and off after it,
 * so the next one does not inherit it.
 */
#include "demo/screen_text.h"

#include "dataentry/console/colors.h"
#include "dataentry/console/screen_writer.h"

namespace demo {

using namespace dataentry;

void WriteScreenText(const ScreenText& text) {
  switch (text.mode) {
    case TextMode::kNormal: WriteAt(text.text, text.at); break;
    case TextMode::kReverse:
      ReverseVideo();
      WriteAt(text.text, text.at);
      NormalVideo();
      break;
    case TextMode::kEmphasis:
      EmphasisOn();
      WriteAt(text.text, text.at);
      EmphasisOff();
      break;
  }
}

// Texts go out in span order; an empty span writes nothing.
void WriteScreenTexts(std::span<const ScreenText> texts) {
  for (const ScreenText& text : texts) WriteScreenText(text);
}

}  // namespace demo
