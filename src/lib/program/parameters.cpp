/*
 * Moves settings between the one block of the parameters file and the ParameterBlock in the
 * library's state. load_parameters opens the file, and exchange_settings reads the block and then,
 * depending on the mode, unpacks it, patches it and writes it back. pack_parameters works without
 * a file and builds a whole block from settings. Reading and packing share the field constants and
 * the two member tables, so a path or colour pair added to a table is handled both ways.
 */
#include "lib/program/parameters.h"

#include "lib/files/file_access.h"
#include "lib/program/library_state.h"

namespace orv {
namespace {

// Offset, then width in bytes: kMarketPath takes bytes 5 to 34, and kStockPath starts at 35. Some
// bytes, such as 189 to 191, belong to no field.
constexpr ByteField kLastMarketDate{0, 2};
constexpr ByteField kVideoModeCode{2, 1};
constexpr ByteField kKeptBytes{3, 2};
constexpr ByteField kMarketPath{5, 30};
constexpr ByteField kStockPath{35, 30};
constexpr ByteField kOptionPath{65, 30};
constexpr ByteField kGroupPath{95, 30};
constexpr ByteField kAccountPath{125, 30};
constexpr ByteField kReportPath{155, 30};
constexpr ByteField kDateOrder{185, 3};
constexpr ByteField kDateSeparator{188, 1};
constexpr ByteField kPrinterType{192, 3};
constexpr ByteField kCheckPrinter{195, 1};
constexpr ByteField kDefaultStorageType{196, 1};
constexpr ByteField kDefaultDisplayType{197, 1};
// A pair is its foreground, then its background.
constexpr ByteField kNormalColours{200, 2};
constexpr ByteField kScreenTitleColour{208, 1};
constexpr ByteField kDataColours{209, 2};
constexpr ByteField kHighlightColours{211, 2};
constexpr ByteField kBoxFrameColours{213, 2};
constexpr ByteField kBoxTitleColour{215, 1};
constexpr ByteField kPopupBodyColours{216, 2};
constexpr ByteField kPopupStatusColours{218, 2};
constexpr ByteField kPopupFrameColours{220, 2};
constexpr std::size_t kStoredHolidays = 8;
// Eight slots of two bytes fill 240 to 255, right up to kKeptText at 256.
constexpr ByteField kHolidays{240, 2 * kStoredHolidays};
constexpr ByteField kKeptText{256, 6};
constexpr ByteField kKeptLetter{262, 1};
// A new field has to be listed here as well, at its place by offset, or the check passes it over.
static_assert(in_record_order({kLastMarketDate,   kVideoModeCode,      kKeptBytes,
                               kMarketPath,       kStockPath,          kOptionPath,
                               kGroupPath,        kAccountPath,        kReportPath,
                               kDateOrder,        kDateSeparator,      kPrinterType,
                               kCheckPrinter,     kDefaultStorageType, kDefaultDisplayType,
                               kNormalColours,    kScreenTitleColour,  kDataColours,
                               kHighlightColours, kBoxFrameColours,    kBoxTitleColour,
                               kPopupBodyColours, kPopupStatusColours, kPopupFrameColours,
                               kHolidays,         kKeptText,           kKeptLetter},
                              kBlockSize));

constexpr std::pair<std::string DataPaths::*, ByteField> kPaths[] = {
    {&DataPaths::market, kMarketPath},   {&DataPaths::stock, kStockPath},
    {&DataPaths::option, kOptionPath},   {&DataPaths::group, kGroupPath},
    {&DataPaths::account, kAccountPath}, {&DataPaths::report, kReportPath},
};

constexpr std::pair<ColourPair ScreenColours::*, ByteField> kColourPairs[] = {
    {&ScreenColours::normal, kNormalColours},
    {&ScreenColours::data, kDataColours},
    {&ScreenColours::highlight, kHighlightColours},
    {&ScreenColours::box_frame, kBoxFrameColours},
    {&ScreenColours::popup_body, kPopupBodyColours},
    {&ScreenColours::popup_status, kPopupStatusColours},
    {&ScreenColours::popup_frame, kPopupFrameColours},
};

void unpack(const Block& block, ParameterBlock& settings) {
  settings.last_market_date = get_signed_word(block, kLastMarketDate);
  settings.video_mode_code = block[kVideoModeCode.offset];
  settings.kept_bytes = {block[kKeptBytes.offset], block[kKeptBytes.offset + 1]};
  for (const auto& [member, field] : kPaths) {
    std::string& path = settings.paths.*member;
    path = get_text_at(block, field);
    // File names can then be added directly: C:\DATA becomes C:\DATA\, and a path that already
    // ends in a backslash stays as it is.
    if (!path.ends_with('\\')) path += '\\';
  }
  DateFormat& format = settings.date_format;
  // The count comes from the array, not from kDateOrder, so the two sizes must agree.
  std::copy_n(&block[kDateOrder.offset], format.order.size(), format.order.begin());
  format.separator = static_cast<char>(block[kDateSeparator.offset]);
  settings.printer_type = get_text_at(block, kPrinterType);
  // Either case of Y turns the test on. Any other byte leaves the setting as it stood, which is
  // false in a fresh block.
  if (upper_case(static_cast<char>(block[kCheckPrinter.offset])) == 'Y') {
    settings.check_printer = true;
  }
  settings.default_storage_type = static_cast<PriceFormat>(block[kDefaultStorageType.offset]);
  settings.default_display_type = static_cast<PriceFormat>(block[kDefaultDisplayType.offset]);

  for (const auto& [member, field] : kColourPairs) {
    // Foreground first, as in the file; pack_parameters must keep the same order.
    settings.colours.*member = {block[field.offset], block[field.offset + 1]};
  }
  settings.colours.screen_title = block[kScreenTitleColour.offset];
  settings.colours.box_title = block[kBoxTitleColour.offset];
  for (std::size_t slot = 0; slot < kStoredHolidays; ++slot) {
    // Slot 3, for instance, is the word at 240 + 6 = 246.
    settings.holidays[slot] = get_signed_word(block, kHolidays.offset + 2 * slot);
  }
  settings.kept_text = get_text_at(block, kKeptText);
  settings.kept_letter = get_text_at(block, kKeptLetter);
}

// Serves both the update of a block just read and the making of a new one, so a setting added here
// reaches the file either way.
void pack_kept_settings(const ParameterBlock& settings, Block& block) {
  block[kVideoModeCode.offset] = settings.video_mode_code;
  std::ranges::copy(settings.kept_bytes, &block[kKeptBytes.offset]);
  put_text_padded(block, kKeptText, settings.kept_text);
  put_text_padded(block, kKeptLetter, settings.kept_letter);
}

Result exchange_settings(ParameterMode mode, platform::File& file) {
  Block block{};
  // An empty or unreadable file counts as Ok: the settings stay as they were, and nothing is
  // written.
  if (read_block(file, 1, block) <= 0) return Result::Ok;

  ParameterBlock& settings = parameters();
  // Must come before unpack. The values in memory go into the block first, so unpack reads the
  // same ones back and they last both in memory and in the file; the other way round, the file's
  // older values would replace them.
  if (mode == ParameterMode::AdvanceMarketDate) pack_kept_settings(settings, block);
  // WriteMarketDate skips this, since unpack would put the file's date over the one in memory that
  // is to be stored.
  if (mode != ParameterMode::WriteMarketDate) {
    unpack(block, settings);
    holiday_table().days = settings.holidays;
    // The days now come from the file and no longer belong to a year that was loaded before.
    holiday_table().loaded_year.reset();
  }
  if (mode == ParameterMode::Read) return Result::Ok;

  // Comes after unpack, which has just set the date from the file and would otherwise undo this.
  if (mode == ParameterMode::AdvanceMarketDate) settings.last_market_date = last_trading_day();
  put_signed_word(block, kLastMarketDate, settings.last_market_date);
  // The whole block goes back, so bytes outside the fields keep the values that were read.
  return write_block(file, 1, block);
}

}  // namespace

ParameterBlock& parameters() {
  return library_state().parameters;
}

Result load_parameters(ParameterMode mode) {
  // Set before the file is opened, so that a popup shown when that fails has the default colours.
  // Only unpack replaces them with the file's.
  parameters().colours.popup_body = ScreenColours{}.popup_body;
  parameters().colours.popup_frame = ScreenColours{}.popup_frame;

  auto file = platform::File::open(kParametersFile, platform::OpenMode::Update);
  if (const Result opened = check_open_result(file, kParametersFile, IfMissing::Report);
      failed(opened)) {
    return opened;
  }
  // The file is closed whether or not the exchange succeeded, and both results count.
  const Result exchanged = exchange_settings(mode, file);
  return first_failure(exchanged, close_file_checked(file));
}

Block pack_parameters(const ParameterBlock& settings) {
  // Starts from zeros, so bytes that no field covers are zero in a new file, whereas
  // exchange_settings carries them over.
  Block block{};
  put_signed_word(block, kLastMarketDate, settings.last_market_date);
  pack_kept_settings(settings, block);
  for (const auto& [member, field] : kPaths) put_text_padded(block, field, settings.paths.*member);
  std::ranges::copy(settings.date_format.order, &block[kDateOrder.offset]);
  block[kDateSeparator.offset] = settings.date_format.separator;
  put_text_padded(block, kPrinterType, settings.printer_type);
  block[kCheckPrinter.offset] = settings.check_printer ? 'Y' : 'N';
  block[kDefaultStorageType.offset] = static_cast<std::uint8_t>(settings.default_storage_type);
  block[kDefaultDisplayType.offset] = static_cast<std::uint8_t>(settings.default_display_type);

  for (const auto& [member, field] : kColourPairs) {
    block[field.offset] = (settings.colours.*member).foreground;
    block[field.offset + 1] = (settings.colours.*member).background;
  }
  block[kScreenTitleColour.offset] = settings.colours.screen_title;
  block[kBoxTitleColour.offset] = settings.colours.box_title;
  for (std::size_t slot = 0; slot < kStoredHolidays; ++slot) {
    put_signed_word(block, kHolidays.offset + 2 * slot, settings.holidays[slot]);
  }
  return block;
}

}  // namespace orv
