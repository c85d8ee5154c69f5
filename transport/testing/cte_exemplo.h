/*
 * Fills a caller's CT-e model in place with fixed values, so that a test can write it or compare
 * it without building one itself. Each sample filler first runs either the common identification
 * filler or a complete sample, then overwrites or adds what differs, so the order inside a filler
 * matters. Small helpers set the repeated groups, such as addresses, parties, service values and
 * taxes, and convert literal text and dates. No state is kept between calls: everything lives in
 * the model passed in. Collections grow by appending, so a filler expects a newly created model,
 * and a second run on the same one would double its lists.
 */
#pragma once

// Sample CT-e models for the writer's tests (one per model: CT-e, CT-e OS, GTV-e, simplified
// CT-e), issued in São Paulo on 2026-03-02 at 10:30 by the CNPJ 11222333000181, and the fiscal
// time-zone rule held for as long as a test lives.

#include <QDate>
#include <QTime>
#include <initializer_list>
#include <utility>

#include "platform/base/date_time.h"
#include "transport/cte/library/model/core/cte.h"
#include "transport/testing/fuso_horario_pcn_teste.h"

namespace transport::teste {

using platform::base::Currency;

// Months count from 1, as QDate has them: Momento(2026, 3, 2, 10, 30) is 2 March at 10:30:00, the
// seconds being zero unless given.
inline platform::base::TDateTime Momento(int ano, int mes, int dia, int h, int m, int s = 0) {
    return platform::base::DateTimeToTDateTime(QDate(ano, mes, dia), QTime(h, m, s));
}

// An address (of a party, the issuer, a railway...), in the district "CENTRO" unless told.
template <class E>
void Endereco(E& e, const char* xLgr, const char* nro, int cMun, const char* xMun, const char* uf,
              int cep, const char* xBairro = "CENTRO") {
    // The template fits an address type that has these seven members. Complement, telephone and
    // country are not touched, so callers that need them set them after the call.
    e.xLgr = xLgr;
    e.nro = nro;
    e.xBairro = xBairro;
    e.cMun = cMun;
    e.xMun = xMun;
    e.UF = uf;
    // The CEP is a number, so its leading zero is dropped: 01001-000 is passed as 1001000. Written
    // with the zero, the C++ literal 01001000 would be octal and give 262656.
    e.CEP = cep;
}

// Where the service starts and where it ends.
inline void Percurso(cte::TIde& i, int cMunIni, const char* xMunIni, const char* ufIni, int cMunFim,
                     const char* xMunFim, const char* ufFim) {
    // Code, name and state are stored as given, with no cross-check, so the caller keeps them in
    // agreement: 3550308 begins with 35, the code of SP, and 3304557 with 33, the code of RJ.
    i.cMunIni = cMunIni;
    i.xMunIni = xMunIni;
    i.UFIni = ufIni;
    i.cMunFim = cMunFim;
    i.xMunFim = xMunFim;
    i.UFFim = ufFim;
}

// A party's document, IE and name.
template <class P>
void Pessoa(P& p, const char* cnpjcpf, const char* ie, const char* xNome) {
    // The text is stored as it comes. Callers pass both bare and punctuated documents, such as
    // 46377222000129 and 123.456.789-09, and a change that normalized them here would take the
    // punctuated input out of the samples.
    p.CNPJCPF = cnpjcpf;
    p.IE = ie;
    p.xNome = xNome;
}

// A party with its trade name, telephone and e-mail too.
template <class P>
void Pessoa(P& p, const char* cnpjcpf, const char* ie, const char* xNome, const char* xFant,
            const char* fone, const char* email) {
    // Four arguments select the shorter overload above, so this is not a recursion; the three
    // assignments that follow add what that overload leaves out.
    Pessoa(p, cnpjcpf, ie, xNome);
    p.xFant = xFant;
    p.fone = fone;
    p.email = email;
}

// The text must be one that Currency::Parse accepts, because the result is dereferenced at once.
// Decimals are written with a comma, as in "250,5".
inline Currency V(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// For fields that hold a day without a time, such as due dates; Momento serves those that need the
// hour too.
inline platform::base::TDateTime Dia(int ano, int mes, int dia) {
    return platform::base::DateToTDateTime(QDate(ano, mes, dia));
}

// An ICMS at 12 % on a base.
inline void Icms00(cte::TCTe& c, const char* base, const char* valor) {
    // The tax situation is held in two places, on the ICMS group and on its ICMS00 record, and
    // both are given the same code. Changing one alone would leave the group naming a different
    // situation from the record that is filled.
    c.imp().ICMS().SituTrib = dfe::TCSTIcms::cst00;
    c.imp().ICMS().ICMS00().CST = dfe::TCSTIcms::cst00;
    c.imp().ICMS().ICMS00().vBC = V(base);
    c.imp().ICMS().ICMS00().pICMS = V("12");
    // The amount is not calculated here, so the caller has to pass one that matches the base at 12
    // %: 1500 gives 180, 800 gives 96 and 500 gives 60.
    c.imp().ICMS().ICMS00().vICMS = V(valor);
}

// The values of the IBS/CBS group of a full-rate service (CST 000).
inline void IbsCbs(dfe::TIBSCBS& g) {
    g.CST = dfe::TCSTIBSCBS::cst000;
    g.cClassTrib = "000001";
    // The amounts below follow from this base of 100: 0,1 % for the state is 0,1 and 0,9 % of CBS
    // is 0,9. A different base needs them all rewritten, as none is derived in code.
    g.gIBSCBS.vBC = V("100");
    g.gIBSCBS.gIBSUF.pIBSUF = V("0,1");
    g.gIBSCBS.gIBSUF.vIBSUF = V("0,1");
    g.gIBSCBS.gIBSMun.pIBSMun = V("0");
    g.gIBSCBS.gIBSMun.vIBSMun = V("0");
    // The IBS total is the state's part plus the municipality's: 0,1 + 0 = 0,1.
    g.gIBSCBS.vIBS = V("0,1");
    g.gIBSCBS.gCBS.pCBS = V("0,9");
    g.gIBSCBS.gCBS.vCBS = V("0,9");
}

// The values of the service: its total, received in full, and its components.
inline void Prestacao(cte::TCTe& c, const char* total,
                      std::initializer_list<std::pair<const char*, const char*>> componentes) {
    // The total is not summed from the components, so the caller keeps them equal, as in 1200 +
    // 300 + 0 = 1500. The same text fills both the total and the amount received.
    c.vPrest().vTPrest = V(total);
    c.vPrest().vRec = V(total);
    for (const auto& [nome, valor] : componentes) {
        // New appends an item and hands back a reference to it, so filling comp fills the model. A
        // component worth zero is added like the others.
        cte::TCompCollectionItem& comp = c.vPrest().Comp().New();
        comp.xNome = nome;
        comp.vComp = V(valor);
    }
}

// A bill of the value, due on 2026-04-01.
inline void Duplicata(cte::TInfCTeNorm& n, const char* nDup, const char* valor) {
    // Each call appends one more bill under the billing group and leaves the invoice data beside
    // it alone; a caller that wants an invoice number and totals sets them on its own.
    cte::TDupCollectionItem& dup = n.cobr().dup().New();
    dup.nDup = nDup;
    dup.dVenc = Dia(2026, 4, 1);
    dup.vDup = V(valor);
}

// The system's technical responsible.
inline void RespTec(cte::TCTe& c) {
    // A single group rather than a list, so a repeated call overwrites the same values. The road
    // CT-e and the CT-e OS call this; the GTV-e and the simplified CT-e do not.
    cte::TinfRespTec& rt = c.infRespTec();
    rt.CNPJ = "11222333000181";
    rt.xContato = "SUPORTE";
    rt.email = "suporte@sistema.com.br";
    rt.fone = "1133334444";
}

// The identification and issuer every sample shares.
inline void PreencherComum(cte::TCTe& c, int modelo, int nCT) {
    // These are starting values, not final ones: callers run this first and then replace what
    // differs, for example CFOP in the CT-e OS and the GTV-e. Called after those changes, it would
    // undo them.
    c.infCTe().versao = 4.0;
    cte::TIde& i = c.ide();
    // The state code has to agree with the place of issue set further down: 35 is SP, and the
    // municipality 3550308 starts with it.
    i.cUF = 35;
    i.cCT = 12345678;
    i.CFOP = 6353;
    i.natOp = "PRESTACAO DE SERVICO DE TRANSPORTE";
    i.modelo = modelo;
    i.serie = 1;
    i.nCT = nCT;
    i.dhEmi = Momento(2026, 3, 2, 10, 30);
    i.tpImp = dfe::TFxTipoImpressao::tiRetrato;
    i.tpEmis = dfe::TFxTipoEmissao::teNormal;
    // Production is the default of the samples; the simplified CT-e switches to homologation after
    // this call.
    i.tpAmb = dfe::TFxTipoAmbiente::taProducao;
    i.procEmi = dfe::TFxProcessoEmissao::peAplicativoContribuinte;
    i.verProc = "BO 1.0";
    i.cMunEnv = 3550308;
    i.xMunEnv = "SAO PAULO";
    i.UFEnv = "SP";
    i.modal = dfe::TModal::mdRodoviario;
    i.tpServ = cte::TTipoServico::tsNormal;
    i.indIEToma = dfe::TindIEDest::inContribuinte;

    cte::TEmit& e = c.Emit();
    e.CNPJ = "11222333000181";
    // The registration and the telephone below keep their punctuation, so a test that expects bare
    // digits in the output depends on the writer removing it.
    e.IE = "111.111.111.119";
    e.xNome = "TRANSPORTADORA TESTE LTDA";
    e.xFant = "TRANSTESTE";
    Endereco(e.enderEmit(), "RUA DAS CARGAS", "100", 3550308, "SAO PAULO", "SP", 3001000, "BRAS");
    e.enderEmit().xCpl = "GALPAO 2";
    e.enderEmit().fone = "(11) 3333-4444";
    e.CRT = cte::TCRT::crtRegimeNormal;
}

// A road CT-e from São Paulo to Rio de Janeiro with every identification, complement and
// party group filled: a taker of its own (toma4), a sender exempt of IE, a dispatcher with a
// name only, a receiver with a CPF and a recipient abroad.
inline void PreencherCTe(cte::TCTe& c) {
    // The samples use different numbers, 1234 to 1237, and the model number tells the kinds apart,
    // except that 57 serves both this one and the simplified CT-e.
    PreencherComum(c, 57, 1234);
    cte::TIde& i = c.ide();
    Percurso(i, 3550308, "SAO PAULO", "SP", 3304557, "RIO DE JANEIRO", "RJ");
    i.retira = cte::TRetira::rtNao;
    i.xDetRetira = "RETIRA NA FILIAL";
    cte::TToma4& t = i.toma4();
    // tmOutros goes with the toma4 group: the taker is none of the document's parties, so its
    // document, name and address have to be filled here.
    t.toma = cte::TTomador::tmOutros;
    Pessoa(t, "46377222000129", "123.456.789.110", "TOMADOR TERCEIRO SA", "TERCEIRO", "1140041234",
           "fiscal@terceiro.com.br");
    Endereco(t.enderToma(), "AV PAULISTA", "1000", 3550308, "SAO PAULO", "SP", 1310100);
    i.gCompraGov().tpEnteGov = dfe::TtpEnteGov::tcgMunicipios;
    i.gCompraGov().pRedutor = *Currency::Parse("10,5");
    i.gCompraGov().tpOperGov = dfe::TtpOperGov::togFornecimento;
    i.tpPagAnt = dfe::TtpPagAnt::tpaPagServicoNaoContinuado;
    i.gPagAntecipado().refNFe.New().refDFEChave = "35260211222333000181550010000000011123456780";

    cte::TCompl& k = c.Compl();
    k.xCaracAd = "EXPRESSO";
    k.xCaracSer = "ENTREGA RAPIDA";
    k.xEmi = "JOAO";
    k.fluxo().xOrig = "SAO";
    // The order of the two calls is the order of the stops: SAO, CPQ, SJC, RIO.
    k.fluxo().pass().New().xPass = "CPQ";
    k.fluxo().pass().New().xPass = "SJC";
    k.fluxo().xDest = "RIO";
    k.fluxo().xRota = "R1";
    // The kind of delivery date is written on Entrega and again inside comData, the group that
    // holds the date. The two must match, and the same goes for TipoHora and noInter below.
    k.Entrega().TipoData = cte::TTipoDataPeriodo::tdNaData;
    k.Entrega().comData().tpPer = cte::TTipoDataPeriodo::tdNaData;
    k.Entrega().comData().dProg = platform::base::DateToTDateTime(QDate(2026, 3, 5));
    k.Entrega().TipoHora = cte::TTipoHorarioIntervalo::thNoIntervalo;
    k.Entrega().noInter().tpHor = cte::TTipoHorarioIntervalo::thNoIntervalo;
    // In the TDateTime convention 1899-12-30 is day zero, so these values carry a time of day
    // alone: 08:00 is 8/24 of a day.
    k.Entrega().noInter().hIni = Momento(1899, 12, 30, 8, 0);
    k.Entrega().noInter().hFim = Momento(1899, 12, 30, 12, 30);
    k.origCalc = "SAO PAULO";
    k.destCalc = "RIO DE JANEIRO";
    k.xObs = "CARGA FRAGIL";
    cte::TObsContCollectionItem& oc = k.ObsCont().New();
    oc.xCampo = "PEDIDO";
    oc.xTexto = "4455";
    cte::TObsContCollectionItem& of = k.ObsFisco().New();
    of.xCampo = "REGIME";
    of.xTexto = "ESPECIAL 12";

    Pessoa(c.rem(), "46377222000129", "ISENTO", "REMETENTE COMERCIO LTDA", "REMETENTE",
           "(11) 2222-3333", "rem@remetente.com.br");
    Endereco(c.rem().enderReme(), "RUA DO REMETENTE", "7", 3550308, "SAO PAULO", "SP", 1001000);
    // Pessoa is not used here because it would also assign a document and an IE; left alone, those
    // two keep the model's initial values.
    c.exped().xNome = "EXPEDIDOR SEM DOCUMENTO";
    Endereco(c.exped().enderExped(), "RUA DO EXPEDIDOR", "S/N", 3509502, "CAMPINAS", "SP",
             13010000);
    Pessoa(c.receb(), "123.456.789-09", "isento", "RECEBEDOR PESSOA FISICA");
    Endereco(c.receb().enderReceb(), "RUA DO RECEBEDOR", "12", 3304557, "RIO DE JANEIRO", "RJ",
             20010000);
    cte::TDest& d = c.dest();
    d.xNome = "DESTINATARIO NO EXTERIOR";
    d.fone = "541112345678";
    // A foreign address has no Brazilian municipality code or CEP, so both are passed as 0. The
    // country is set afterwards because Endereco has no parameter for it.
    Endereco(d.enderDest(), "CALLE FLORIDA", "500", 0, "BUENOS AIRES", "BA", 0);
    d.enderDest().cPais = 639;
    d.enderDest().xPais = "ARGENTINA";
    d.email = "dest@exterior.com";

    // Values, taxes and what the CT-e carries.
    Prestacao(c, "1500", {{"FRETE PESO", "1200"}, {"PEDAGIO", "300"}, {"SEGURO", "0"}});
    Icms00(c, "1500", "180");
    c.imp().vTotTrib = V("250,5");
    // Repeats the service total of 1500 given to Prestacao; the two have to be changed together.
    c.imp().vTotDFe = 1500;
    cte::TInfCTeNorm& n = c.infCTeNorm();
    n.infCarga().vCarga = V("10000");
    n.infCarga().proPred = "ELETRONICOS";
    n.infCarga().xOutCat = "FRAGIL";
    cte::TInfQCollectionItem& q1 = n.infCarga().infQ().New();
    q1.cUnid = dfe::TUnidMed::uKG;
    q1.tpMed = "PESO BRUTO";
    q1.qCarga = V("120,5");
    cte::TInfQCollectionItem& q2 = n.infCarga().infQ().New();
    q2.cUnid = dfe::TUnidMed::uUNIDADE;
    q2.tpMed = "CAIXAS";
    q2.qCarga = V("10");
    n.infCarga().vCargaAverb = V("10000");
    cte::TInfNFeCollectionItem& nfe = n.infDoc().infNFe().New();
    // The key is given with the "NFe" prefix, while other places in these samples, such as the
    // waterway container, give the same 44 digits bare. Both forms are therefore present as input.
    nfe.chave = "NFe35260211222333000181550010000000011123456780";
    nfe.dPrev = Dia(2026, 3, 5);
    // The units are nested: the vehicle belongs to this NF-e and the pallet to the vehicle, each
    // with its own apportioned quantity.
    cte::TinfUnidTranspCollectionItem& ut = nfe.infUnidTransp().New();
    ut.tpUnidTransp = dfe::TUnidTransp::utRodoTracao;
    ut.idUnidTransp = "ABC1D23";
    ut.lacUnidTransp().New().nLacre = "L1";
    cte::TinfUnidCargaCollectionItem& uc = ut.infUnidCarga().New();
    uc.tpUnidCarga = dfe::TUnidCarga::ucPallet;
    uc.idUnidCarga = "P1";
    uc.qtdRat = 1.5;
    ut.qtdRat = 1;
    // The earlier carrier's CNPJ also appears inside the key of its CT-e, right after the state
    // and the year and month, so changing one calls for changing the other.
    cte::TEmiDocAntCollectionItem& ant = n.docAnt().emiDocAnt().New();
    ant.CNPJCPF = "46377222000129";
    ant.IE = "123456789110";
    ant.UF = "SP";
    ant.xNome = "TRANSPORTADORA ANTERIOR";
    ant.idDocAnt().New().idDocAntEle().New().chCTe = "35260246377222000129570010000000011123456788";
    n.rodo().RNTRC = "12.345.678";
    cte::TOccCollectionItem& occ = n.rodo().occ().New();
    occ.serie = "1";
    occ.nOcc = 123;
    occ.dEmi = Dia(2026, 3, 1);
    occ.emiOcc().CNPJ = "46377222000129";
    occ.emiOcc().cInt = "A1";
    occ.emiOcc().IE = "123456789110";
    occ.emiOcc().UF = "SP";
    occ.emiOcc().fone = "1133334444";
    cte::TVeicNovosCollectionItem& vn = n.veicNovos().New();
    vn.chassi = "9BWZZZ377VT004251";
    vn.cCor = "1";
    vn.xCor = "BRANCO";
    vn.cMod = "123456";
    vn.vUnit = V("80000");
    vn.vFrete = V("500");
    // Original and net values are equal, so there is no discount, and the one bill added below
    // covers the whole 1500.
    n.cobr().fat().nFat = "F-1";
    n.cobr().fat().vOrig = V("1500");
    n.cobr().fat().vLiq = V("1500");
    Duplicata(n, "001", "1500");
    c.autXML().New().CNPJCPF = "46377222000129";
    c.autXML().New().CNPJCPF = "123.456.789-09";
    RespTec(c);
}

// The road CT-e carried by another mode: the mode's group filled and named in ide.
inline void PreencherCTeModal(cte::TCTe& c, dfe::TModal modal) {
    // The complete road sample is filled first, so the road group stays in the model next to the
    // new mode's group. The mode must be set after this call, which itself sets it to road.
    PreencherCTe(c);
    c.ide().modal = modal;
    cte::TInfCTeNorm& n = c.infCTeNorm();
    // Only the chosen mode's group is added. There is no default branch, so a mode without a case
    // would change ide and nothing else.
    switch (modal) {
        case dfe::TModal::mdAereo: {
            cte::TAereo& a = n.aereo();
            a.nMinu = 123456789;
            a.nOCA = "12345678901";
            a.dPrevAereo = Dia(2026, 3, 4);
            a.natCarga().xDime = "0100X0200X0300";
            a.natCarga().cinfManu().New().nInfManu = cte::TpInfManu::imCEEAV;
            a.natCarga().cIMP = "ABC";
            a.tarifa().CL = "G";
            a.tarifa().cTar = "1234";
            a.tarifa().vTar = V("1500");
            cte::TPeriCollectionItem& p = a.peri().New();
            p.nONU = "1234";
            p.qTotEmb = "2";
            p.qTotProd = "10";
            p.uniAP = cte::TpUniMed::umKG;
            break;
        }
        case dfe::TModal::mdAquaviario: {
            cte::TAquav& a = n.aquav();
            // The same 1500 as the service total of the road sample, repeated here because the
            // group has its own field for it.
            a.vPrest = V("1500");
            a.vAFRMM = V("375");
            a.xNavio = "NAVIO TESTE";
            a.balsa().New().xBalsa = "BALSA 1";
            a.nViag = "123";
            a.direc = cte::TDirecao::drNorte;
            a.irin = "IRIN123";
            cte::TdetContCollectionItem& d = a.detCont().New();
            d.nCont = "CONT1";
            d.Lacre().New().nLacre = "L1";
            // This NF-e hangs from the container, in addition to the one PreencherCTe has already
            // put in the document's general list.
            cte::TInfNFeAquavCollectionItem& nf = d.infDoc().infNFe().New();
            nf.chave = "35260211222333000181550010000000011123456780";
            nf.unidRat = 1;
            a.tpNav = dfe::TTipoNavegacao::tnCabotagem;
            break;
        }
        case dfe::TModal::mdFerroviario: {
            cte::TFerrov& f = n.ferrov();
            // Mutual traffic goes with the trafMut group filled below, which says who bills and
            // which railway issues, and with the partner railway added after it.
            f.tpTraf = cte::TTipoTrafego::ttMutuo;
            f.trafMut().respFat = cte::TTrafegoMutuo::tmOrigem;
            f.trafMut().ferrEmi = cte::TTrafegoMutuo::tmDestino;
            f.trafMut().vFrete = V("1000");
            cte::TFerroEnvCollectionItem& e = f.ferroEnv().New();
            e.CNPJ = "46377222000129";
            e.cInt = "F1";
            e.IE = "123456789110";
            e.xNome = "FERROVIA PARCEIRA";
            Endereco(e.enderFerro(), "RUA DA ESTACAO", "10", 3509502, "CAMPINAS", "SP", 13010000);
            f.fluxo = "FLX1";
            break;
        }
        case dfe::TModal::mdDutoviario: {
            cte::TDuto& d = n.duto();
            d.vTar = V("1,5");
            d.dIni = Dia(2026, 3, 1);
            d.dFim = Dia(2026, 3, 31);
            d.classDuto = cte::TclassDuto::tcdGasoduto;
            d.tpContratacao = cte::TtpContratacao::tcPontaPonto;
            d.codPontoEntrada = "PE1";
            d.codPontoSaida = "PS1";
            d.nContrato = "C1";
            break;
        }
        case dfe::TModal::mdMultimodal: {
            cte::TMultimodal& m = n.multimodal();
            m.COTM = "COTM123";
            m.indNegociavel = cte::TindNegociavel::inNegociavel;
            m.xSeg = "SEGURADORA";
            m.CNPJ = "46377222000129";
            m.nApol = "AP1";
            m.nAver = "AV1";
            break;
        }
        // Nothing to add: PreencherCTe has already filled the road group.
        case dfe::TModal::mdRodoviario:
            break;
    }
}

// A CT-e OS of passengers with an open route, two states crossed and a taker of its own.
inline void PreencherCTeOS(cte::TCTe& c) {
    PreencherComum(c, 67, 1235);
    cte::TIde& i = c.ide();
    // Set after PreencherComum, which gives every sample 6353 and the normal service type; set
    // before it, both values would be lost.
    i.CFOP = 5357;
    i.tpServ = cte::TTipoServico::tsTranspPessoas;
    // The crossed states are listed in travel order, MG and then GO. Percurso is not called, so
    // the start and end fields keep their initial values.
    i.infPercurso().New().UFPer = "MG";
    i.infPercurso().New().UFPer = "GO";
    i.tpPagAnt = dfe::TtpPagAnt::tpaFornecimentoComPagRealizadoAnteriormente;
    i.gPagAntecipado().refNFe.New().refDFEChave = "35260211222333000181670010000000011123456785";
    c.Compl().xObs = "FRETAMENTO EVENTUAL";
    cte::TObsContCollectionItem& oc = c.Compl().ObsCont().New();
    oc.xCampo = "CONTRATO";
    oc.xTexto = "C-77";
    // The taker is filled in the document's own toma group, unlike the road CT-e, which uses toma4
    // inside ide.
    Pessoa(c.toma(), "46377222000129", "123456789110", "AGENCIA DE TURISMO LTDA", "TURISMO",
           "1140041234", "contato@turismo.com.br");
    Endereco(c.toma().enderToma(), "AV PAULISTA", "1000", 3550308, "SAO PAULO", "SP", 1310100);

    Prestacao(c, "800", {{"TARIFA", "800"}});
    // 12 % of the 800 passed to Prestacao is 96.
    Icms00(c, "800", "96");
    c.imp().infTribFed().vPIS = V("5,2");
    c.imp().vTotDFe = 800;
    cte::TInfCTeNorm& n = c.infCTeNorm();
    n.infServico().xDescServ = "TRANSPORTE DE PASSAGEIROS";
    n.infServico().qCarga = V("42");
    cte::TinfDocRefCollectionItem& ref = n.infDocRef().New();
    ref.nDoc = "12-3";
    ref.serie = "1";
    ref.dEmi = Dia(2026, 3, 1);
    ref.vDoc = V("100");
    cte::TSegCollectionItem& seg = n.seg().New();
    seg.respSeg = cte::TRspSeg::rsEmitenteCTe;
    seg.xSeg = "SEGURADORA X";
    seg.nApol = "AP123";
    n.rodoOS().TAF = "123456789012";
    n.rodoOS().veic().placa = "ABC1D23";
    n.rodoOS().veic().RENAVAM = "12345678901";
    n.rodoOS().veic().UF = "SP";
    n.rodoOS().infFretamento().tpFretamento = cte::TtpFretamento::tfEventual;
    n.rodoOS().infFretamento().dhViagem = Momento(2026, 3, 3, 7, 0);
    Duplicata(n, "1", "800");
    RespTec(c);
}

// A CT-e OS of valuables that replaces a cancelled one and lists the GTV-e it covers.
inline void PreencherCTeOSValores(cte::TCTe& c) {
    // Starts from the passenger sample, so whatever is not replaced below remains, including the
    // taker, the values, the insurance and the vehicle.
    PreencherCTeOS(c);
    c.ide().tpServ = cte::TTipoServico::tsTranspValores;
    cte::TInfCTeNorm& n = c.infCTeNorm();
    n.infServico().xDescServ = "TRANSPORTE DE VALORES";
    // A default Currency takes back the 42 that the passenger sample had set as its quantity.
    n.infServico().qCarga = Currency();
    // Removes the referenced document inherited from the passenger sample; without this it would
    // stay beside the GTV-e added below.
    n.infDocRef().Clear();
    n.refCTeCanc = "CTe35260211222333000181670010000000011123456785";
    cte::TinfGTVeCollectionItem& g = n.infGTVe().New();
    // The key matches the GTV-e sample of PreencherGTVe: issued in March 2026, model 64, series 1,
    // number 1236. Renumbering that sample means changing this key too.
    g.chCTe = "35260311222333000181640010000012361123456789";
    cte::TinfGTVeCompCollectionItem& k1 = g.Comp().New();
    k1.tpComp = cte::TtpComp::tcCustodia;
    k1.vComp = V("50");
    k1.xComp = "CUSTODIA";
    cte::TinfGTVeCompCollectionItem& k2 = g.Comp().New();
    k2.tpComp = cte::TtpComp::tcOutros;
    // The zero is assigned explicitly, giving the list one component with a value and one worth
    // nothing.
    k2.vComp = V("0");
}

// A GTV-e from São Paulo to Campinas, the sender as taker.
inline void PreencherGTVe(cte::TCTe& c) {
    PreencherComum(c, 64, 1236);
    cte::TIde& i = c.ide();
    i.CFOP = 5353;
    i.tpCTe = cte::TTipoCTe::tcGTVe;
    i.tpServ = cte::TTipoServico::tsGTV;
    // Departure at 11:00 and arrival at 13:15 both follow the 10:30 issue time set by
    // PreencherComum, so moving that time can put them out of order.
    i.dhSaidaOrig = Momento(2026, 3, 2, 11, 0);
    i.dhChegadaDest = Momento(2026, 3, 2, 13, 15);
    // toma03 only points at a party already in the document, so the taker needs no data of its
    // own; the sender filled below supplies it.
    i.toma03().Toma = cte::TTomador::tmRemetente;
    c.Compl().xObs = "MALOTE LACRADO";
    Pessoa(c.rem(), "46377222000129", "123456789110", "BANCO REMETENTE SA");
    Endereco(c.rem().enderReme(), "RUA DO BANCO", "1", 3550308, "SAO PAULO", "SP", 1001000);
    cte::TDest& d = c.dest();
    d.CNPJCPF = "11222333000181";
    d.xNome = "AGENCIA CAMPINAS";
    Endereco(d.enderDest(), "AV BRASIL", "20", 3509502, "CAMPINAS", "SP", 13010000);

    // Both places share the street number 1, the state SP and the telephone; only street,
    // municipality and CEP vary. It takes the issuer's address type, which origem and destino also
    // use.
    const auto local = [](cte::TEnderEmit& e, const char* xLgr, int cMun, const char* xMun,
                          int cep) {
        Endereco(e, xLgr, "1", cMun, xMun, "SP", cep);
        e.fone = "(11) 3000-1000";
    };
    local(c.origem(), "RUA DO BANCO", 3550308, "SAO PAULO", 1001000);
    local(c.destino(), "AV BRASIL", 3509502, "CAMPINAS", 13010000);
    cte::TinfEspecieCollectionItem& e1 = c.detGTV().infEspecie().New();
    e1.tpEspecie = cte::TEspecie::teNumerario;
    e1.vEspecie = 50000;
    e1.tpNumerario = cte::TtpNumerario::tnNacional;
    // The foreign currency's name goes with tnEstrangeiro; the national cash above leaves it
    // unset.
    cte::TinfEspecieCollectionItem& e2 = c.detGTV().infEspecie().New();
    e2.tpEspecie = cte::TEspecie::teMoeda;
    e2.vEspecie = 1200.5;
    e2.tpNumerario = cte::TtpNumerario::tnEstrangeiro;
    e2.xMoedaEstr = "DOLAR";
    c.detGTV().qCarga = 1.5;
    cte::TinfVeiculoCollectionItem& v = c.detGTV().infVeiculo().New();
    v.placa = "ABC1D23";
    v.UF = "SP";
    v.RNTRC = "12345678";
}

// A simplified CT-e of an issuer with a CPF (IE "ISENTO"), in homologation.
inline void PreencherCTeSimp(cte::TCTe& c) {
    PreencherComum(c, 57, 1237);
    cte::TIde& i = c.ide();
    // The model number is 57, as in the ordinary CT-e, so this type is what marks the document as
    // simplified.
    i.tpCTe = cte::TTipoCTe::tcCTeSimp;
    i.tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    i.UFIni = "SP";
    i.UFFim = "PR";
    i.retira = cte::TRetira::rtSim;
    // The issuer's 11-digit CPF goes in the field named CNPJ, replacing the 14 digits set by
    // PreencherComum.
    c.Emit().CNPJ = "12345678909";
    c.Emit().IE = "ISENTO";
    c.Emit().xNome = "JOSE TRANSPORTADOR";
    // PreencherComum has given the issuer a trade name, which would otherwise stay attached to
    // this person.
    c.Emit().xFant.clear();
    c.Compl().xCaracAd = "SIMPLES";
    c.Compl().fluxo().xOrig = "SAO";
    c.Compl().fluxo().xDest = "CWB";
    cte::TToma& t = c.toma();
    t.Toma = cte::TTomador::tmDestinatario;
    t.indIEToma = dfe::TindIEDest::inNaoContribuinte;
    t.CNPJCPF = "46377222000129";
    t.xNome = "TOMADOR SIMPLIFICADO";
    t.ISUF = "123456789";
    Endereco(t.enderToma(), "RUA XV DE NOVEMBRO", "5", 4106902, "CURITIBA", "PR", 80020310);

    // The cargo sits directly on the document here, not inside infCTeNorm as in the road CT-e.
    c.infCarga().vCarga = V("3000");
    c.infCarga().proPred = "MOVEIS";
    cte::TInfQCollectionItem& q = c.infCarga().infQ().New();
    q.cUnid = dfe::TUnidMed::uKG;
    q.tpMed = "01";
    q.qCarga = V("80");
    // A leg from São Paulo with its value, received in full.
    const auto trecho = [&c](int cMunFim, const char* xMunFim,
                             const char* valor) -> cte::TdetCollectionItem& {
        // The declared reference return matters: a deduced type would be a copy of the item, and
        // the components and documents added by the callers would never reach the model.
        cte::TdetCollectionItem& d = c.det().New();
        d.cMunIni = 3550308;
        d.xMunIni = "SAO PAULO";
        d.cMunFim = cMunFim;
        d.xMunFim = xMunFim;
        d.vPrest = V(valor);
        d.vRec = V(valor);
        return d;
    };
    cte::TdetCollectionItem& d1 = trecho(4106902, "CURITIBA", "300");
    cte::TCompCollectionItem& k = d1.Comp().New();
    k.xNome = "FRETE";
    k.vComp = V("300");
    d1.infNFe().New().chave = "NFe35260211222333000181550010000000011123456780";
    cte::TdetCollectionItem& d2 = trecho(4113700, "LONDRINA", "200");
    cte::TinfDocAntCollectionItem& ant = d2.infdocAnt().New();
    ant.chCTe = "35260246377222000129570010000000011123456788";
    // Partial service goes with the list below, which names the NF-e carried in this part.
    ant.tpPrest = cte::TtpPrest::tpParcial;
    ant.infNFeTranspParcial().New().chNFe = "35260211222333000181550010000000011123456780";
    c.infModal().rodo().RNTRC = "ISENTO";
    // The base is the sum of the two legs, 300 + 200 = 500, and 12 % of it is 60. The totals below
    // repeat the 500 and are not calculated, so a change to a leg must be carried into each of
    // them.
    Icms00(c, "500", "60");
    c.total().vTPrest = V("500");
    c.total().vTRec = V("500");
    c.imp().vTotDFe = 500;
}

}  // namespace transport::teste
