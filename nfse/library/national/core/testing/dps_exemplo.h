#pragma once

// A document every group of the national DPS writer can take, for the writer's, the provider's
// tests and the issue benchmark.

#include <QDate>
#include <QDateTime>

#include "nfse/library/model/core/nfse.h"
#include "platform/base/currency.h"
#include "platform/base/date_time.h"

namespace nfse::library::teste {

// A national address: the city, the CEP, the street, the number and the district.
inline void EnderecoNacional(TEndereco& e, const char* cMun, const char* cep, const char* rua,
                             const char* numero, const char* bairro) {
    e.CodigoMunicipio = QString::fromUtf8(cMun);
    e.CEP = QString::fromUtf8(cep);
    e.Endereco = QString::fromUtf8(rua);
    e.Numero = QString::fromUtf8(numero);
    e.Bairro = QString::fromUtf8(bairro);
}

// A foreign address: the country, the postal code, the city and the region, then the street,
// the number and the district.
inline void EnderecoExterior(TEndereco& e, int pais, const char* postal, const char* cidade,
                             const char* regiao, const char* rua, const char* numero,
                             const char* bairro) {
    e.CodigoPais = pais;
    e.CEP = QString::fromUtf8(postal);
    e.xMunicipio = QString::fromUtf8(cidade);
    e.UF = QString::fromUtf8(regiao);
    e.Endereco = QString::fromUtf8(rua);
    e.Numero = QString::fromUtf8(numero);
    e.Bairro = QString::fromUtf8(bairro);
}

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
    EnderecoNacional(n.Prestador.Endereco, "3550308", "01001000", "Rua P", "10", "Centro");
    n.Prestador.Endereco.UF = QStringLiteral("SP");
    n.OptanteSN = TOptanteSN::osnNaoOptante;
    n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retNenhum;
    n.Servico.CodigoMunicipio = QStringLiteral("3550308");
    n.Servico.ItemListaServico = QStringLiteral("010101");
    n.Servico.Discriminacao = QStringLiteral("Servico");
    n.Servico.Valores.ValorServicos = platform::base::Currency::FromInt(100);
}

// The optional groups of the service, each by its first choice: the contract code, foreign
// trade, a work abroad, an event by its address and the complementary information with one
// order item.
inline void PreencherGruposServico(TNFSe& n) {
    TDadosServico& s = n.Servico;
    s.CodigoInterContr = QStringLiteral("C1");
    s.comExt.tpMoeda = 220;
    s.comExt.mdPrestacao = TmdPrestacao::mpTransfronteirico;
    s.comExt.vServMoeda = platform::base::Currency::FromInt(10);
    s.comExt.nDI = QStringLiteral("DI1");
    s.comExt.mdic = 1;
    n.ConstrucaoCivil.inscImobFisc = QStringLiteral("77");
    EnderecoExterior(n.ConstrucaoCivil.Endereco, 249, "10001", "New York", "NY", "5th Av", "1",
                     "Manhattan");
    s.Evento.xNome = QStringLiteral("Feira");
    s.Evento.dtIni = platform::base::DateTimeToTDateTime(QDate(2026, 3, 1), QTime());
    s.Evento.dtFim = platform::base::DateTimeToTDateTime(QDate(2026, 3, 2), QTime());
    s.Evento.Endereco.CEP = QStringLiteral("01001000");
    s.Evento.Endereco.Endereco = QStringLiteral("Rua E");
    s.Evento.Endereco.Numero = QStringLiteral("9");
    s.Evento.Endereco.Bairro = QStringLiteral("Luz");
    s.infoCompl.idDocTec = QStringLiteral("DT1");
    s.infoCompl.docRef = QStringLiteral("REF");
    s.infoCompl.xPed = QStringLiteral("PED1");
    s.infoCompl.gItemPed.New().xItemPed = QStringLiteral("1");
    s.infoCompl.xInfComp = QStringLiteral("Obs");
}

}  // namespace nfse::library::teste
