#pragma once
// The taker of the emission tests' NFS-e (test support).

#include "nfse/library/model/core/nfse.h"

#include <QString>

namespace nfse::teste {

// A company on Avenida Paulista, São Paulo.
inline void PreencherTomadorPaulista(library::TDadosTomador& t) {
    t.RazaoSocial = QStringLiteral("TOMADOR LTDA");
    t.IdentificacaoTomador.CpfCnpj = QStringLiteral("11222333000181");
    t.Endereco.CodigoMunicipio = QStringLiteral("3550308");
    t.Endereco.CEP = QStringLiteral("01310100");
    t.Endereco.Endereco = QStringLiteral("AVENIDA PAULISTA");
    t.Endereco.Numero = QStringLiteral("1000");
    t.Endereco.Bairro = QStringLiteral("BELA VISTA");
}

}  // namespace nfse::teste
