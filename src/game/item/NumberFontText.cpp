/*
 * Wraps a text field that takes on the number font when the shared loader announces it, and can
 * shrink wide text into its box. The completion handler unregisters itself and restyles the field.
 * Text changes and restyling both end in fnFit, because either can alter the measured width.
 */
#include "item/NumberFontText.h"

#include "event/QXEvent.h"
#include "handler/CifrolaNumberFontLoadHandler.h"

NumberFontText::NumberFontText(double size, std::uint32_t color, double x, double y, double width,
                               rt::TextFormat::Align align)
    : m_nWidth(width), m_nY(y) {
  rt::TextFormat format;
  format.size = size;
  format.color = color;
  format.align = align;
  m_txt = std::make_shared<rt::TextField>(format);
  m_txt->setX(x);
  m_txt->setY(y);
  m_txt->setWidth(width);
  m_txt->setHeight(size * 1.5);
  m_txt->setSelectable(false);
  m_txt->setMouseEnabled(false);
  auto& loader = CifrolaNumberFontLoadHandler::fnGetInstance();
  // Listening starts before the load request, so a notice sent during that call is not missed.
  loader.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &NumberFontText::fnFontLoadComplete));
  loader.fnLoadFont();
}

NumberFontText::~NumberFontText() {
  CifrolaNumberFontLoadHandler::fnGetInstance().removeEventListener(
      QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &NumberFontText::fnFontLoadComplete));
}

void NumberFontText::fnFontLoadComplete(rt::Event& event) {
  auto* qx = dynamic_cast<QXEvent*>(&event);
  // Other notices under the same event type are ignored and leave the registration in place.
  if (!qx || qx->detail() != QXEvent::QX_NUMBER_FONT_LOAD_COMPLETE_EVENT) return;
  CifrolaNumberFontLoadHandler::fnGetInstance().removeEventListener(
      QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &NumberFontText::fnFontLoadComplete));
  rt::TextFormat format = m_txt->format();
  format.font = CifrolaNumberFontLoadHandler::FONT_NAME;
  m_txt->setDefaultFormat(format);
  m_txt->setFormat(format);
  m_txt->setEmbedFonts(true);
  m_bStyled = true;
  fnFit();
}

void NumberFontText::setText(std::string text) {
  m_txt->setText(std::move(text));
  fnFit();
}

void NumberFontText::fnFitToBox() {
  m_bFit = true;
  fnFit();
}

void NumberFontText::fnFit() {
  if (!m_bFit) return;
  // Full size is restored before measuring, so a short text following a long one does not stay
  // shrunk.
  m_txt->setScaleX(1);
  m_txt->setScaleY(1);
  m_txt->setWidth(m_nWidth);
  m_txt->setY(m_nY);
  const double width = m_txt->textWidth();
  if (width <= m_nWidth) return;
  // The box widens to the whole text and the field shrinks until the box is as wide as before.
  const double scale = m_nWidth / width;
  // A text 200 wide and 40 high in a box of 150 gets scale 0.75: 200 * 0.75 is 150 again, and y
  // moves down 40 * 0.25 / 2 = 5 to keep the middle line.
  m_txt->setWidth(width);
  m_txt->setScaleX(scale);
  m_txt->setScaleY(scale);
  m_txt->setY(m_nY + m_txt->textHeight() * (1 - scale) / 2);
}
