// Lays the screenshots of a folder out on a few contact sheets, each picture shrunk into a cell above its name, so
// that every screen of the game can be looked over at once.
//
//     contact-sheet [--columns N] [--rows N] PICTURES OUTPUT_PREFIX
//
// writes OUTPUT_PREFIX-1.png, OUTPUT_PREFIX-2.png and so on, and prints their names.

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// In pixels of the sheet. A cell holds a portrait screen at a quarter of its size.
constexpr int cellWidth = 150;
constexpr int pictureHeight = 240;
// The text's baseline lies labelSize + 6 = 17 pixels below the picture, which leaves another 17
// for descenders and space.
constexpr int labelHeight = 34;
constexpr int gap = 12;
constexpr double labelSize = 11;

// Cairo hands back an error object rather than null when a call fails, so these owners hold
// something to destroy in that case too.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Ends the process without unwinding, so destructors of the callers' locals do not run. Callers
// rely on it not returning and carry on without an else.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "contact-sheet: %s\n", message.c_str());
    std::exit(1);
}

// Paths come back relative to the folder, so a label also shows the subfolder. The extension must
// match exactly, which leaves out ".PNG".
std::vector<fs::path> picturesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            found.push_back(fs::relative(entry.path(), folder));
    // Directory iteration has no fixed order; sorting gives the same sheets on each run and keeps
    // a subfolder's pictures together.
    std::ranges::sort(found);
    return found;
}

/// The name without ".png", cut at the front with an ellipsis until it fits the cell.
std::string fittedLabel(cairo_t* context, std::string text) {
    // Measures with the font currently set on the context, so writeSheet must choose the font
    // before any cell is drawn.
    const auto widthOf = [context](const std::string& candidate) {
        cairo_text_extents_t extents;
        cairo_text_extents(context, candidate.c_str(), &extents);
        return extents.x_advance;
    };
    if (widthOf(text) <= cellWidth)
        return text;
    // The ellipsis is measured along with the text, since it takes up room as well. Bytes of the
    // form 10xxxxxx continue a UTF-8 character: after the first byte of "é" (C3 A9) is erased, A9
    // has to go too.
    while (text.size() > 1 && widthOf("…" + text) > cellWidth) {
        text.erase(0, 1);
        while (!text.empty() && (static_cast<unsigned char>(text.front()) & 0xC0) == 0x80)
            text.erase(0, 1);  // never start in the middle of a character
    }
    return "…" + text;
}

// Here x and y are the top left corner of the cell. A picture that cannot be read becomes a red
// block with its name below, so one bad file does not stop the sheet.
void drawCell(cairo_t* context, const fs::path& folder, const fs::path& picture, double x, double y) {
    const Surface image{cairo_image_surface_create_from_png((folder / picture).c_str())};
    cairo_save(context);
    if (cairo_surface_status(image.get()) == CAIRO_STATUS_SUCCESS) {
        const double width = cairo_image_surface_get_width(image.get());
        const double height = cairo_image_surface_get_height(image.get());
        // The smaller ratio makes both sides fit without distortion. A 600x960 picture gets
        // min(0.25, 0.25) and fills the area; a 960x600 one gets min(0.156, 0.4), becomes
        // 150x93.75 and is centred with about 73 pixels above it. The sizes are doubles, as
        // whole-number division would give 0 for anything larger than the cell.
        const double scale = std::min(cellWidth / width, pictureHeight / height);
        const double left = x + (cellWidth - width * scale) / 2;
        const double top = y + (pictureHeight - height * scale) / 2;
        cairo_translate(context, left, top);
        cairo_scale(context, scale, scale);
        cairo_set_source_surface(context, image.get(), 0, 0);
        // The filter belongs to the source pattern, so it has to be set after the source is
        // chosen.
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_GOOD);
        cairo_paint(context);
        // Drops the translation and scale, or the border would be shrunk with the picture. The new
        // save pairs with the restore that both branches share.
        cairo_restore(context);
        cairo_save(context);
        // A stroke is centred on its path, so half a pixel outwards puts the 1 pixel line just
        // around the picture instead of over its edge.
        cairo_rectangle(context, left - 0.5, top - 0.5, width * scale + 1, height * scale + 1);
        cairo_set_source_rgb(context, 0.11, 0.08, 0.2);
        cairo_set_line_width(context, 1);
        cairo_stroke(context);
    } else {
        cairo_rectangle(context, x, y, cellWidth, pictureHeight);
        cairo_set_source_rgb(context, 0.8, 0.2, 0.2);
        cairo_fill(context);
    }
    cairo_restore(context);

    std::string name = picture.string();
    // Cuts only the extension, so "menu/shop.png" becomes "menu/shop".
    name.resize(name.size() - picture.extension().string().size());
    const std::string label = fittedLabel(context, name);
    cairo_text_extents_t extents;
    cairo_text_extents(context, label.c_str(), &extents);
    cairo_move_to(context, x + (cellWidth - extents.x_advance) / 2, y + pictureHeight + labelSize + 6);
    cairo_set_source_rgb(context, 0.15, 0.1, 0.25);
    cairo_show_text(context, label.c_str());
}

void writeSheet(const fs::path& folder, std::span<const fs::path> pictures, int columns, const fs::path& file) {
    // Rounds up, so 17 pictures in 8 columns take (17 + 7) / 8 = 3 rows. The last sheet is thus
    // only as tall as it needs to be.
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    const int width = gap + columns * (cellWidth + gap);
    const int height = gap + rows * (pictureHeight + labelHeight + gap);
    const Surface sheet{cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)};
    const Context context{cairo_create(sheet.get())};
    cairo_set_source_rgb(context.get(), 1, 0.957, 0.863);  // the cream of the panels
    cairo_paint(context.get());
    cairo_select_font_face(context.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(context.get(), labelSize);

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Fills row by row: with 8 columns, picture 10 goes to column 2 of row 1, at x = 12 + 2 *
        // 162 = 336 and y = 12 + 286 = 298.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        drawCell(context.get(), folder, pictures[i], gap + column * (cellWidth + gap),
                 gap + row * (pictureHeight + labelHeight + gap));
    }
    cairo_surface_flush(sheet.get());
    // Cairo keeps the first error of a surface and turns later drawing into no-ops, so a sheet
    // that could not be created is also caught here.
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        fail("cannot write " + file.string());
    std::printf("%s\n", file.c_str());
}

int positive(std::string_view option, const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // An empty text is tested by itself because strtol then stops at the terminator, just as after
    // a good number; "12x" stops at the x. Even 100 rows come to 12 + 100 * 286 = 28612 pixels,
    // within the 32767 that a cairo image may measure.
    if (*text == '\0' || *end != '\0' || value < 1 || value > 100)
        fail(std::string(option) + " takes a number from 1 to 100");
    return static_cast<int>(value);
}

}  // namespace

int main(int argc, char** argv) {
    int columns = 8;
    int rows = 5;
    std::vector<std::string_view> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option that comes last has no value to read, so it falls through to the usage
        // message. Otherwise ++i consumes the value, which keeps it out of the paths.
        if ((argument == "--columns" || argument == "--rows") && i + 1 < argc)
            (argument == "--columns" ? columns : rows) = positive(argument, argv[++i]);
        else if (argument == "--help" || argument.starts_with("-"))
            fail("usage: contact-sheet [--columns N] [--rows N] PICTURES OUTPUT_PREFIX");
        else
            paths.push_back(argument);
    }
    if (paths.size() != 2)
        fail("usage: contact-sheet [--columns N] [--rows N] PICTURES OUTPUT_PREFIX");

    const fs::path folder(paths[0]);
    if (!fs::is_directory(folder))
        fail(folder.string() + " is not a folder");
    const std::vector<fs::path> pictures = picturesIn(folder);
    if (pictures.empty())
        fail("no pictures in " + folder.string());

    const std::size_t perSheet = static_cast<std::size_t>(columns) * rows;
    for (std::size_t first = 0, sheet = 1; first < pictures.size(); first += perSheet, ++sheet) {
        // A view into the pictures, not a copy. With 40 to a sheet, 90 pictures give spans of 40,
        // 40 and 10.
        const std::span<const fs::path> some(pictures.data() + first, std::min(perSheet, pictures.size() - first));
        writeSheet(folder, some, columns, std::string(paths[1]) + "-" + std::to_string(sheet) + ".png");
    }
}
