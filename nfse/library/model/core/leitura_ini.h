#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/mem_ini_file.h"

// The typed readings of an INI form of a document or a request: texts as they stand, integers
// and decimals that give their default when they are not numbers, and dates in the regional
// form of this system (day/month/year, a date-time with hours:minutes[:seconds]) whatever the
// locale. Section and key names are compared without regard to case (TMemIniFile).

namespace nfse::library {

using platform::base::Currency;
using platform::base::TDateTime;

// "d/m/yy" or "d/m/yyyy", optionally followed by "h:mm" or "h:mm:ss"; false when the text is
// anything else or not a real date or time.
bool LerDataHoraRegional(const QString& texto, TDateTime& valor);
// The date alone ("d/m/yy" or "d/m/yyyy").
bool LerDataRegional(const QString& texto, TDateTime& valor);

// The section name of a numbered family: the prefix and the number zero-filled to the width.
QString SecaoNumerada(const QString& prefixo, int numero, int largura);
// The largest number a width holds (9, 99, 999, 9999): a family stops there.
int MaiorNumero(int largura);

class TLeituraIni {
public:
    explicit TLeituraIni(const platform::base::TMemIniFile& ini) : ini_(ini) {}

    const platform::base::TMemIniFile& Ini() const { return ini_; }
    bool Existe(const QString& secao) const { return ini_.SectionExists(secao); }
    bool TemChave(const QString& secao, const char* chave) const;

    QString Texto(const QString& secao, const char* chave, const QString& padrao = {}) const;
    int Inteiro(const QString& secao, const char* chave, int padrao = 0) const;
    // Not a number (or absent): 0. "." or "," separate the decimals, the last one counting.
    Currency Decimal(const QString& secao, const char* chave) const;
    // Not a date (or absent): the default.
    TDateTime Data(const QString& secao, const char* chave, TDateTime padrao = 0) const;
    TDateTime DataHora(const QString& secao, const char* chave, TDateTime padrao = 0) const;

private:
    const platform::base::TMemIniFile& ini_;
};

}  // namespace nfse::library
