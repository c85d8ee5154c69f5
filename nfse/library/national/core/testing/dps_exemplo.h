#pragma once

// A document every group of the national DPS writer can take, for the writer's, the provider's
// tests and the issue benchmark.

#include <QDate>
#include <QDateTime>

#include "nfse/library/model/core/nfse.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace nfse::library::teste {

// A document every group of the writer can take.
inline void Preencher(TNFSe& n) {
    n.IdentificacaoRps.Serie = QStringLiteral("1");
    n.IdentificacaoRps.Numero = QStringLiteral("42");
    n.DataEmissao =
        platform::base::DateTimeToTDateTime(QDateTime(QDate(2026, 1, 15), QTime(10, 0)));
    n.Competencia = platform::base::DateTimeToTDateTime(QDateTime(QDate(2026, 1, 15), QTime()));
    n.verAplic = QStringLiteral("BO1");
    n.tpEmit = TtpEmit::tePrestador;
    n.Prestador.IdentificacaoPrestador.CpfCnpj = QStringLiteral("12.345.678/0001-95");
    n.Prestador.RazaoSocial = QStringLiteral("Prestadora Ltda");
    n.Prestador.Endereco.Endereco = QStringLiteral("Rua P");
    n.Prestador.Endereco.Numero = QStringLiteral("10");
    n.Prestador.Endereco.Bairro = QStringLiteral("Centro");
    n.Prestador.Endereco.CodigoMunicipio = QStringLiteral("3550308");
    n.Prestador.Endereco.CEP = QStringLiteral("01001000");
    n.Prestador.Endereco.UF = QStringLiteral("SP");
    n.OptanteSN = TOptanteSN::osnNaoOptante;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
    n.Servico.CodigoMunicipio = QStringLiteral("3550308");
    n.Servico.ItemListaServico = QStringLiteral("010101");
    n.Servico.Discriminacao = QStringLiteral("Servico");
    n.Servico.Valores.ValorServicos = platform::base::Currency::FromInt(100);
}

}  // namespace nfse::library::teste
