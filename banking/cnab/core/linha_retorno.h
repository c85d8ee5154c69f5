#pragma once

#include <QString>
#include <QStringView>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace banking {

// One line of a return file, read by 1-based positions. A line shorter than a field reads
// as padded with blanks. Blank or zero numbers read as 0 and blank or zero dates as no date
// (0). A value that is not a number, or a date that does not exist, reads as 0 too, except
// when the line is strict (a settlement record): then it raises EFxBoleto naming the line and
// the positions, so that nothing is settled from a damaged file.
class LinhaRetorno {
public:
    // `numero` is the line's 1-based number in the file; `anoReferencia` centres the window of
    // two-digit years (years within 50 of it).
    LinhaRetorno(const QString& texto, int numero, int anoReferencia);

    const QString& Texto() const { return texto_; }
    int Numero() const { return numero_; }
    bool Estrita() const { return estrita_; }
    void SetEstrita(bool estrita) { estrita_ = estrita; }

    // The characters pos..pos+len-1, padded with blanks.
    QString Copiar(int pos, int len) const;
    QString Aparado(int pos, int len) const { return Copiar(pos, len).trimmed(); }
    // The trimmed text as a whole number; `padrao` when it is not one (never strict).
    qint64 Inteiro(int pos, int len, qint64 padrao) const;
    // An amount in cents, divided by 100.
    platform::base::Currency Valor(int pos, int len) const;
    // A date of day, month and year positions (a year of 2 or 4 digits).
    platform::base::TDateTime Data(int posDia, int posMes, int posAno, int larguraAno) const;
    // A date written "ddmmyy" or "ddmmyyyy" from one position.
    platform::base::TDateTime Data(int pos, int larguraAno = 2) const {
        return Data(pos, pos + 2, pos + 4, larguraAno);
    }

    // The error of a field that does not convert, naming the line and positions.
    [[noreturn]] void Falhar(int pos, int len, const QString& oQue) const;

private:
    // The part of pos..pos+len-1 that the line holds (shorter near its end).
    QStringView Vista(int pos, int len) const;

    QString texto_;
    int numero_;
    int anoReferencia_;
    bool estrita_ = false;
};

}  // namespace banking
