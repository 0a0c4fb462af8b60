/*
 * Loads the reference PNG through cairo and counts the pixels whose summed red, green and blue
 * difference passes a threshold, giving that count as a share of the picture.
 */
#include "support/PictureDiff.h"

#include <cairo.h>

#include <cstdlib>

double PictureDiff::differingShare(const rt::Snapshot& shot, const std::string& reference) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(reference.c_str());
  // Stays 1 unless the PNG loads with the shot's size.
  double share = 1;
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_width(png) == shot.width() &&
      cairo_image_surface_get_height(png) == shot.height()) {
    cairo_surface_flush(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    long differing = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const auto* p = data + y * stride + x * 4;  // premultiplied BGRA; the pictures are opaque
        const auto s = shot.pixel(x, y);
        const int d = std::abs(p[2] - s.r) + std::abs(p[1] - s.g) + std::abs(p[0] - s.b);
        // Three channels each off by 16 make 48 and still count as equal; 49 differs.
        differing += d > 48;
      }
    share = static_cast<double>(differing) / (shot.width() * shot.height());
  }
  cairo_surface_destroy(png);
  return share;
}
