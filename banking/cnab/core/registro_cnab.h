#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace banking {

// Kinds of a remittance field, as the published layouts name them.
enum class TipoCampoCnab {
    Alfa,       // text: through TextoRemessa (capitals, no accents), left-aligned, blank-filled
    Livre,      // text kept as typed (PIX key, txid, e-mail): left-aligned, blank-filled
    Num,        // digits only, right-aligned, zero-filled; a longer or non-digit value raises
    Inscricao,  // a CPF/CNPJ: its digits and capitals (the alphanumeric CNPJ), right-aligned,
                // zero-filled; an empty document gives zeros
    Valor,      // an amount in whole cents (ties to even), zero-filled
    Data8,      // a date "ddmmyyyy"; no date (0) gives zeros
    Data6,      // a date "ddmmyy"; no date gives zeros
    Brancos,    // blanks; the value is not used
    Zeros,      // zeros; the value is not used
    Fixo,       // a constant the layout gives, exactly as wide as the field
};

// One field of a record: 1-based position, length, kind, value and the name an error gives.
// The value is a text, a whole number (Num), an amount (Valor) or a date (Data8, Data6).
struct CampoCnab {
    CampoCnab(int pos, int len, TipoCampoCnab kind, const char* nomeCampo = "")
        : posicao(pos), tamanho(len), tipo(kind), nome(nomeCampo) {}
    CampoCnab(int pos, int len, TipoCampoCnab kind, QString valor, const char* nomeCampo = "")
        : posicao(pos), tamanho(len), tipo(kind), texto(std::move(valor)), nome(nomeCampo) {}
    // A constant of plain ASCII is kept as it is and copied into the record when written (no
    // text is built for it); any other is converted from UTF-8.
    CampoCnab(int pos, int len, TipoCampoCnab kind, const char* valor, const char* nomeCampo)
        : posicao(pos), tamanho(len), tipo(kind), nome(nomeCampo) {
        bool ascii = true;
        for (const char* c = valor; *c != '\0'; ++c) {
            if (static_cast<unsigned char>(*c) >= 0x80) {
                ascii = false;
                break;
            }
        }
        if (ascii) {
            literal = valor;
        } else {
            texto = QString::fromUtf8(valor);
        }
    }
    CampoCnab(int pos, int len, TipoCampoCnab kind, std::int64_t valor, const char* nomeCampo)
        : posicao(pos), tamanho(len), tipo(kind), numero(valor), temNumero(true), nome(nomeCampo) {}
    CampoCnab(int pos, int len, TipoCampoCnab kind, int valor, const char* nomeCampo)
        : CampoCnab(pos, len, kind, static_cast<std::int64_t>(valor), nomeCampo) {}
    CampoCnab(int pos, int len, TipoCampoCnab kind, platform::base::Currency valor,
              const char* nomeCampo)
        : posicao(pos), tamanho(len), tipo(kind), valorMonetario(valor), nome(nomeCampo) {}
    CampoCnab(int pos, int len, TipoCampoCnab kind, platform::base::TDateTime valor,
              const char* nomeCampo)
        : posicao(pos), tamanho(len), tipo(kind), data(valor), nome(nomeCampo) {}

    int posicao;
    int tamanho;
    TipoCampoCnab tipo;
    QString texto;
    const char* literal = nullptr;  // an ASCII constant given in place of `texto`
    std::int64_t numero = 0;
    bool temNumero = false;
    platform::base::Currency valorMonetario;
    platform::base::TDateTime data = 0;
    const char* nome;
};

// The writing side of the fixed-width records, the mirror of LinhaRetorno: a record is a table
// of fields in position order. The table must cover the record from position 1 to its length
// without a gap or an overlap, else the record raises EFxBoleto naming the field; a value that
// does not fit its kind raises too (never a silent cut of a number). Text fields are cut to
// their width.
class RegistroCnab {
public:
    // `nome` names the record in errors ("segmento Q"); `removerAcentos` is the setting the Alfa
    // fields pass to TextoRemessa.
    RegistroCnab(int tamanho, QString nome, bool removerAcentos = true);

    // The record of the table.
    QString Montar(std::initializer_list<CampoCnab> campos) const;
    // The record of a table given as its fields' addresses, in position order.
    QString Montar(const CampoCnab* const* campos, int quantos) const;
    // The record of `base` (a table several layouts share, in position order) with each field
    // of `proprios` (a layout's own) in the place of every base field it overlaps.
    QString MontarSobre(std::span<const CampoCnab> base,
                        std::initializer_list<CampoCnab> proprios) const;

    // One field alone, as the table would write it (for fields a layout builds in parts).
    QString Campo(const CampoCnab& campo) const;

private:
    // The fields from `lista` (a table) or, without one, from `enderecos`.
    QString MontarCampos(int quantos, const CampoCnab* lista,
                         const CampoCnab* const* enderecos) const;
    void Escrever(const CampoCnab& campo, QChar* destino) const;

    int tamanho_;
    QString nome_;
    bool removerAcentos_;
};

}  // namespace banking
