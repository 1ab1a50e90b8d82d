#pragma once
#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace hm {

// A text label. Rich-text tags (see RichText) are read unless supportRichText is off;
// visibleCharacters draws only the first N characters, for typewriter reveals.
class Text : public Graphic, public ILayoutElement {
  HM_COMPONENT(Text)

 public:
  Text();
  Text(const Text& o);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The default font (DejaVu Sans) unless one was set.
  std::shared_ptr<Font> font() const;
  void setFont(std::shared_ptr<Font> f);
  int fontSize() const { return fontSize_; }
  // Clamped to 0..1000.
  void setFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle s);
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float s);
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool v);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return hWrap_; }
  void setHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return vWrap_; }
  void setVerticalOverflow(VerticalWrapMode m);
  bool resizeTextForBestFit() const { return bestFit_; }
  void setResizeTextForBestFit(bool v);
  int resizeTextMinSize() const { return minSize_; }
  void setResizeTextMinSize(int v);
  int resizeTextMaxSize() const { return maxSize_; }
  void setResizeTextMaxSize(int v);
  // -1 draws every character.
  int visibleCharacters() const { return visibleCharacters_; }
  void setVisibleCharacters(int n);
  // Characters of the text without its tags (line breaks not counted).
  int characterCount() const;

  // The layout for the current rect (regenerated when anything changed).
  const TextGenerator& cachedTextGenerator() const;
  TextGenerationSettings generationSettings(Vector2 extents) const;

  std::shared_ptr<Texture> mainTexture() const override;
  void onPopulateMesh(VertexHelper& vh) override;
  void setPixelScale(float scale) override;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

 protected:
  bool meshStale() const override;

 private:
  void changed();

  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode hWrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode vWrap_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int minSize_ = 10;
  int maxSize_ = 40;
  int visibleCharacters_ = -1;
  float pixelScale_ = 1.0f;

  // Caches, keyed on what they were made from.
  mutable TextGenerator generator_;
  mutable bool generatorValid_ = false;
  mutable Vector2 generatorExtents_;
  mutable unsigned generatorFontGen_ = 0;
  mutable Color32 generatorColor_;
  mutable float prefWidth_ = -1;
  mutable float prefHeight_ = -1;
  mutable float prefHeightForWidth_ = -1;
  mutable unsigned prefFontGen_ = 0;
};

}  // namespace hm
