#pragma once

#include <QString>
#include <span>
#include <vector>

#include "banking/boleto/core/fx_tipo_ocorrencia.h"

namespace banking {

// The CNAB 400 return occurrences that Industrial do Brasil, Original and Sofisa through Itaú
// publish on one frame (entry confirmed at the CIP, settlements, write-offs, protest orders,
// fees). Each bank's table is the shared one with the bank's own rows in place.
struct OcorrenciaCip400 {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;  // UTF-8
};

// The shared rows, in code order.
std::span<const OcorrenciaCip400> OcorrenciasCip400();

// A bank's table: the shared rows with the bank's rows of the same code in their place and its
// other rows among them in code order. A code of no row reads as `desconhecida`, which is
// described by `textoDesconhecida` (nullptr: by no text, unless a row names it).
class TabelaOcorrenciasCip400 {
public:
    TabelaOcorrenciasCip400(std::span<const OcorrenciaCip400> proprias,
                            TFxTipoOcorrencia desconhecida, const char* textoDesconhecida);

    // The kind of a code.
    TFxTipoOcorrencia Tipo(int codigo) const;
    // The text of a kind: the one of the first row naming it; empty when none does.
    QString Texto(TFxTipoOcorrencia tipo) const;
    // The rows, in code order.
    const std::vector<OcorrenciaCip400>& Linhas() const { return linhas_; }

private:
    std::vector<OcorrenciaCip400> linhas_;
    TFxTipoOcorrencia desconhecida_;
    const char* textoDesconhecida_;
};

}  // namespace banking
