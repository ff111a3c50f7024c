#include "looks/SkinBuiltIn.h"

#include <QIcon>
#include <QPalette>
#include <QToolButton>

#include <array>
#include <memory>
#include <vector>

#include "controls/Exgrad.h"
#include "controls/RxLabel.h"
#include "controls/RxSpeedButton.h"
#include "controls/Rxslider.h"
#include "controls/Rxspin.h"
#include "gui/Image.h"
#include "gui/UpDown.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace {

using rxslider::TSliderImage;

constexpr std::array<TSliderImage, 4> kSliderImages = {rxslider::siHRuler, rxslider::siVRuler,
                                                        rxslider::siHThumb, rxslider::siVThumb};

struct KeptPicture {
  gui::TImage* image;
  QRect place;
  std::unique_ptr<gui::TPicture> picture = std::make_unique<gui::TPicture>();
};

struct KeptTool {
  QToolButton* button;
  QRect place;
  QIcon icon;
  QSize iconSize;
  bool flat;
  QFont font;
  QPalette palette;
};

struct KeptStep {
  rxctrls::TRxSpeedButton* button;
  QRect place;
  gui::TBitmap glyph;
  bool flat;
};

struct KeptSlider {
  rxslider::TRxSlider* slider;
  QRect place;
  rxslider::TSliderOrientation orientation;
  std::array<gui::TBitmap, 4> images;
  gui::TColor color;
};

struct KeptLabel {
  gui::TCustomLabel* label;
  QRect place;
  gui::TColor color;
  gui::TFont font;
};

struct KeptShadow {
  rxctrls::TRxLabel* label;
  gui::TColor color;
  rxctrls::TShadowPosition pos;
  uint8_t size;
};

constexpr const char* kObjectName = "BuiltInLook";

// A child of the panel, so that it goes with it.
class BuiltInLook : public QObject {
public:
  explicit BuiltInLook(TForm1& panel) : QObject(&panel) {
    setObjectName(kObjectName);
    keep(panel);
  }
  void restore(TForm1& panel) const;

private:
  void keep(TForm1& panel);
  void keepTexts(TForm1& panel);
  void restoreField(rxspin::TRxSpinEdit& field) const;

  int width_ = 0;
  QPalette palette_;
  std::vector<KeptPicture> pictures_;
  std::vector<std::pair<QWidget*, QRect>> places_;  // controls a skin only moves
  std::vector<KeptTool> tools_;
  std::vector<KeptStep> steps_;
  std::vector<KeptSlider> sliders_;
  std::vector<KeptLabel> labels_;
  std::vector<KeptShadow> shadows_;
  gui::TColor gradientBegin_ = 0, gradientEnd_ = 0;
  exgrad::TFillType fillType_ = exgrad::ftTopToBottom;
  std::array<gui::TColor, 4> captionColors_{};
  gui::TUDOrientation upDownOrientation_ = gui::udHorizontal;
  gui::TColor fieldColor_ = 0;
  rxspin::TSpinButtonKind fieldButtons_ = rxspin::bkStandard;
  bool fieldCtl3D_ = false;
  gui::TBorderStyle fieldBorder_ = gui::bsNone;
  gui::TFont fieldFont_;
  QRect fieldPlace_;
};

void BuiltInLook::keep(TForm1& p) {
  width_ = p.width();
  palette_ = p.palette();
  for (gui::TImage* i : {p.Image1, p.Image2, p.Image3, p.Image4, p.Image5, p.Image6, p.Image7,
                         p.Image8, p.Image9, p.Image10, p.Image11, p.Image12, p.Image13,
                         p.Image14, p.Image21, p.Image22, p.ImageC, p.ImageN}) {
    KeptPicture& kept = pictures_.emplace_back(KeptPicture{i, i->geometry()});
    kept.picture->Assign(i->Picture());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{p.Image15, p.Image16, p.Image17, p.Image18,
                                                    p.Image19, p.Image20, p.Gradient1, p.UpDown1})
    places_.emplace_back(w, w->geometry());
  for (QToolButton* b : {p.SpeedButton1, p.SpeedButton2, p.SpeedButton3, p.SpeedButton4,
                         p.SpeedButton5, p.SpeedButton6})
    tools_.push_back({b, b->geometry(), b->icon(), b->iconSize(), b->autoRaise(), b->font(),
                      b->palette()});
  for (rxctrls::TRxSpeedButton* b : {p.RxSpeedButton9, p.RxSpeedButton10})
    steps_.push_back({b, b->geometry(), b->Glyph(), b->Flat()});
  for (rxslider::TRxSlider* s : {p.RxSlider1, p.RxSlider2, p.RxSlider3, p.RxSlider4, p.RxSlider5,
                                 p.RxSlider6, p.RxSlider9}) {
    KeptSlider& kept = sliders_.emplace_back(
        KeptSlider{s, s->geometry(), s->Orientation(), {}, s->Color()});
    for (size_t i = 0; i < kSliderImages.size(); ++i)
      if (const gui::TBitmap* b = s->GetImage(kSliderImages[i])) kept.images[i] = *b;
  }
  gradientBegin_ = p.Gradient1->BeginColor();
  gradientEnd_ = p.Gradient1->EndColor();
  fillType_ = p.Gradient1->FillType();
  captionColors_ = {SkinBeginColorActive, SkinEndColorActive, SkinBeginColorUnactive,
                    SkinEndColorUnactive};
  keepTexts(p);
}

void BuiltInLook::keepTexts(TForm1& p) {
  for (gui::TCustomLabel* l : std::initializer_list<gui::TCustomLabel*>{
           p.Label1, p.Label4, p.Label5, p.Label6, p.Label7, p.Label8, p.Label9, p.Label10,
           p.RxLabel1, p.RxLabel4, p.RxLabel6})
    labels_.push_back({l, l->geometry(), l->Color(), l->Font()});
  for (rxctrls::TRxLabel* l : {p.RxLabel1, p.RxLabel4, p.RxLabel6})
    shadows_.push_back({l, l->ShadowColor(), l->ShadowPos(), l->ShadowSize()});
  upDownOrientation_ = p.UpDown1->Orientation();
  fieldPlace_ = p.RxSpinEdit1->geometry();
  fieldColor_ = p.RxSpinEdit1->Color();
  fieldButtons_ = p.RxSpinEdit1->ButtonKind();
  fieldCtl3D_ = p.RxSpinEdit1->Ctl3D();
  fieldBorder_ = p.RxSpinEdit1->BorderStyle();
  fieldFont_ = p.RxSpinEdit1->Font();
}

// The field's place comes last: the field is never lower than its font, so a skin's larger
// font would otherwise keep it taller than it was.
void BuiltInLook::restoreField(rxspin::TRxSpinEdit& field) const {
  field.SetButtonKind(fieldButtons_);
  field.SetCtl3D(fieldCtl3D_);
  field.SetBorderStyle(fieldBorder_);
  field.SetColor(fieldColor_);
  field.SetFont(fieldFont_);
  field.setGeometry(fieldPlace_);
}

void BuiltInLook::restore(TForm1& p) const {
  p.setPalette(palette_);
  for (const KeptPicture& k : pictures_) {
    k.image->Picture().Assign(*k.picture);
    k.image->setGeometry(k.place);
  }
  for (const auto& [w, place] : places_) w->setGeometry(place);
  for (const KeptTool& k : tools_) {
    k.button->setGeometry(k.place);
    k.button->setIcon(k.icon);
    k.button->setIconSize(k.iconSize);
    k.button->setAutoRaise(k.flat);
    k.button->setFont(k.font);
    k.button->setPalette(k.palette);
  }
  for (const KeptStep& k : steps_) {
    k.button->setGeometry(k.place);
    k.button->SetGlyph(k.glyph);
    k.button->SetFlat(k.flat);
  }
  for (const KeptSlider& k : sliders_) {
    k.slider->SetOrientation(k.orientation);
    for (size_t i = 0; i < kSliderImages.size(); ++i) k.slider->SetImage(kSliderImages[i], &k.images[i]);
    k.slider->setGeometry(k.place);
    k.slider->SetColor(k.color);
  }
  p.Gradient1->SetBeginColor(gradientBegin_);
  p.Gradient1->SetEndColor(gradientEnd_);
  p.Gradient1->SetFillType(fillType_);
  SkinBeginColorActive = captionColors_[0];
  SkinEndColorActive = captionColors_[1];
  SkinBeginColorUnactive = captionColors_[2];
  SkinEndColorUnactive = captionColors_[3];
  for (const KeptLabel& k : labels_) {
    // A label that sizes itself to its text keeps only its place: its text may have changed
    // with the language since the look was kept.
    if (k.label->AutoSize())
      k.label->move(k.place.topLeft());
    else
      k.label->setGeometry(k.place);
    k.label->SetColor(k.color);
    k.label->SetFont(k.font);
  }
  for (const KeptShadow& k : shadows_) {
    k.label->SetShadowColor(k.color);
    k.label->SetShadowPos(k.pos);
    k.label->SetShadowSize(k.size);
  }
  p.UpDown1->SetOrientation(upDownOrientation_);
  restoreField(*p.RxSpinEdit1);
  // Unrolled the whole background shows, rolled up the title bar only (RolledUp is set while
  // the panel is unrolled).
  const gui::TImage* extent = RolledUp ? p.Image2 : p.Image1;
  p.resize(width_, extent->Top() + extent->Height());
  p.RefreshOptionGlyphs();
}

const BuiltInLook* keptLook() {
  return dynamic_cast<const BuiltInLook*>(
      Form1->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void KeepBuiltInLook() {
  if (Form1 && !keptLook()) new BuiltInLook(*Form1);
}

void RestoreBuiltInLook() {
  if (!Form1) return;
  if (const BuiltInLook* look = keptLook()) look->restore(*Form1);
}
