#pragma once
// What the layout engine asks of its host, answered with the game's pieces: fonts and text
// measuring from the font book, pictures from the page's image lookup, drawing through a
// PagePainter (the hdc handle the engine passes around is the painter). It records what the
// page declares as it is read: title, base address, the pictures it asks for.
#include <litehtml/litehtml.h>

#include <functional>
#include <string>
#include <vector>

#include "display/Image.h"

namespace tavro {

class FontBook;
class PagePainter;

class PageContainer : public litehtml::document_container {
public:
    using ImageLookup = std::function<const Image*(const std::string& src)>;

    explicit PageContainer(FontBook& fonts);

    const std::string& title() const { return title_; }
    const std::string& baseHref() const { return base_; }
    const std::vector<std::string>& imageSources() const { return images_; }  // as written, once each
    void setImageLookup(ImageLookup lookup) { lookup_ = std::move(lookup); }
    void setViewport(int width, int height) { width_ = width, height_ = height; }
    // The painter clips go to while the page draws; null otherwise.
    void setPainter(PagePainter* painter) { painter_ = painter; }

    litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                   unsigned int decoration, litehtml::font_metrics* fm) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                   litehtml::web_color color, const litehtml::position& pos) override;
    int pt_to_px(int pt) const override { return pt * 96 / 72; }
    int get_default_font_size() const override { return 16; }
    const litehtml::tchar_t* get_default_font_name() const override;
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                      bool root) override;
    void set_caption(const litehtml::tchar_t* caption) override;
    void set_base_url(const litehtml::tchar_t* base_url) override;
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
    // No style sheet is fetched: pages style themselves inline.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& radius, bool valid_x,
                  bool valid_y) override;
    void del_clip() override;
    void get_client_rect(litehtml::position& client) const override;
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                      const std::shared_ptr<litehtml::document>&) override {
        return nullptr;
    }
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

private:
    struct Font {
        int size = 16;
        bool bold = false;
        unsigned decoration = 0;
        int ascent = 0, descent = 0, xHeight = 0;
    };
    const Font& font(litehtml::uint_ptr handle) const;
    const Image* image(const litehtml::tchar_t* src) const;

    FontBook& fonts_;
    std::vector<Font> fontList_;  // handle = index + 1
    std::string title_, base_;
    bool titleSet_ = false, baseSet_ = false;
    std::vector<std::string> images_;
    ImageLookup lookup_;
    int width_ = 0, height_ = 0;
    PagePainter* painter_ = nullptr;
};

}  // namespace tavro
