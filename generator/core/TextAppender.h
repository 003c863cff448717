#pragma once
// Appends to a QString in place through its buffer. The scan makes about a thousand small
// appends per grid; QString::append checks sharing and capacity on each, which costs more than
// the copying itself.

#include <QString>
#include <QStringView>

#include <cstring>

class TTextAppender {
public:
    // Appends after the current text of target; the text is final once the appender is gone.
    explicit TTextAppender(QString& target) : Target(target), Size(target.size()) { Reserve(Size + 1024); }
    ~TTextAppender() { Target.resize(Size); }
    TTextAppender(const TTextAppender&) = delete;
    TTextAppender& operator=(const TTextAppender&) = delete;

    TTextAppender& operator+=(QStringView text) {
        const qsizetype n = text.size();
        if (n == 0)
            return *this; // an empty view may carry no data pointer at all
        if (Size + n > Capacity)
            Reserve(2 * (Size + n));
        std::memcpy(Data + Size, text.data(), size_t(n) * sizeof(QChar));
        Size += n;
        return *this;
    }
    // A literal's length is known at compile time; QStringView would count it at run time.
    template <size_t N> TTextAppender& operator+=(const char16_t (&literal)[N]) {
        return *this += QStringView(literal, qsizetype(N - 1));
    }
    TTextAppender& operator+=(char16_t c) {
        if (Size + 1 > Capacity)
            Reserve(2 * (Size + 1));
        Data[Size++] = QChar(c);
        return *this;
    }
    qsizetype size() const { return Size; }
    QStringView View() const { return QStringView(Data, Size); }
    // Forgets everything appended after the first size characters.
    void Truncate(qsizetype size) { Size = size; }

private:
    void Reserve(qsizetype capacity) {
        Target.resize(capacity); // leaves the new characters uninitialised
        Capacity = capacity;
        Data = Target.data();
    }

    QString& Target;
    QChar* Data = nullptr;
    qsizetype Size = 0;
    qsizetype Capacity = 0;
};
