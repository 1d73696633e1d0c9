#include "export/row_deflate.h"

#include <libdeflate.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include "export/deflate_block.h"

namespace molvana {

namespace {

constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 258;
constexpr size_t kWindow = 32768;
constexpr int kHashBits = 15;
// Matches shorter than this are searched for further; the positions they
// cover are remembered, so that short repeats such as letter shapes are
// found again. Longer ones are runs or repeated rows, taken as they are.
constexpr size_t kGoodEnough = 32;
constexpr int kChainTries = 8;

// How many bytes from a and b agree, at most `limit`.
size_t CommonLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t n = 0;
    // Most long matches are whole (runs and repeated rows) and most other
    // candidates differ within a few bytes: the first word decides whether
    // the whole is compared at once.
    if (limit >= kGoodEnough) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (const uint64_t differ = x ^ y) return static_cast<size_t>(std::countr_zero(differ)) / 8;
        if (std::memcmp(a + 8, b + 8, limit - 8) == 0) return limit;
        n = 8;
    }
    while (n + 8 <= limit) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (const uint64_t differ = x ^ y) return n + static_cast<size_t>(std::countr_zero(differ)) / 8;
        n += 8;
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

uint32_t HashAt(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 0x9E3779B1u) >> (32 - kHashBits);
}

struct Match {
    size_t length = 0;
    size_t distance = 0;
};

// A thread's hash tables, kept from one call to the next: a position is
// stored as its call's stamp plus the position, so that the entries of
// earlier calls, all below the stamp, count as empty and the tables need no
// clearing.
struct HashTables {
    std::vector<uint64_t> lastAt = std::vector<uint64_t>(size_t{1} << kHashBits, 0);
    std::vector<uint64_t> before = std::vector<uint64_t>(kWindow, 0);
    uint64_t nextStamp = 1;
};

HashTables& TablesOfThisThread() {
    thread_local HashTables tables;
    return tables;
}

// Finds, at each position, the longest of a repeat of the byte before, a
// repeat of the row above and a few earlier places with the same four
// bytes (the last ones first).
class MatchFinder {
public:
    MatchFinder(std::span<const uint8_t> data, size_t rowBytes)
        : base_(data.data()),
          size_(data.size()),
          rowBytes_(rowBytes <= kWindow ? rowBytes : 0),
          tables_(TablesOfThisThread()),
          stamp_(tables_.nextStamp) {
        tables_.nextStamp += size_ + 1;
    }

    Match At(size_t pos) const {
        Match best;
        const size_t limit = std::min(kMaxMatch, size_ - pos);
        if (limit < kMinMatch) return best;
        auto consider = [&](size_t distance) {
            const size_t length = CommonLength(base_ + pos, base_ + pos - distance, limit);
            if (length > best.length) best = {length, distance};
        };
        if (pos >= 1) consider(1);
        if (rowBytes_ > 1 && pos >= rowBytes_ && best.length < limit) consider(rowBytes_);
        if (best.length >= kGoodEnough || limit < 4) return best;
        uint64_t earlier = tables_.lastAt[HashAt(base_ + pos)];
        for (int tries = 0; tries < kChainTries && earlier >= stamp_; ++tries) {
            const size_t distance = pos - (earlier - stamp_);
            if (distance > kWindow) break;
            if (distance != 1 && distance != rowBytes_) consider(distance);
            earlier = tables_.before[(earlier - stamp_) % kWindow];
        }
        return best;
    }

    // Makes the positions up to `end` candidates for later matches.
    void RememberUpTo(size_t end) {
        end = std::min(end, size_ >= 3 ? size_ - 3 : 0);
        for (; remembered_ < end; ++remembered_) {
            uint64_t& last = tables_.lastAt[HashAt(base_ + remembered_)];
            tables_.before[remembered_ % kWindow] = last;
            last = stamp_ + remembered_;
        }
    }

    // Positions inside a long match are not remembered: they are runs or
    // repeated rows, found without the table.
    void SkipTo(size_t pos) { remembered_ = std::max(remembered_, pos); }

private:
    const uint8_t* base_;
    size_t size_;
    size_t rowBytes_;
    HashTables& tables_;
    const uint64_t stamp_;
    size_t remembered_ = 0;
};

// The data as literals and copies, each copy the longest found unless the
// next position starts a longer one.
std::vector<DeflateToken> Tokens(std::span<const uint8_t> data, size_t rowBytes) {
    std::vector<DeflateToken> tokens;
    tokens.reserve(data.size() / 64 + 16);
    MatchFinder finder(data, rowBytes);
    size_t pos = 0;
    Match match = finder.At(0);
    while (pos < data.size()) {
        bool literal = match.length < kMinMatch;
        Match next;
        if (!literal && match.length < kGoodEnough && pos + 1 < data.size()) {
            finder.RememberUpTo(pos + 1);
            next = finder.At(pos + 1);
            literal = next.length > match.length;
        }
        if (literal) {
            tokens.push_back({0, data[pos]});
            finder.RememberUpTo(pos + 1);
            ++pos;
            match = next.length > 0 ? next : finder.At(pos);
            continue;
        }
        tokens.push_back({static_cast<uint16_t>(match.length), static_cast<uint16_t>(match.distance)});
        pos += match.length;
        if (match.length < kGoodEnough) finder.RememberUpTo(pos);
        else finder.SkipTo(pos);
        match = finder.At(pos);
    }
    return tokens;
}

void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string ZlibOfRows(std::span<const uint8_t> data, size_t rowBytes) {
    const std::vector<DeflateToken> tokens = Tokens(data, rowBytes);
    std::string out("\x78\x01", 2);  // deflate with a 32 KiB window, no dictionary
    AppendDynamicBlock(out, tokens, true);
    AppendBigEndian(out, libdeflate_adler32(1, data.data(), data.size()));
    return out;
}

}  // namespace molvana
