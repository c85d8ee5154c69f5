#pragma once

// Sample details of CT-e events the request, reading and service tests share: an EPEC issued
// in São Paulo for a taker in the same state, and one GTV item.

#include <QDate>
#include <QTime>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "transport/cte/library/events/core/evento_cte.h"

namespace transport::teste {

// An EPEC of a complement CT-e issued on 2026-03-10 at 09:30, road modal from SP to PR, the
// taker (the recipient) with a formatted CNPJ and IE.
inline void EPECDeExemplo(cte::TDetEvento& d) {
    using platform::base::Currency;
    d.xJust = "FALHA NA COMUNICACAO COM A SEFAZ";
    d.vICMS = Currency::FromDoubleBankers(12.5);
    d.vTPrest = Currency::FromDoubleBankers(100);
    d.vCarga = Currency::FromDoubleBankers(5000);
    d.toma = cte::TTomador::tmDestinatario;
    d.UF = "SP";
    d.CNPJCPF = "11.222.333/0001-81";
    d.IE = "110.042.490.114";
    d.modal = dfe::TModal::mdRodoviario;
    d.UFIni = "SP";
    d.UFFim = "PR";
    d.tpCTe = cte::TTipoCTe::tcComplemento;
    d.dhEmi = platform::base::DateTimeToTDateTime(QDate(2026, 3, 10), QTime(9, 30));
}

// A GTV item of 2026-03-09 with one cash species, from a bank in SP to an agency in PR (a
// formatted CPF).
inline void GTVDeExemplo(cte::TInfGTVCollectionItem& g) {
    using platform::base::Currency;
    g.nDoc = "12345678901234567890";
    g.id = "ABCDEFGHIJ1234567890";
    g.serie = "001";
    g.dEmi = platform::base::DateToTDateTime(QDate(2026, 3, 9));
    g.nDV = 5;
    g.qCarga = Currency::FromDoubleBankers(12.5);
    g.infEspecie.New() = {cte::TEspecie::teNumerario, Currency::FromDoubleBankers(1000)};
    g.rem = {"11222333000181", "110042490114", "SP", "BANCO REMETENTE"};
    g.dest = {"123.456.789-09", "", "PR", "AGENCIA DESTINO"};
    g.placa = "ABC1D23";
    g.UF = "SP";
    g.RNTRC = "12345678";
}

}  // namespace transport::teste
