#include "recording/DriverDialogTexts.h"

#include "gui/Cp1251.h"
#include "recording/RecordingState.h"

namespace {

// Built-in texts (UTF-8), in the order of DriverText.
constexpr const char* kBuiltIn[] = {
    "Источник видео", "Вход",        "Источник сигнала", "Тюнер",
    "Композитный (AV)", "S-Video (SVHS)", "Изображение", "Яркость",
    "Контраст",       "Цветность",   "Теплота",          "Отмена",
    "Формат видео",   "Размер кадра", "Формат цвета",    "RGB, 24 бита",
    "RGB, 24 бита (сжатие Motion JPEG)", "Кодек сжатия", "Компрессор",
    "Полные кадры (без сжатия)",
};
static_assert(std::size(kBuiltIn) == size_t(DriverText::Count));

}  // namespace

QString DriverDialogText(DriverText which) {
  const std::string& set = DriverDialogTexts[size_t(which)];
  return set.empty() ? QString::fromUtf8(kBuiltIn[size_t(which)]) : gui::FromCp1251(set);
}

void SetDriverDialogText(int which, const std::string& cp1251) {
  if (which < 0 || which >= int(DriverText::Count)) return;
  DriverDialogTexts[size_t(which)] = cp1251;
}
