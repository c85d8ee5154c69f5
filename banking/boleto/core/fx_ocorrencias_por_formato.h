#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <span>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

// The names a layout's occurrence tables are written with.
using CodigoOcorrencia = CodigoTipo<TFxTipoOcorrencia>;
using TabelaOcorrencias = std::span<const CodigoOcorrencia>;
using TabelaTextos = std::span<const CodigoTexto>;
using SegmentosOcorrencia = SegmentosTipo<TFxTipoOcorrencia>;

// The return-occurrence tables of a layout in one file format: the codes it reads (code to
// kind), the codes it writes for a kind where they differ from the reading ones, and the
// occurrence texts by code.
struct OcorrenciasDoFormato {
    SegmentosTipo<TFxTipoOcorrencia> leitura;
    SegmentosTipo<TFxTipoOcorrencia> escrita;
    SegmentosTexto textos;

    // The kind a code reads as; "other occurrences" for a code the layout does not list.
    TFxTipoOcorrencia TipoLido(int codigo) const;
    // The code written for a kind, two digits; "02" for a kind without one.
    QString CodigoEscrito(TFxTipoOcorrencia tipo) const;
    // The text of a kind: that of its code in the writing tables, else in the reading ones, so
    // that every kind a reader gives has its text. A kind without a code has none (the fallback
    // "02" must not lend it the text of an entry confirmed).
    QString TextoDoTipo(TFxTipoOcorrencia tipo) const;
};

// Whether `tipo` is one of `lista` (the kinds that share a reason group).
inline bool UmDe(TFxTipoOcorrencia tipo, std::initializer_list<TFxTipoOcorrencia> lista) {
    for (TFxTipoOcorrencia t : lista) {
        if (t == tipo) {
            return true;
        }
    }
    return false;
}

}  // namespace banking
