#include "lib/program/parameters.h"

#include "lib/files/file_access.h"
#include "lib/program/library_state.h"

namespace orv {
namespace {

constexpr std::size_t kLastMarketDate = 0;
constexpr std::size_t kVideoModeCode = 2;
constexpr std::size_t kKeptBytes = 3;
constexpr std::size_t kDateOrder = 185;
constexpr std::size_t kDateSeparator = 188;
constexpr ByteField kPrinterType{192, 3};
constexpr std::size_t kCheckPrinter = 195;
constexpr std::size_t kDefaultStorageType = 196;
constexpr std::size_t kDefaultDisplayType = 197;
constexpr std::size_t kScreenTitleColour = 208;
constexpr std::size_t kBoxTitleColour = 215;
constexpr std::size_t kHolidays = 240;
constexpr std::size_t kStoredHolidays = 8;
constexpr ByteField kKeptText{256, 6};
constexpr ByteField kKeptLetter{262, 1};

constexpr std::pair<std::string DataPaths::*, ByteField> kPaths[] = {
    {&DataPaths::market, {5, 30}},    {&DataPaths::stock, {35, 30}},
    {&DataPaths::option, {65, 30}},   {&DataPaths::group, {95, 30}},
    {&DataPaths::account, {125, 30}}, {&DataPaths::report, {155, 30}},
};

// The foreground's offset; the background follows it.
constexpr std::pair<ColourPair ScreenColours::*, std::size_t> kColourPairs[] = {
    {&ScreenColours::normal, 200},      {&ScreenColours::data, 209},
    {&ScreenColours::highlight, 211},   {&ScreenColours::box_frame, 213},
    {&ScreenColours::popup_body, 216},  {&ScreenColours::popup_status, 218},
    {&ScreenColours::popup_frame, 220},
};

void unpack(const Block& block, ParameterBlock& settings) {
  settings.last_market_date = get_signed_word(block, kLastMarketDate);
  settings.video_mode_code = block[kVideoModeCode];
  settings.kept_bytes = {block[kKeptBytes], block[kKeptBytes + 1]};
  for (const auto& [member, field] : kPaths) {
    std::string& path = settings.paths.*member;
    path = get_text_at(block, field);
    if (!path.ends_with('\\')) path += '\\';
  }
  DateFormat& format = settings.date_format;
  std::copy_n(&block[kDateOrder], format.order.size(), format.order.begin());
  format.separator = static_cast<char>(block[kDateSeparator]);
  settings.printer_type = get_text_at(block, kPrinterType);
  if (upper_case(static_cast<char>(block[kCheckPrinter])) == 'Y') settings.check_printer = true;
  settings.default_storage_type = static_cast<PriceFormat>(block[kDefaultStorageType]);
  settings.default_display_type = static_cast<PriceFormat>(block[kDefaultDisplayType]);

  for (const auto& [member, offset] : kColourPairs) {
    settings.colours.*member = {block[offset], block[offset + 1]};
  }
  settings.colours.screen_title = block[kScreenTitleColour];
  settings.colours.box_title = block[kBoxTitleColour];
  for (std::size_t slot = 0; slot < kStoredHolidays; ++slot) {
    settings.holidays[slot] = get_signed_word(block, kHolidays + 2 * slot);
  }
  settings.kept_text = get_text_at(block, kKeptText);
  settings.kept_letter = get_text_at(block, kKeptLetter);
}

void pack_kept_settings(const ParameterBlock& settings, Block& block) {
  block[kVideoModeCode] = settings.video_mode_code;
  std::ranges::copy(settings.kept_bytes, &block[kKeptBytes]);
  put_text_padded(block, kKeptText, settings.kept_text);
  put_text_padded(block, kKeptLetter, settings.kept_letter);
}

Result exchange_settings(ParameterMode mode, platform::File& file) {
  Block block{};
  if (read_block(file, 1, block) <= 0) return Result::Ok;

  ParameterBlock& settings = parameters();
  if (mode == ParameterMode::AdvanceMarketDate) pack_kept_settings(settings, block);
  if (mode != ParameterMode::WriteMarketDate) {
    unpack(block, settings);
    holiday_table().days = settings.holidays;
    holiday_table().loaded_year.reset();
  }
  if (mode == ParameterMode::Read) return Result::Ok;

  if (mode == ParameterMode::AdvanceMarketDate) settings.last_market_date = last_trading_day();
  put_signed_word(block, kLastMarketDate, settings.last_market_date);
  return write_block(file, 1, block);
}

}  // namespace

ParameterBlock& parameters() {
  return library_state().parameters;
}

Result load_parameters(ParameterMode mode) {
  parameters().colours.popup_body = ScreenColours{}.popup_body;
  parameters().colours.popup_frame = ScreenColours{}.popup_frame;

  auto file = platform::File::open(kParametersFile, platform::OpenMode::Update);
  if (const Result opened = check_open_result(file, kParametersFile, IfMissing::Report);
      failed(opened)) {
    return opened;
  }
  const Result exchanged = exchange_settings(mode, file);
  return first_failure(exchanged, close_file_checked(file));
}

Block pack_parameters(const ParameterBlock& settings) {
  Block block{};
  put_signed_word(block, kLastMarketDate, settings.last_market_date);
  pack_kept_settings(settings, block);
  for (const auto& [member, field] : kPaths) put_text_padded(block, field, settings.paths.*member);
  std::ranges::copy(settings.date_format.order, &block[kDateOrder]);
  block[kDateSeparator] = settings.date_format.separator;
  put_text_padded(block, kPrinterType, settings.printer_type);
  block[kCheckPrinter] = settings.check_printer ? 'Y' : 'N';
  block[kDefaultStorageType] = static_cast<std::uint8_t>(settings.default_storage_type);
  block[kDefaultDisplayType] = static_cast<std::uint8_t>(settings.default_display_type);

  for (const auto& [member, offset] : kColourPairs) {
    block[offset] = (settings.colours.*member).foreground;
    block[offset + 1] = (settings.colours.*member).background;
  }
  block[kScreenTitleColour] = settings.colours.screen_title;
  block[kBoxTitleColour] = settings.colours.box_title;
  for (std::size_t slot = 0; slot < kStoredHolidays; ++slot) {
    put_signed_word(block, kHolidays + 2 * slot, settings.holidays[slot]);
  }
  return block;
}

}  // namespace orv
