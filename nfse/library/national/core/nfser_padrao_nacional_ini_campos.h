#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

#include "nfse/library/model/core/leitura_ini.h"

// The keys of a section of the national INI form as a table: each entry names its key and how
// its text becomes the field (text with its default, integer, decimal, date, enumeration).
// LerCampos walks the table in order; every key overwrites its field, an absent key giving
// its default.

namespace nfse::library::ini_nacional {

template <class C>
struct TCampoIni {
    const char* Chave;
    std::function<void(C&, const TLeituraIni&, const QString& secao, const char* chave)> Ler;
};

template <class C>
using TCamposIni = std::vector<TCampoIni<C>>;

template <class C>
void LerCampos(const TLeituraIni& L, const QString& secao, C& destino,
               const TCamposIni<C>& campos) {
    for (const TCampoIni<C>& c : campos)
        c.Ler(destino, L, secao, c.Chave);
}

inline QString Padrao(const char* padrao) {
    return padrao ? QString::fromUtf8(padrao) : QString();
}

inline TDateTime AgoraIni() {
    return platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
}

// A text as it stands (absent: the default, empty when none is given).
template <class C>
TCampoIni<C> CampoTexto(const char* chave, QString C::*m, const char* padrao = nullptr) {
    return {chave, [m, padrao](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                x.*m = L.Texto(s, k, Padrao(padrao));
            }};
}

template <class C>
TCampoIni<C> CampoInteiro(const char* chave, int C::*m) {
    return {chave, [m](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                x.*m = L.Inteiro(s, k);
            }};
}

template <class C>
TCampoIni<C> CampoDecimal(const char* chave, Currency C::*m) {
    return {chave, [m](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                x.*m = L.Decimal(s, k);
            }};
}

// A date; not a date (or absent): today when asked, else 0.
template <class C>
TCampoIni<C> CampoData(const char* chave, TDateTime C::*m, bool hojePorPadrao = false) {
    return {chave, [m, hojePorPadrao](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                x.*m = L.Data(s, k, hojePorPadrao ? AgoraIni() : TDateTime(0));
            }};
}

template <class C>
TCampoIni<C> CampoDataHora(const char* chave, TDateTime C::*m) {
    return {chave, [m](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                x.*m = L.DataHora(s, k);
            }};
}

// An enumeration from its code (absent: the default code), by a lookup that tells whether it
// knew the code or by an exact one.
template <class C, class E>
TCampoIni<C> CampoEnum(const char* chave, E C::*m, E (*conv)(bool&, const QString&),
                       const char* padrao = nullptr) {
    return {chave, [m, conv, padrao](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                bool ok = false;
                x.*m = conv(ok, L.Texto(s, k, Padrao(padrao)));
            }};
}

template <class C, class E>
TCampoIni<C> CampoEnum(const char* chave, E C::*m, E (*conv)(const QString&),
                       const char* padrao = nullptr) {
    return {chave, [m, conv, padrao](C& x, const TLeituraIni& L, const QString& s, const char* k) {
                x.*m = conv(L.Texto(s, k, Padrao(padrao)));
            }};
}

}  // namespace nfse::library::ini_nacional
