#include "inductance/summed_inductance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "inductance/coaxial_rings.h"
#include "inductance/deep_layers.h"
#include "inductance/far_pairs.h"
#include "inductance/layer_stack.h"
#include "inductance/sectioned_layer_stack.h"
#include "inductance/shifted_layer_stack.h"
#include "inductance/summed_domain.h"
#include "inductance/turn_layout.h"

namespace aircoil {

namespace {

bool in_domain(float d, float l, float Cu, double rho) {
  return std::isfinite(d) && d >= 0 && std::isfinite(l) && l > 0 && std::isfinite(Cu) && Cu > 0 &&
         std::isfinite(rho) && rho > 0;
}

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The relative margin within which a layer's whole increment, added up in
// another order than its turns' increments and with its far pairs
// approximated, might put the answer on the other side of L: far above the
// rounding of either (below 1e-14) and the far pairs' bound (1e-12), far
// below a turn's share of any winding (above 1e-9 for 32767 turns).
constexpr double kLayerMargin = 1e-11;

// One pass over the layers, innermost first, for a search for L, for the
// sum of `sum_turns` turns, or for both: the layers up to the further of
// the two are summed once. Full layers add their whole increments; a layer
// where the search's answer may lie, or that holds the last of sum_turns,
// adds its turns one by one, the same turns' increments for both.
struct Pass {
  SummedSearch search;
  // Whether, with far layers approximated, L lies so near the sum of N
  // or N - 1 turns that the approximation may have decided which turn
  // reaches it.
  bool close = false;
  double sum = 0;  // of sum_turns turns
};

// Back to, or on to, layer q of n-turn layers (the shifted stack's of
// laid[0] turns on even layers and laid[1] on odd), where the pass left
// some out (deep_layers.h).
template <typename Stack>
void wind_stack_to(Stack& stack, std::int32_t q, std::int32_t n, const std::int32_t (&laid)[2]) {
  if constexpr (std::is_same_v<Stack, LayerStack>) {
    stack.wind_to(q, n);
  } else {
    stack.wind_to(q, laid[0], laid[1]);
  }
}

// The layers that hold `limit` turns, laid[0] on each even layer and
// laid[1] on each odd, the last part-filled or full.
std::int32_t alternating_layers(std::int32_t limit, const std::int32_t (&laid)[2]) {
  std::int32_t layers = 0;
  for (std::int32_t left = limit; left > 0; ++layers) left -= laid[layers % 2];
  return layers;
}

// The stack for a laying: the square winding's of touching turns as it
// always was, a pitch or insulation through the same stack, the shifted
// layers' and the sections' through theirs.
template <typename Stack>
Stack make_stack(float d, float l, float Cu, const WindingLaying& laying, double rho) {
  if constexpr (std::is_same_v<Stack, SectionedLayerStack>) {
    const double spacing = double{section_length(l, laying)} + double{laying.section_gap};
    return Stack(WindingGeometry(d, Cu, one_section(laying)), rho, laying.sections, spacing);
  } else {
    if (laying.square_touching(Cu)) return Stack(WindingGeometry(d, Cu), rho);
    return Stack(WindingGeometry(d, Cu, laying), rho);
  }
}

// The layer just offered with its rows whole, without offering it again
// where the stack can complete them; false where it must be offered again.
template <typename Stack>
bool rows_completed(Stack& stack) {
  if constexpr (std::is_same_v<Stack, LayerStack>) return stack.complete_rows();
  return stack.rows_whole();
}

template <typename Stack>
Pass pass_over_layers(float d, float l, float Cu, const WindingLaying& laying, double rho,
                      const float* L, std::int32_t sum_turns, bool in_full,
                      const std::optional<TypedLengths>& typed) {
  Pass pass;
  bool searching = L != nullptr;
  bool summing = sum_turns > 0;
  // The layers as lay_wound_turns(l, Cu, limit) gives them, each offered
  // when the pass comes to it: most searches end long before the turn
  // limit. The last layer is offered with the turns it has up to the
  // limit, so that its rows are the same whichever of the two asks.
  const std::int32_t limit = std::max<std::int32_t>(kMaxTurns, sum_turns);
  const bool square = laying.square_touching(Cu);
  const std::int32_t per_even_layer = wound_layer_turns(l, Cu, typed);
  // A layer of sections holds a section's layer in each of them.
  constexpr bool sectioned_stack = std::is_same_v<Stack, SectionedLayerStack>;
  const std::int32_t sections = sectioned_stack ? laying.sections : 1;
  const std::int32_t per_layer_laid[2] = {sections * laid_layer_turns(l, Cu, laying, 0),
                                          sections * laid_layer_turns(l, Cu, laying, 1)};
  const LayerSum far = in_full ? LayerSum::in_full : LayerSum::whole;
  const LayerSum rows = in_full ? LayerSum::in_full : LayerSum::rows;
  Stack stack = make_stack<Stack>(d, l, Cu, laying, rho);
  std::int32_t layer = 0;
  double done = 0;  // the whole increments of the layers accepted
  bool approximated = false;
  std::int32_t turns_done = 0;
  // The layers to the limit, the last among them, and the one the pass is
  // at. From kFirstInterpolatedLayer on, the full layers' whole increments
  // come a block [s, 2s) at a time from a few of them (deep_layers.h),
  // ahead[q - ahead_first]; a layer left out there is offered itself. That
  // needs layers whose increments are smooth in the layer's index: of one
  // count, or the orthocyclic winding's, whose odd layers lie otherwise
  // than its even ones, each parity apart (shifted_layer_stack.h).
  constexpr bool shifted_stack =
      std::is_same_v<Stack, ShiftedLayerStack> || std::is_same_v<Stack, SectionedLayerStack>;
  const std::int32_t first_count = square ? per_even_layer : per_layer_laid[0];
  const bool interpolating =
      !in_full && (shifted_stack || square || per_layer_laid[0] == per_layer_laid[1]);
  const std::int32_t layers = shifted_stack ? alternating_layers(limit, per_layer_laid)
                                            : (limit + first_count - 1) / first_count;
  std::vector<double> ahead;
  std::int32_t ahead_first = 0;
  for (;; ++layer) {
    const std::int32_t per_layer = square ? per_even_layer : per_layer_laid[layer % 2];
    const bool last = per_layer >= limit - turns_done;
    const std::int32_t n = last ? limit - turns_done : per_layer;
    double whole = 0;
    bool whole_approximated = false;
    bool offered = false;
    if (!last) {
      if constexpr (std::is_same_v<Stack, LayerStack>) {
        if (interpolating && layer >= kFirstInterpolatedLayer && (layer & (layer - 1)) == 0) {
          interpolate_increments(stack, layer, std::min(2 * layer - 1, layers - 2), n, ahead);
          ahead_first = layer;
        }
      } else if constexpr (std::is_same_v<Stack, ShiftedLayerStack>) {
        if (interpolating && layer >= kFirstInterpolatedLayer && (layer & (layer - 1)) == 0) {
          interpolate_shifted_increments(stack, layer, std::min(2 * layer - 1, layers - 2),
                                         per_layer_laid[0], per_layer_laid[1], ahead);
          ahead_first = layer;
        }
      } else {
        if (interpolating && layer >= kFirstInterpolatedLayer && (layer & (layer - 1)) == 0) {
          const bool alternate = laying.orthocyclic || per_layer_laid[0] != per_layer_laid[1];
          interpolate_sectioned_increments(stack, alternate, layer,
                                           std::min(2 * layer - 1, layers - 2), per_layer_laid[0],
                                           per_layer_laid[1], ahead);
          ahead_first = layer;
        }
      }
      const auto at = static_cast<std::size_t>(layer - ahead_first);
      if (interpolating && layer >= ahead_first && at < ahead.size() && !std::isnan(ahead[at])) {
        whole = ahead[at];
        whole_approximated = true;
      } else {
        wind_stack_to(stack, layer, per_layer, per_layer_laid);
        stack.offer(n, far);
        whole = stack.whole_increment();
        whole_approximated = stack.approximated();
        offered = true;
      }
    }
    // Turn by turn where the answer may lie in this layer, and always in
    // the last one, whose turns end at the limit; this layer's rows then
    // hold every axial distance, so that its turns' increments come out.
    const bool search_here = searching && (last || (done + whole) * (1 + kLayerMargin) >= *L);
    const bool sum_here = summing && sum_turns <= turns_done + n;
    if (search_here || sum_here) {
      if (last || !offered || !rows_completed(stack)) {
        wind_stack_to(stack, layer, per_layer, per_layer_laid);
        stack.offer(n, rows);
      }
      // The turns' sums: the layers below, and this layer's rows.
      const bool turns_approximated = approximated || stack.approximated();
      double sum = done;
      for (std::int32_t k = 0; k < n && (searching || summing); ++k) {
        const double before = sum;
        sum = through_memory(sum + stack.turn_increment(k));
        if (sum_here && summing && turns_done + k + 1 == sum_turns) {
          pass.sum = sum;
          summing = false;
        }
        if (search_here && searching && (sum >= *L || (last && k == n - 1))) {
          SummedSearch& result = pass.search;
          result.stop = sum >= *L ? WindingStop::reached : WindingStop::turn_limit;
          result.N = static_cast<std::int16_t>(turns_done + k + 1);
          result.inductance = sum;
          const double off = 2 * kFarPairBound * std::abs(static_cast<double>(*L));
          pass.close =
              turns_approximated && (std::abs(sum - *L) <= off ||
                                     (result.stop == WindingStop::reached && *L - before <= off));
          searching = false;
        }
      }
      if (!searching && !summing) return pass;
    }
    approximated = approximated || whole_approximated;
    done = through_memory(done + whole);
    turns_done += n;
    if (offered) stack.accept();
  }
}

}  // namespace

namespace {

// Whether the sum tells apart the layers of N turns as laid
// (inductance/summed_domain.h).
bool sound(float d, float l, float Cu, const WindingLaying& laying, std::int32_t N,
           const std::optional<TypedLengths>& typed) {
  if (laying.square_touching(Cu)) {
    return summed_is_sound(d, Cu, lay_wound_turns(l, Cu, N, typed).layer_turns.size());
  }
  return summed_is_sound(WindingGeometry(d, Cu, laying),
                         lay_wound_turns(l, Cu, laying, N).layer_turns.size());
}

Pass pass(float d, float l, float Cu, const WindingLaying& laying, double rho, const float* L,
          std::int32_t sum_turns, bool in_full, const std::optional<TypedLengths>& typed) {
  if (laying.sections > 1) {
    return pass_over_layers<SectionedLayerStack>(d, l, Cu, laying, rho, L, sum_turns, in_full,
                                                 typed);
  }
  if (laying.orthocyclic) {
    return pass_over_layers<ShiftedLayerStack>(d, l, Cu, laying, rho, L, sum_turns, in_full, typed);
  }
  return pass_over_layers<LayerStack>(d, l, Cu, laying, rho, L, sum_turns, in_full, typed);
}

// The axial pitch and the insulation must be finite and not negative, and
// a section at least a wire long.
bool laying_in_domain(const WindingLaying& laying, float l, float Cu) {
  return std::isfinite(laying.pitch) && laying.pitch >= 0 && std::isfinite(laying.interlayer) &&
         laying.interlayer >= 0 && laying.sections >= 1 && std::isfinite(laying.section_gap) &&
         laying.section_gap >= 0 && (laying.sections == 1 || section_length(l, laying) >= Cu);
}

}  // namespace

double summed_inductance(float d, float l, float Cu, std::int32_t N, double rho,
                         const std::optional<TypedLengths>& typed) {
  return summed_inductance(d, l, Cu, WindingLaying{}, N, rho, typed);
}

double summed_inductance_in_full(float d, float l, float Cu, std::int32_t N, double rho,
                                 const std::optional<TypedLengths>& typed) {
  return summed_inductance_in_full(d, l, Cu, WindingLaying{}, N, rho, typed);
}

double summed_inductance(float d, float l, float Cu, const WindingLaying& laying, std::int32_t N,
                         double rho, const std::optional<TypedLengths>& typed) {
  if (!in_domain(d, l, Cu, rho) || !laying_in_domain(laying, l, Cu)) return kNotANumber;
  if (N <= 0) return 0;
  if (!sound(d, l, Cu, laying, N, typed)) return kNotANumber;
  return pass(d, l, Cu, laying, rho, nullptr, N, false, typed).sum;
}

double summed_inductance_in_full(float d, float l, float Cu, const WindingLaying& laying,
                                 std::int32_t N, double rho,
                                 const std::optional<TypedLengths>& typed) {
  if (!in_domain(d, l, Cu, rho) || !laying_in_domain(laying, l, Cu)) return kNotANumber;
  if (N <= 0) return 0;
  if (!sound(d, l, Cu, laying, N, typed)) return kNotANumber;
  return pass(d, l, Cu, laying, rho, nullptr, N, true, typed).sum;
}

SummedSearchAndSum summed_search_and_sum(float d, float l, float Cu, float L, std::int32_t N,
                                         double rho, const std::optional<TypedLengths>& typed) {
  return summed_search_and_sum(d, l, Cu, WindingLaying{}, L, N, rho, typed);
}

SummedSearchAndSum summed_search_and_sum(float d, float l, float Cu, const WindingLaying& laying,
                                         float L, std::int32_t N, double rho,
                                         const std::optional<TypedLengths>& typed) {
  SummedSearchAndSum both;
  if (!in_domain(d, l, Cu, rho) || !laying_in_domain(laying, l, Cu)) {
    both.search.stop = WindingStop::fault;
    both.sum = kNotANumber;
    return both;
  }
  const std::int32_t turns = std::clamp<std::int32_t>(N, 0, kMaxTurns);
  Pass first = pass(d, l, Cu, laying, rho, &L, turns, false, typed);
  both.search = first.search;
  both.sum = first.sum;
  if (first.close) {
    // The target within the far pairs' bound of a turn's sum: that turn is
    // decided by the sums in full.
    both.search = pass(d, l, Cu, laying, rho, &L, 0, true, typed).search;
  }
  // Each sum the search compared is of the layers up to its answer's: sound
  // when that answer's winding is, whatever the layers beyond it would be.
  if (!sound(d, l, Cu, laying, both.search.N, typed)) {
    both.search = SummedSearch{WindingStop::fault};
  }
  if (turns > 0 && !sound(d, l, Cu, laying, turns, typed)) both.sum = kNotANumber;
  return both;
}

SummedSearch summed_search(float d, float l, float Cu, float L, double rho,
                           const std::optional<TypedLengths>& typed) {
  return summed_search_and_sum(d, l, Cu, L, 0, rho, typed).search;
}

SummedSearch summed_search(float d, float l, float Cu, const WindingLaying& laying, float L,
                           double rho, const std::optional<TypedLengths>& typed) {
  return summed_search_and_sum(d, l, Cu, laying, L, 0, rho, typed).search;
}

double spread_inductance(float d, float l, float Cu, std::int32_t N, double rho) {
  if (!in_domain(d, l, Cu, rho)) return kNotANumber;
  if (N <= 0) return 0;
  // As tools/model_accuracy.py spreads them: one layer at d/2 + Cu/2, pitch
  // l / N, turn k at (k + 1/2) l / N.
  const double a = static_cast<double>(d) / 2 + 0.5 * static_cast<double>(Cu);
  const double pitch = static_cast<double>(l) / N;
  std::vector<double> row(static_cast<std::size_t>(N), 0.0);
  if (N > 1) coaxial_mutual_row(a, a, pitch, 1, N - 1, row.data() + 1);
  double within = 0;
  for (std::int32_t s = 1; s < N; ++s) within += static_cast<double>(N - s) * row[s];
  return through_memory(static_cast<double>(N) * ring_self_inductance(a, rho) + 2 * within);
}

SummedSearch spread_search(float d, float l, float Cu, float L, double rho,
                           const std::optional<TypedLengths>& typed) {
  SummedSearch result;
  if (!in_domain(d, l, Cu, rho)) {
    result.stop = WindingStop::fault;
    return result;
  }
  // The most turns that fit side by side, as a layer of the coil as wound
  // holds them.
  const std::int32_t most = std::min<std::int32_t>(whole_turns_that_fit(l, Cu, typed), kMaxTurns);
  if (most == 0) {
    result.stop = WindingStop::turn_limit;
    return result;
  }
  const auto at = [&](std::int32_t N) { return spread_inductance(d, l, Cu, N, rho); };
  const double top = at(most);
  if (!(top >= L)) {
    result.stop = WindingStop::turn_limit;
    result.N = static_cast<std::int16_t>(most);
    result.inductance = top;
    return result;
  }
  // Evenly spread, the inductance grows with the turn count (the tests
  // check it turn by turn): bisect for the first N that reaches L.
  std::int32_t below = 0;
  std::int32_t reaches = most;
  double reached = top;
  while (reaches - below > 1) {
    const std::int32_t middle = below + (reaches - below) / 2;
    const double value = at(middle);
    if (value >= L) {
      reaches = middle;
      reached = value;
    } else {
      below = middle;
    }
  }
  result.N = static_cast<std::int16_t>(reaches);
  result.inductance = reached;
  return result;
}

}  // namespace aircoil
