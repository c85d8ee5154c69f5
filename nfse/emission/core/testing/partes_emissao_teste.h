#pragma once
// The provider and the taker of the emission tests' NFS-e (test support).

#include "nfse/emission/core/dados_prestador.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/national/core/testing/dps_exemplo.h"
#include "nfse/rps/core/testing/valores_rps_teste.h"

#include <QString>

namespace nfse::teste {

// The provider: a digital services studio in São Paulo under the Simples Nacional (6%).
inline TDadosPrestadorNFSe Prestador() {
    TDadosPrestadorNFSe p;
    p.CNPJ = QStringLiteral("11222333000181");
    p.RazaoSocial = QStringLiteral("ESTUDIO LUZ SERVICOS DIGITAIS LTDA");
    p.InscricaoMunicipal = QStringLiteral("12345678");
    p.Cidade = QString::fromUtf8("São Paulo");
    p.CodigoMunicipio = 3550308;
    p.CodigoUF = 35;
    p.AliquotaSimplesNacional = M("6");
    return p;
}

// The taker: a company on Avenida Paulista, São Paulo.
inline void PreencherTomadorPaulista(library::TDadosTomador& t) {
    t.RazaoSocial = QStringLiteral("TOMADOR LTDA");
    t.IdentificacaoTomador.CpfCnpj = QStringLiteral("11222333000181");
    library::teste::EnderecoNacional(t.Endereco, "3550308", "01310100", "AVENIDA PAULISTA", "1000",
                                     "BELA VISTA");
}

}  // namespace nfse::teste
