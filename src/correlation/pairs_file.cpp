/*
 * Writes the coefficient of every pair of ranked series as fixed-width text, and reads the
 * coefficient back from such a line. write_pairs takes each series in turn as the first of its
 * pairs and joins it with the series after it, so 4 series give 3 + 2 + 1 = 6 lines. The
 * coefficients are worked out for a batch of first series at a time. PairLines keeps the text of
 * the lines between series and changes only the parts that differ.
 */
#include "correlation/pairs_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "correlation/file_names.h"
#include "correlation/text_files.h"
#include "lib/files/file_access.h"
#include "lib/screen/keyboard.h"
#include "lib/text/tokenizer.h"
#include "lib/text/value_text.h"

namespace orv::correlation {
namespace {

// "ACME      BOLT         513"
constexpr ByteField kFirstTicker{0, kTickerWidth};
constexpr ByteField kSecondTicker{10, kTickerWidth};
// Right-aligned in columns 18 to 25, so the text of a line is 18 + 8 = 26 characters.
constexpr ByteField kCoefficient{18, 8};
constexpr std::size_t kTextSize = kCoefficient.offset + kCoefficient.width;
constexpr std::size_t kLineSize = kTextSize + platform::kLineEnd.size();

// One line for each series as the second of a pair. Only the first ticker and the coefficient
// change from one use to the next.
class PairLines {
 public:
  explicit PairLines(const RankTable& ranked) {
    for (const RankedSeries& series : ranked) {
      // The ticker has to fill the 8 cells from column 10 to 18. One of another length would shift
      // the rest of the text, and fill finds its places by multiples of kLineSize.
      lines_.append(kSecondTicker.offset, ' ').append(series.ticker);
      lines_.append(kCoefficient.width, ' ').append(platform::kLineEnd);
    }
    // The text of each possible coefficient, 8 characters apiece from the lowest up. If the
    // largest were 1000, 513 would start at (513 + 1000) * 8 = 12104.
    for (int value = -kLargestCoefficient; value <= kLargestCoefficient; ++value) {
      numbers_ += fit_right(std::to_string(value), kCoefficient.width);
    }
  }

  // The lines of the last series, as many as there are coefficients. Good until the next call.
  std::string_view fill(std::string_view first_ticker, std::span<const std::int16_t> coefficients) {
    // With 5 series and the second one as first ticker, 3 coefficients come in and the last 3
    // lines are used, those of the third to fifth series. There may be no more coefficients than
    // lines, and none beyond kLargestCoefficient either way.
    const std::size_t size = coefficients.size() * kLineSize;
    char* const first_line = lines_.data() + lines_.size() - size;
    char* line = first_line;
    for (const int coefficient : coefficients) {
      const char* number = &numbers_[(coefficient + kLargestCoefficient) * kCoefficient.width];
      std::memcpy(line + kFirstTicker.offset, first_ticker.data(), kFirstTicker.width);
      std::memcpy(line + kCoefficient.offset, number, kCoefficient.width);
      line += kLineSize;
    }
    return {first_line, size};
  }

 private:
  std::string lines_;
  std::string numbers_;
};

// Row i holds the coefficients of series `first` + i, at the places of the series after it.
using CoefficientRows = std::array<std::vector<std::int16_t>, kBatchSize>;

void correlate_batch(const RankTable& ranked, std::size_t first, CoefficientRows& rows) {
  std::array<RankSpan, kBatchSize> batch;
  for (std::size_t i = 0; i < kBatchSize; ++i) {
    // Near the end of the table the last series is repeated to fill the batch. The rows of the
    // repeats are worked out too, but write_pairs doesn't reach them. The table must not be empty
    // here.
    batch[i] = ranked[std::min(first + i, ranked.size() - 1)].ranks;
    rows[i].resize(ranked.size());
  }
  // Row i needs only the places after first + i. The few before them are filled because the batch
  // shares each call, and write_pairs skips them with its subspan.
  for (std::size_t second = first + 1; second < ranked.size(); ++second) {
    const auto correlations = spearman_correlations(batch, ranked[second].ranks);
    for (std::size_t i = 0; i < kBatchSize; ++i) {
      rows[i][second] = static_cast<std::int16_t>(coefficient_of(correlations[i]));
    }
  }
}

// Leaves out the lines that the later ones would scroll away.
void show_lines(RunningList& list, std::string_view lines) {
  constexpr std::size_t kScreenful = RunningList::kArea.height() * kLineSize;
  // Both sizes are multiples of kLineSize, so the cut falls at the start of a line. Were the area
  // 15 rows high, 100 lines would lose their first 85.
  lines.remove_prefix(lines.size() - std::min(lines.size(), kScreenful));
  for (; !lines.empty(); lines.remove_prefix(kLineSize)) list.add(lines.substr(0, kTextSize));
}

Result write_pairs(platform::TextWriter& output, const RankTable& ranked) {
  RunningList list{Kind::AllPairs};
  list.show_heading(kCoefficientHeading);
  PairLines lines{ranked};
  CoefficientRows rows;
  // The last series has no partner left, and a table of one or none gives no lines. Adding to
  // first, rather than subtracting from the size, keeps an empty table from wrapping round.
  for (std::size_t first = 0; first + 1 < ranked.size(); ++first) {
    if (first % kBatchSize == 0) correlate_batch(ranked, first, rows);
    const std::string_view text =
        lines.fill(ranked[first].ticker, std::span{rows[first % kBatchSize]}.subspan(first + 1));
    show_lines(list, text);
    // The text holds many lines that already have their line ends, so none is added.
    if (const Result result = write_line_checked(output, text, LineEnd::No); failed(result)) {
      return result;
    }
    if (esc_pressed()) return Result::Failed;
  }
  return Result::Ok;
}

}  // namespace

Result write_all_pairs_file(const RankTable& ranked, const Request& request) {
  const std::string path = group_file_path(request.reference.symbol);
  return replace_text_file(
      path,
      [&](platform::TextWriter& output) {
        const Result result = write_pairs_file_header(output, request.timeframe);
        return failed(result) ? result : write_pairs(output, ranked);
      },
      IfUncreatable::Report);
}

// copy_pairs_file_header reads back this same number of lines, and is_pairs_file judges a file by
// the first, so the count and the order must stay in step with them.
Result write_pairs_file_header(platform::TextWriter& output, Timeframe timeframe) {
  const std::array<std::string, kPairsHeadingLines> lines{
      data_base_heading(timeframe.period), analysis_kind_name(Kind::AllPairs),
      date_range_text(timeframe, kMonthDayYear), ""};
  return write_lines_checked(output, lines);
}

std::optional<int> parse_pairs_line(std::string_view line) {
  constexpr char kEndOfFile = '\x1A';
  constexpr int kWords = 3;
  if (line.starts_with(kEndOfFile)) return std::nullopt;

  int words = 0;
  int coefficient = 0;
  std::string token;
  for (std::size_t position = 0; next_token(line, position, token);) {
    // Counting goes on past the third word, so that a line of four is turned down as well as one
    // of two. Empty tokens don't count: "ACME      BOLT         513" has three words and gives
    // 513.
    if (!token.empty() && ++words == kWords) coefficient = leading_integer(token);
  }
  return words == kWords ? std::optional{coefficient} : std::nullopt;
}

}  // namespace orv::correlation
