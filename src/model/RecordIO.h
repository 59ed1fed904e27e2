#pragma once

#include "model/ByteIO.h"
#include "model/Currency.h"
#include "model/FixedText.h"
#include "model/IndexedArray.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace cindral {

// Field-by-field storage of the fixed-layout records (PlanRecord, AccountRow and their
// members): each record lists its fields through Fields(visitor), and these visitors write or
// read them in that order, little-endian, with no padding.

namespace detail {

struct RecordWriter {
    ByteWriter& out;
    void operator()(std::uint8_t v) { out.U8(v); }
    void operator()(std::int16_t v) { out.I16(v); }
    void operator()(std::int32_t v) { out.I32(v); }
    void operator()(Currency v) { out.Money(v); }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) {
        out.Text(t);
    }
    template <class T, int Lo, int Hi>
    void operator()(const IndexedArray<T, Lo, Hi>& a) {
        for (const T& item : a) (*this)(item);
    }
    template <class R>
    requires requires { R::FileSize; }
    void operator()(const R& record) { record.Fields(*this); }
};

struct RecordReader {
    ByteReader& in;
    void operator()(std::uint8_t& v) { v = in.U8(); }
    void operator()(std::int16_t& v) { v = in.I16(); }
    void operator()(std::int32_t& v) { v = in.I32(); }
    void operator()(Currency& v) { v = in.Money(); }
    template <std::size_t N>
    void operator()(FixedText<N>& t) {
        in.Text(t);
    }
    template <class T, int Lo, int Hi>
    void operator()(IndexedArray<T, Lo, Hi>& a) {
        for (T& item : a) (*this)(item);
    }
    template <class R>
    requires requires { R::FileSize; }
    void operator()(R& record) { record.Fields(*this); }
};

}  // namespace detail

template <class R>
void WriteRecord(ByteWriter& out, const R& record) {
    detail::RecordWriter w{out};
    w(record);
}

template <class R>
std::string EncodeRecord(const R& record) {
    ByteWriter out;
    WriteRecord(out, record);
    return out.Take();
}

// Reads every field of the record; throws cindral::Error when the bytes run out.
template <class R>
void ReadRecord(ByteReader& in, R& record) {
    detail::RecordReader r{in};
    r(record);
}

}  // namespace cindral
