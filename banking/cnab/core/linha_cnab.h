#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <algorithm>

namespace banking {

// A record built field by field straight into its own storage: every append is a copy into
// place, with no growth while the record keeps to the width it was started with.
class LinhaCnab {
public:
    explicit LinhaCnab(qsizetype largura) : texto_(largura, Qt::Uninitialized) {}

    LinhaCnab& operator+=(QStringView v) {
        QChar* saida = Espaco(v.size());
        std::copy(v.begin(), v.end(), saida);
        return *this;
    }
    LinhaCnab& operator+=(QLatin1StringView v) {
        QChar* saida = Espaco(v.size());
        for (char c : v) {
            *saida++ = QChar(static_cast<char16_t>(static_cast<unsigned char>(c)));
        }
        return *this;
    }
    LinhaCnab& operator+=(QChar c) {
        *Espaco(1) = c;
        return *this;
    }

    qsizetype size() const { return fim_; }

    // The record as built; the builder is left empty.
    QString Texto() && {
        texto_.truncate(fim_);
        fim_ = 0;
        return std::move(texto_);
    }

private:
    QChar* Espaco(qsizetype mais) {
        if (fim_ + mais > texto_.size()) {
            texto_.resize(std::max(fim_ + mais, texto_.size() * 2));
        }
        QChar* saida = texto_.data() + fim_;
        fim_ += mais;
        return saida;
    }

    QString texto_;
    qsizetype fim_ = 0;
};

}  // namespace banking
